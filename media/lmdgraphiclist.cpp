#include "media/lmdgraphiclist.h"

#include <QFile>

namespace media {

TLMDGraphicList::TLMDGraphicList(QWidget *parent)
    : QWidget(parent)
{
    hide();
}

void TLMDGraphicList::setItems(const QStringList &items)
{
    names = items;
    pictures.clear();
    for (const QString &name : items) {
        QFile file(name);
        if (name.isEmpty() || !file.open(QIODevice::ReadOnly))
            pictures.emplace_back();
        else
            pictures.emplace_back(file.readAll());
    }
}

const platform::TJPEGImage *TLMDGraphicList::Picture(int index) const
{
    if (index < 0 || index >= Count() || !pictures[static_cast<std::size_t>(index)])
        return nullptr;
    return &*pictures[static_cast<std::size_t>(index)];
}

} // namespace media
