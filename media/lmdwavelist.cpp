#include "media/lmdwavelist.h"

#include "platform/builtin.h"
#include "platform/soundplayer.h"

namespace media {

TLMDWaveItem::TLMDWaveItem(QByteArray data)
    : wave(std::move(data))
{
}

TLMDWaveItem TLMDWaveItem::BuiltIn(QString name)
{
    TLMDWaveItem item;
    item.name = std::move(name);
    return item;
}

const QByteArray &TLMDWaveItem::Data() const
{
    if (!wave)
        wave = platform::BuiltInBytes(name).value_or(QByteArray());
    return *wave;
}

void TLMDWaveItem::Play() const
{
    if (Data().isEmpty())
        return;
    if (platform::waveOutGetNumDevs() == 0)
        return;
    platform::sndPlaySound(Data(),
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
    for (const QString &name : clips)
        items.push_back(TLMDWaveItem::BuiltIn(name));
}

const TLMDWaveItem *TLMDWaveList::Item(int k) const
{
    return k >= 0 && k < Count() ? &items[static_cast<std::size_t>(k)] : nullptr;
}

} // namespace media
