#pragma once

#include <string>
#include <string_view>

namespace platform {

// The window's title: the executable's file name (what follows the last "/" or "\") up to its
// first dot, every letter A-Z after the first lower-cased: "C:\Programs\PLIM-SMS.EXE" gives
// "Plim-sms". Other bytes, UTF-8 ones included, stay as they are.
std::string TitleFromFileName(std::string_view path);

// The text of an error as the person sees it: a full stop is added after a last character that
// comes after "." in character order, so "Disk full" ends in "." and "Stop!" stays as it is.
// A UTF-8 text ending in a letter outside ASCII gets one too.
std::string WithFullStop(std::string_view text);

} // namespace platform
