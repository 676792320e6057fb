#pragma once

#include "platform/jpegimage.h"

#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

namespace media {

// The window's list of pictures, one entry per picture selector position. An entry is a built-in
// JPEG picture, or nothing (an empty name in Items). Part of the layout, never shown.
class TLMDGraphicList : public QWidget {
    Q_OBJECT
    // The resource name of each entry's picture, "" for an entry without one.
    Q_PROPERTY(QStringList Items READ Items WRITE setItems)

public:
    explicit TLMDGraphicList(QWidget *parent = nullptr);

    QStringList Items() const { return names; }
    void setItems(const QStringList &items);

    int Count() const { return static_cast<int>(names.size()); }
    // The picture of an entry, or nullptr for an entry without one or outside the list. An
    // entry's picture is looked up when it is first asked for.
    const platform::TJPEGImage *Picture(int index) const;

private:
    struct Entry {
        bool looked = false; // the named picture has been looked up
        std::optional<platform::TJPEGImage> picture;
    };

    QStringList names;
    mutable std::vector<Entry> entries;
};

} // namespace media
