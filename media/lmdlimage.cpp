#include "media/lmdlimage.h"

#include "media/lmdgraphiclist.h"

namespace media {

void TLMDLImage::Loaded()
{
    setPictures(dynamic_cast<TLMDGraphicList *>(FindComponent(GraphicListName())));
}

void TLMDLImage::setPictures(TLMDGraphicList *pictures)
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

void TLMDLImage::setListIndex(int index)
{
    if (index < 0 || index == listIndex)
        return;
    ShowPicture(Picture(index), Caption(index));
    listIndex = index;
}

} // namespace media
