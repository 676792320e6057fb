#include "media/lmdgraphiclist.h"

namespace media {

void TLMDGraphicList::ItemsChanged(const std::vector<platform::TBytes> &data)
{
    pictures.clear();
    for (const platform::TBytes &picture : data) {
        if (picture.size() == 0)
            pictures.emplace_back();
        else
            pictures.emplace_back(picture);
    }
}

const platform::TJPEGImage *TLMDGraphicList::Picture(int index) const
{
    if (index < 0 || index >= Count() || !pictures[static_cast<std::size_t>(index)])
        return nullptr;
    return &*pictures[static_cast<std::size_t>(index)];
}

} // namespace media
