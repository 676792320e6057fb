#include "platform/win32/lazy.h"

namespace platform {

FARPROC SystemFunction(const wchar_t *dll, const char *name)
{
    // Only from the system's own folder, never from beside the program.
    const HMODULE module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module ? GetProcAddress(module, name) : nullptr;
}

} // namespace platform
