/*
 * Builds clips on first request and plays them from memory; an item holds only a view, so the
 * bytes behind it must outlive the playback.
 */
#include "media/lmdwavelist.h"

#include "platform/sound.h"

namespace media {

TLMDWaveItem::TLMDWaveItem(platform::TBytes data)
    : wave(data)
{
}

void TLMDWaveItem::Play() const
{
    if (wave.size() == 0)
        return;
    if (platform::waveOutGetNumDevs() == 0)
        return;
    platform::sndPlaySound(wave,
                           platform::SND_ASYNC | platform::SND_NODEFAULT | platform::SND_MEMORY);
}

void TLMDWaveItem::Stop() const
{
    // The empty sound ends the current one, so it does not matter which clip's Stop is called.
    platform::sndPlaySound({}, platform::SND_MEMORY);
}

const TLMDWaveItem *TLMDWaveList::Item(int k) const
{
    if (k < 0 || k >= Count())
        return nullptr;
    items.resize(static_cast<std::size_t>(Count()));
    std::optional<TLMDWaveItem> &item = items[static_cast<std::size_t>(k)];
    if (!item)
        item.emplace(ItemData(k));
    return &*item;
}

} // namespace media
