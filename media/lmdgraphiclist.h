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

    int Count() const { return static_cast<int>(pictures.size()); }
    // The picture of an entry, or nullptr for an entry without one or outside the list.
    const platform::TJPEGImage *Picture(int index) const;

protected:
    void ItemsChanged(const std::vector<platform::TBytes> &data) override;

private:
    std::vector<std::optional<platform::TJPEGImage>> pictures;
};

} // namespace media
