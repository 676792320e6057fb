#include "media/lmdwavelist.h"

#include "platform/soundplayer.h"

#include <QFile>
#include <QResource>

namespace media {

TLMDWaveItem::TLMDWaveItem(QByteArray data)
    : wave(std::move(data))
{
}

void TLMDWaveItem::Play() const
{
    if (wave.isEmpty())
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

TLMDWaveList::TLMDWaveList(QWidget *parent)
    : QWidget(parent)
{
    hide();
}

void TLMDWaveList::setClips(const QStringList &clips)
{
    names = clips;
    items.clear();
    for (const QString &name : clips) {
        // Built-in clips are used where the executable holds them, not copied: the window keeps
        // every clip for its whole life, and most are never played.
        const QResource resource(name);
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
            items.emplace_back(QByteArray::fromRawData(
                reinterpret_cast<const char *>(resource.data()), resource.size()));
        else if (QFile file(name); file.open(QIODevice::ReadOnly))
            items.emplace_back(file.readAll());
        else
            items.emplace_back(QByteArray());
    }
}

const TLMDWaveItem *TLMDWaveList::Item(int k) const
{
    return k >= 0 && k < Count() ? &items[static_cast<std::size_t>(k)] : nullptr;
}

} // namespace media
