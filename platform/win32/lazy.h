#pragma once

// System functions that the window needs only when the person does something (play a sound,
// open the link, show a picture, point at a control with a hint) are looked up in their DLL at
// their first call, so that a start of the program loads only what a bare window loads.

#include <windows.h>

namespace platform {

// The function `name` of the system DLL `dll`, loaded on first use; nullptr when the system has
// none. Function pointers are cached by the caller's static.
FARPROC SystemFunction(const wchar_t *dll, const char *name);

template <class Function> Function *Lazy(const wchar_t *dll, const char *name)
{
    return reinterpret_cast<Function *>(reinterpret_cast<void (*)()>(SystemFunction(dll, name)));
}

} // namespace platform
