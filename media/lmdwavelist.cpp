#include "media/lmdwavelist.h"

#include "platform/soundplayer.h"

#include <QFile>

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
        QFile file(name);
        items.emplace_back(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
}

const TLMDWaveItem *TLMDWaveList::Item(int k) const
{
    return k >= 0 && k < Count() ? &items[static_cast<std::size_t>(k)] : nullptr;
}

} // namespace media
