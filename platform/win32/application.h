#pragma once

// The Win32 backend's rules for the application's title and its error messages.

#include <string>
#include <string_view>

namespace platform {

// The executable's file name up to its first dot, every character after the first lower-cased.
std::string TitleFromFileName(std::string_view fileName);
// A full stop after a last character that comes after "." in character order.
std::string WithFullStop(std::string text);

} // namespace platform
