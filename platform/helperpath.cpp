/*
 * Locates a helper relative to the running executable, through Linux's /proc.
 */
#include "platform/helperpath.h"

namespace platform {

std::filesystem::path HelperPath(const char *name)
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // An unreadable link gives an empty path, not an exception.
    if (error)
        return {};
    return program.parent_path() / PLIMSMS_MODULE_DIR / name;
}

} // namespace platform
