#pragma once

// UTF-8 inside, UTF-16 only where the system is called.

#include <string>
#include <string_view>
#include <windows.h>

namespace platform {

std::wstring Wide(std::string_view text);
std::string Narrow(std::wstring_view text);

// A window's whole text.
std::wstring WindowText(HWND window);

} // namespace platform
