#include "code/check.h"

#include "code/smscode.h"
#include "code/tables.h"

#include <string>

namespace code {

namespace {

bool IsCodeCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

template <typename Entry> int PositionOfCode(std::span<const Entry> table, std::string_view code)
{
    for (std::size_t position = 0; position < table.size(); ++position) {
        if (table[position].Code == code)
            return static_cast<int>(position);
    }
    return -1;
}

} // namespace

std::string CodeFor(int picture, int sound)
{
    const PictureLookupResult p = PictureLookup(picture);
    return ComposeCodeText(p.Code, SoundLookup(sound), sound, p.Weight);
}

CodeReading ReadCode(std::string_view text)
{
    CodeReading reading{CodeStatus::BadShape, 0, 0, '\0', '\0'};
    if (text.size() != 7 || text[0] != '(' || text[3] != '0' || text[6] != ')')
        return reading;
    for (char c : {text[1], text[2], text[4], text[5]}) {
        if (!IsCodeCharacter(c))
            return reading;
    }

    const int picture = PositionOfCode(PictureTable(), text.substr(1, 2));
    if (picture < 0) {
        reading.Status = CodeStatus::UnknownPicture;
        return reading;
    }
    const int sound = PositionOfCode(SoundTable(), text.substr(4, 1));
    if (sound < 0) {
        reading.Status = CodeStatus::UnknownSound;
        return reading;
    }

    // A code checks when it is the one the window writes for its pair.
    const std::string composed = CodeFor(picture, sound);
    reading.Picture = picture;
    reading.Sound = sound;
    reading.Check = text[5];
    reading.Expected = composed[composed.size() - 2];
    reading.Status = composed == text ? CodeStatus::Agrees : CodeStatus::Disagrees;
    return reading;
}

} // namespace code
