#pragma once

#include "platform/jpegimage.h"
#include "platform/resourcelist.h"

#include <optional>
#include <vector>

namespace media {

// The window's list of pictures, one entry per picture selector position. An entry is a built-in
// JPEG picture, or nothing (an empty name in Items). Part of the layout, never shown.
class TLMDGraphicList : public platform::TResourceList {
public:
    using TResourceList::TResourceList;

    int Count() const { return ItemCount(); }
    // The picture of an entry, or nullptr for an entry without one or outside the list. An
    // entry's picture is looked up when it is first asked for.
    const platform::TJPEGImage *Picture(int index) const;
    // The name of an entry's picture, as a screen reader says it.
    std::string Caption(int index) const { return ItemCaption(index); }

protected:
    void ItemsChanged() override { entries.clear(); }

private:
    struct Entry {
        bool looked = false; // the named picture has been looked up
        std::optional<platform::TJPEGImage> picture;
    };
    mutable std::vector<Entry> entries;
};

} // namespace media
