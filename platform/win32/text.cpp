/*
 * Converts text between UTF-8 and UTF-16 and reads a window's text through Win32, sizing each
 * buffer with one call before a second fills it.
 */
#include "platform/win32/text.h"

namespace platform {

std::wstring Wide(std::string_view text)
{
    // MultiByteToWideChar treats a zero size as an error, so empty text never reaches it.
    if (text.empty())
        return {};
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return wide;
}

std::string Narrow(std::wstring_view text)
{
    if (text.empty())
        return {};
    // With an explicit size no terminator is needed or counted: one L'é' gives 2.
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                        length, nullptr, nullptr);
    return narrow;
}

std::wstring WindowText(HWND window)
{
    // One extra for the terminator GetWindowTextW writes: "(44008)" needs 8.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    // The length call may overestimate; the copied count, without terminator, is the real size.
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace platform
