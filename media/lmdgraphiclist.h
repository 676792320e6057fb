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
    // The name of each entry's picture, as a reader says it.
    Q_PROPERTY(QStringList Captions READ Captions WRITE setCaptions)

public:
    explicit TLMDGraphicList(QWidget *parent = nullptr);

    QStringList Items() const { return names; }
    void setItems(const QStringList &items);

    QStringList Captions() const { return captions; }
    void setCaptions(const QStringList &texts) { captions = texts; }
    // The name of an entry's picture; empty for an entry outside the list or without a name.
    QString Caption(int index) const { return captions.value(index); }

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
    QStringList captions;
    mutable std::vector<Entry> entries;
};

} // namespace media
