#pragma once

#include <filesystem>

namespace platform::qt {

// Where one of the program's private helpers (the sound module, the clipboard keeper) lives:
// beside the program, at the place the build and the installation both put it, never found
// through a search path or the working folder. Empty when the program's own path is unknown.
std::filesystem::path HelperPath(const char *name);

// The entry point of one of the program's modules, loaded from its helper path; null when the
// module or the entry is missing. The module stays loaded for the life of the process.
void *HelperModuleEntry(const char *module, const char *entry);

} // namespace platform::qt
