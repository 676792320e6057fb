#include "media/lmdwavelist.h"

#include "platform/soundplayer.h"

namespace media {

TLMDWaveItem::TLMDWaveItem(platform::TBytes data)
    : wave(std::move(data))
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
    platform::sndPlaySound({}, platform::SND_MEMORY);
}

void TLMDWaveList::ItemsChanged(const std::vector<platform::TBytes> &data)
{
    items.clear();
    for (const platform::TBytes &wave : data)
        items.emplace_back(wave);
}

const TLMDWaveItem *TLMDWaveList::Item(int k) const
{
    return k >= 0 && k < Count() ? &items[static_cast<std::size_t>(k)] : nullptr;
}

} // namespace media
