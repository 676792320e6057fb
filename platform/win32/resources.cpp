#include "platform/resources.h"

#include "platform/win32/text.h"

namespace platform {

TBytes Resource(std::string_view name)
{
    // The resources are named after the layout's names, without ":/" and in capitals, the form
    // in which resource compilers store names.
    if (name.substr(0, 2) == ":/")
        name.remove_prefix(2);
    if (name.empty())
        return {};
    std::wstring wide = Wide(name);
    CharUpperW(wide.data());
    const HRSRC found = FindResourceW(nullptr, wide.c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
    if (!found)
        return {};
    const HGLOBAL loaded = LoadResource(nullptr, found);
    const void *data = loaded ? LockResource(loaded) : nullptr;
    if (!data)
        return {};
    return {static_cast<const char *>(data), SizeofResource(nullptr, found)};
}

} // namespace platform
