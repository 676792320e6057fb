#pragma once

#include <string>
#include <string_view>

namespace code {

// The check character for the sum n of the sound position and the picture weight: n as a digit
// of the alphabet "0"-"9", "A"-"Z", "a"-"z". Throws std::out_of_range outside 0 to 61.
char CheckCharacter(int n);

// The code text "(" picture code "0" sound code check ")", e.g. "(4404C)". A selector with no
// entry selected contributes an empty code and nothing to the check sum, so the check always
// agrees with the digits that stand in the code.
std::string ComposeCodeText(std::string_view pictureCode, std::string_view soundCode,
                            int soundPosition, int pictureWeight);

} // namespace code
