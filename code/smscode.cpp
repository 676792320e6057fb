#include "code/smscode.h"

#include <algorithm>
#include <stdexcept>

namespace code {

char CheckCharacter(int n)
{
    if (n < 0 || n > 61)
        throw std::out_of_range("check sum " + std::to_string(n) + " has no check character");
    if (n < 10)
        return static_cast<char>('0' + n);
    if (n < 36)
        return static_cast<char>('A' + (n - 10));
    return static_cast<char>('a' + (n - 36));
}

std::string ComposeCodeText(std::string_view pictureCode, std::string_view soundCode,
                            int soundPosition, int pictureWeight)
{
    // No sound entry selected (position -1) must not lower the sum: the check would then
    // disagree with the "0" sound code the text still carries.
    const int n = std::max(soundPosition, 0) + pictureWeight;

    std::string text;
    text.reserve(7);
    text += '(';
    text += pictureCode;
    text += '0';
    text += soundCode;
    text += CheckCharacter(n);
    text += ')';
    return text;
}

} // namespace code
