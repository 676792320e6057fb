/*
 * Binds the preview to its picture list by name once the layout is loaded, then shows the list's
 * entry on each index change; without a list, picture and caption are empty.
 */
#include "media/lmdlimage.h"

#include "media/lmdgraphiclist.h"
#include "platform/form.h"

namespace media {

void TLMDLImage::Loaded()
{
    TPictureView::Loaded();
    SetPictures(dynamic_cast<TLMDGraphicList *>(Owner.FindComponent(GraphicListName())));
}

void TLMDLImage::SetPictures(TLMDGraphicList *pictures)
{
    list = pictures;
    ShowPicture(Picture(listIndex), Caption(listIndex));
}

const platform::TJPEGImage *TLMDLImage::Picture(int index) const
{
    return list ? list->Picture(index) : nullptr;
}

std::string TLMDLImage::Caption(int index) const
{
    return list && list->Picture(index) ? list->Caption(index) : std::string();
}

void TLMDLImage::SetListIndex(int index)
{
    if (index < 0 || index == listIndex)
        return;
    ShowPicture(Picture(index), Caption(index));
    // Stored last: if decoding throws, the old index stays, and asking for the same entry again is
    // not ignored.
    listIndex = index;
}

} // namespace media
