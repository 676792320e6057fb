/*
 * Turns the link /proc/self/exe into a helper's path and hands that path to the dynamic loader to
 * look up one symbol.
 */
#include "platform/qt/helpers.h"

#include <dlfcn.h>

namespace platform::qt {

std::filesystem::path HelperPath(const char *name)
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return program.parent_path() / PLIMSMS_MODULE_DIR / name;
}

void *HelperModuleEntry(const char *module, const char *entry)
{
    const std::filesystem::path path = HelperPath(module);
    if (path.empty())
        return nullptr;
    // Binding everything now makes an unresolved function fail here, as null, not at a later call.
    void *library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    return library ? dlsym(library, entry) : nullptr;
}

} // namespace platform::qt
