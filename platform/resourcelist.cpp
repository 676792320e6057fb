#include "platform/resourcelist.h"

#include "platform/resources.h"

namespace platform {

void TResourceList::SetItems(std::initializer_list<std::string_view> items)
{
    names.assign(items.begin(), items.end());
    ItemsChanged();
}

void TResourceList::SetCaptions(std::initializer_list<std::string_view> texts)
{
    captions.assign(texts.begin(), texts.end());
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
    return index >= 0 && index < static_cast<int>(captions.size())
               ? captions[static_cast<std::size_t>(index)]
               : std::string();
}

} // namespace platform
