#include "platform/resourcelist.h"

#include <QFile>
#include <QResource>

namespace platform {

TResourceList::TResourceList(QWidget *parent)
    : QWidget(parent)
{
    hide();
}

void TResourceList::setItems(const QStringList &items)
{
    names = items;
    std::vector<TBytes> data;
    for (const QString &name : items) {
        // Built-in data is used where the executable holds it, not copied: the window keeps
        // every item for its whole life, and most are never used.
        const QResource resource(name);
        if (name.isEmpty())
            data.emplace_back();
        else if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
            data.push_back(QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                                   resource.size()));
        else if (QFile file(name); file.open(QIODevice::ReadOnly))
            data.push_back(file.readAll());
        else
            data.emplace_back();
    }
    ItemsChanged(data);
}

} // namespace platform
