#pragma once

#include "platform/component.h"

#include <QStringList>
#include <QWidget>

namespace platform {

// A component of the layout that is never shown and holds built-in data: one resource name an
// item, "" for an item without data. What the data means is the derived list's business; an
// item's data is looked up when it is first asked for.
class TResourceList : public QWidget, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ Items WRITE setItems)

public:
    explicit TResourceList(QWidget *parent = nullptr);

    QStringList Items() const { return names; }
    void setItems(const QStringList &items);

protected:
    int ItemCount() const { return static_cast<int>(names.size()); }
    // An item's bytes, empty for an item without data or a name that is not built in.
    TBytes ItemData(int index) const;
    // Called when the items have been replaced.
    virtual void ItemsChanged() {}

private:
    QStringList names;
};

} // namespace platform
