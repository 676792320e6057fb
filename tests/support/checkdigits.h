#pragma once

// The check the tests hold every code to, written once and apart from the composer: a receiver
// reads each character of 0-9 A-Z a-z as the digit it stands for, and the check character is
// the one whose digit is the sum of those before it.

#include <string_view>

namespace checkdigits {

inline constexpr std::string_view Digits =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The digit a code character stands for, or -1 for a character that no code holds.
inline int Value(char c)
{
    const std::size_t at = Digits.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The sum of the characters' digits.
inline int Sum(std::string_view text)
{
    int sum = 0;
    for (char c : text)
        sum += Value(c);
    return sum;
}

// The character for a digit sum (throws std::out_of_range past the last one).
inline char Character(int sum)
{
    return Digits.at(static_cast<std::size_t>(sum));
}

} // namespace checkdigits
