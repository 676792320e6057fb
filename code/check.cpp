/*
 * Composes codes and reads them back, with one composing path for both directions. ReadCode tests
 * the shape, turns the two embedded codes into table positions, has CodeFor write the code for
 * that pair and compares it with the input. CheckCode puts the reading into words, and
 * CheckTypedCode tidies pasted text before handing it on. SmsAddress stands apart and encodes
 * whatever bytes it is given.
 */
#include "code/check.h"

#include "code/names.h"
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
    // The first matching row wins, so a code repeated in a table would read back as its lowest
    // position.
    for (std::size_t position = 0; position < table.size(); ++position) {
        if (table[position].Code == code)
            return static_cast<int>(position);
    }
    return -1;
}

} // namespace

// Positions below the tables give empty codes: CodeFor(-1, -1) composes "(00)", which ReadCode
// reports as BadShape.
std::string CodeFor(int picture, int sound)
{
    const PictureLookupResult p = PictureLookup(picture);
    return ComposeCodeText(p.Code, SoundLookup(sound), sound, p.Weight);
}

CodeReading ReadCode(std::string_view text)
{
    // The zero positions are placeholders for the early returns, not row 0, so callers must look
    // at Status first.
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
    // The composed text is seven characters long like the input, so size() - 2 is index 5: the C
    // in "(4404C)".
    reading.Expected = composed[composed.size() - 2];
    // Both codes were matched against the tables, so the composed text can differ from the input
    // only in the check character.
    reading.Status = composed == text ? CodeStatus::Agrees : CodeStatus::Disagrees;
    return reading;
}

namespace {

// Built by appending: GCC 12 at -O3 takes "x" + std::string(text) for a copy that may overlap
// itself (a false -Wrestrict).
std::string Enclosed(char open, std::string_view text, char close)
{
    std::string enclosed;
    enclosed.reserve(text.size() + 2);
    enclosed.append(1, open).append(text).append(1, close);
    return enclosed;
}

std::string Quoted(std::string_view text)
{
    return Enclosed('"', text, '"');
}

} // namespace

CheckReport CheckCode(std::string_view text)
{
    CheckReport report{ReadCode(text), {}, {}};
    const CodeReading &reading = report.Reading;
    switch (reading.Status) {
    case CodeStatus::BadShape:
        report.Verdict = Quoted(text) + " is not a code: a code looks like (4404C)";
        return report;
    case CodeStatus::UnknownPicture:
        report.Verdict =
            Quoted(text) + " is not a code: no picture has the code " + Quoted(text.substr(1, 2));
        return report;
    case CodeStatus::UnknownSound:
        report.Verdict =
            Quoted(text) + " is not a code: no sound has the code " + Quoted(text.substr(4, 1));
        return report;
    // Only these two statuses carry valid table positions, which the lookups below index without a
    // range check.
    case CodeStatus::Agrees:
    case CodeStatus::Disagrees:
        break;
    }
    report.Names =
        std::string(PictureTable()[static_cast<std::size_t>(reading.Picture)].Text) + ", " +
        std::string(ShownText(SoundTable()[static_cast<std::size_t>(reading.Sound)].Text));
    report.Verdict = std::string("check character ") + reading.Check;
    if (reading.Status == CodeStatus::Agrees)
        report.Verdict += " agrees";
    else
        report.Verdict += std::string(" disagrees: expected ") + reading.Expected;
    return report;
}

std::string CheckReport::Line() const
{
    return Names.empty() ? Verdict : Names + ", " + Verdict;
}

CheckReport CheckTypedCode(std::string_view text)
{
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    // front() and back() are undefined on an empty view, so emptiness is tested first; text of
    // spaces alone ends up empty and is reported as BadShape.
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    // Only a text with neither bracket gets them: "(4404C" stays no code.
    if (!text.empty() && text.front() != '(' && text.back() != ')')
        return CheckCode(Enclosed('(', text, ')'));
    return CheckCode(text);
}

std::string SmsAddress(std::string_view code)
{
    constexpr char Hex[] = "0123456789ABCDEF";
    std::string address = "sms:?body=";
    for (const char c : code) {
        if (IsCodeCharacter(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            address += c;
        } else {
            // A plain char may be signed, and a byte above 127 would then give a negative index
            // into Hex. As unsigned, '(' is 0x28, and its halves 2 and 8 give "%28".
            const auto byte = static_cast<unsigned char>(c);
            address += '%';
            address += Hex[byte >> 4];
            address += Hex[byte & 15];
        }
    }
    return address;
}

} // namespace code
