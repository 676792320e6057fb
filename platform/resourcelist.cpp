/*
 * Turns item indexes into bytes or captions, with out-of-range ones giving empty results.
 */
#include "platform/resourcelist.h"

#include "platform/resources.h"

namespace platform {

void TResourceList::SetItems(std::vector<std::string> items)
{
    names = std::move(items);
    // Runs after the swap, so an override sees the new names.
    ItemsChanged();
}

TBytes TResourceList::ItemData(int index) const
{
    if (index < 0 || index >= ItemCount())
        return {};
    const std::string &name = names[static_cast<std::size_t>(index)];
    return name.empty() ? TBytes() : Resource(name);
}

std::string TResourceList::ItemCaption(int index) const
{
    // Checked against its own size: with 3 items and 2 captions, index 2 gives an empty string.
    return index >= 0 && index < static_cast<int>(captions.size())
               ? captions[static_cast<std::size_t>(index)]
               : std::string();
}

} // namespace platform
