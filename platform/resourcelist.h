#pragma once

#include "platform/component.h"

#include <QStringList>
#include <QWidget>
#include <string>

namespace platform {

// A component of the layout that is never shown and holds built-in data: one resource name an
// item, "" for an item without data. What the data means is the derived list's business; an
// item's data is looked up when it is first asked for.
class TResourceList : public QWidget, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ Items WRITE setItems)
    // What each item is called, as a screen reader says it.
    Q_PROPERTY(QStringList Captions READ Captions WRITE setCaptions)

public:
    explicit TResourceList(QWidget *parent = nullptr);

    QStringList Items() const { return names; }
    void setItems(const QStringList &items);
    QStringList Captions() const { return captions; }
    void setCaptions(const QStringList &texts) { captions = texts; }

protected:
    int ItemCount() const { return static_cast<int>(names.size()); }
    // An item's bytes, empty for an item without data or a name that is not built in.
    TBytes ItemData(int index) const;
    // What an item is called, empty outside the list or without a caption.
    std::string ItemCaption(int index) const { return captions.value(index).toStdString(); }
    // Called when the items have been replaced.
    virtual void ItemsChanged() {}

private:
    QStringList names;
    QStringList captions;
};

} // namespace platform
