#pragma once

#include <string_view>

namespace code {

// What a picture or sound name stands for in its table.
enum class NameStatus {
    Found,
    Unknown,    // neither an entry text, a position nor "none"
    OutOfRange, // plain decimal digits, but past the table's last position
};

struct NameResult {
    NameStatus Status;
    int Position; // the table position when Found, otherwise 0
};

// A picture or sound named by its entry text, by its selector position in plain decimal digits
// ("7", "07"), or as "none" (position 0). Entry texts compare without regard to case and word by
// word, where spaces, hyphens and underscores all part words: "kid-in-car" and "KID_IN_CAR" name
// "Kid In Car", and "no sound" names "No Sound ".
NameResult FindPicture(std::string_view name);
NameResult FindSound(std::string_view name);

// An entry text as it is shown in a line of text: without the trailing space of "No Sound ".
std::string_view ShownText(std::string_view entryText);

} // namespace code
