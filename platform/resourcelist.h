#pragma once

#include "platform/component.h"

#include <QStringList>
#include <QWidget>
#include <vector>

namespace platform {

// A component of the layout that is never shown and holds built-in data: one resource name an
// item, "" for an item without data. What the data means is the derived list's business.
class TResourceList : public QWidget, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ Items WRITE setItems)

public:
    explicit TResourceList(QWidget *parent = nullptr);

    QStringList Items() const { return names; }
    void setItems(const QStringList &items);

protected:
    // Each item's bytes, empty for an item without data or a name that is not built in.
    virtual void ItemsChanged(const std::vector<TBytes> &data) = 0;

private:
    QStringList names;
};

} // namespace platform
