#include "platform/resourcelist.h"

#include "platform/builtin.h"

namespace platform {

TResourceList::TResourceList(QWidget *parent)
    : QWidget(parent)
{
    hide();
}

void TResourceList::setItems(const QStringList &items)
{
    names = items;
    ItemsChanged();
}

TBytes TResourceList::ItemData(int index) const
{
    if (index < 0 || index >= ItemCount() || names[index].isEmpty())
        return {};
    return BuiltInBytes(names[index]).value_or(QByteArray());
}

} // namespace platform
