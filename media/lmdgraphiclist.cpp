#include "media/lmdgraphiclist.h"

#include "platform/builtin.h"

namespace media {

TLMDGraphicList::TLMDGraphicList(QWidget *parent)
    : QWidget(parent)
{
    hide();
}

void TLMDGraphicList::setItems(const QStringList &items)
{
    names = items;
    entries.assign(static_cast<std::size_t>(items.size()), Entry());
}

const platform::TJPEGImage *TLMDGraphicList::Picture(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    Entry &entry = entries[static_cast<std::size_t>(index)];
    if (!entry.looked) {
        if (std::optional<QByteArray> data = platform::BuiltInBytes(names[index]))
            entry.picture.emplace(std::move(*data));
        entry.looked = true;
    }
    return entry.picture ? &*entry.picture : nullptr;
}

} // namespace media
