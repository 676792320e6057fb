/*
 * Builds each picture on first request and caches it until ItemsChanged clears the entries.
 */
#include "media/lmdgraphiclist.h"

namespace media {

const platform::TJPEGImage *TLMDGraphicList::Picture(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    entries.resize(static_cast<std::size_t>(Count()));
    Entry &entry = entries[static_cast<std::size_t>(index)];
    if (!entry.looked) {
        if (const platform::TBytes data = ItemData(index); data.size() > 0)
            entry.picture.emplace(data);
        // Set last: if building the picture throws, the next call tries again, while an entry
        // without data is not looked up twice.
        entry.looked = true;
    }
    return entry.picture ? &*entry.picture : nullptr;
}

} // namespace media
