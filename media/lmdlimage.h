#pragma once

#include "platform/pictureview.h"

namespace media {

class TLMDGraphicList;

// The preview: shows one entry of a picture list, stretched into its frame. An entry without a
// picture shows only the frame, and what lies beneath (the "No picture selected" caption).
class TLMDLImage : public platform::TPictureView {
public:
    using TPictureView::TPictureView;

    TLMDGraphicList *Pictures() const { return list; }
    void SetPictures(TLMDGraphicList *pictures);

    int ListIndex() const { return listIndex; }
    // Shows another entry. A negative index, or the one already shown, is ignored. Throws
    // platform::TJPEGImage::Error when the entry's picture cannot be decoded, and then keeps
    // showing what it showed.
    void SetListIndex(int index);

    // Binds the picture list the layout names.
    void Loaded() override;

private:
    const platform::TJPEGImage *Picture(int index) const;
    std::string Caption(int index) const;

    TLMDGraphicList *list = nullptr;
    int listIndex = 0;
};

} // namespace media
