/*
 * Exercises the two directions between names and codes: looking up a picture or sound by typed
 * name, and composing and reading back the seven-character code that joins the two. The lookup
 * tests take their names from the program's own tables and then from fixed rows of odd input. The
 * code tests send each pair through CodeFor and ReadCode, then pin literal codes and the status
 * for malformed ones. The last tests cover the outer layer, where pasted text becomes a readable
 * line and a code becomes an sms address. No state is shared between tests, so they can run in any
 * order.
 */
#include "code/check.h"
#include "code/names.h"
#include "code/tables.h"

#include <cctype>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <string_view>

namespace {

using code::NameStatus;

// Replaces single spaces only and sets the case of the rest, so "Kid In Car" with '-' and capitals
// becomes "KID-IN-CAR". With ' ' as separator the spacing stays as it was and only the case
// changes.
std::string Transformed(std::string_view text, char separator, bool capitals)
{
    std::string out;
    for (char c : text) {
        if (c == ' ')
            out += separator;
        else
            out += static_cast<char>(capitals ? std::toupper(c) : std::tolower(c));
    }
    return out;
}

using FindFunction = code::NameResult (*)(std::string_view);

// Entry is deduced from the argument, so a table has to arrive as a std::span already; a vector or
// array would not convert here. An entry type needs only a Text member.
template <typename Entry> void ExpectEveryTextFound(std::span<const Entry> table, FindFunction find)
{
    // The index in the table is itself the expected position, so reordering a table changes what
    // its names must return. Each entry is tried in six spellings: three separators, each in small
    // letters and in capitals.
    for (int position = 0; position < static_cast<int>(table.size()); ++position) {
        for (char separator : {' ', '-', '_'}) {
            for (bool capitals : {false, true}) {
                const std::string name = Transformed(table[position].Text, separator, capitals);
                const code::NameResult result = find(name);
                EXPECT_EQ(result.Status, NameStatus::Found) << '"' << name << '"';
                EXPECT_EQ(result.Position, position) << '"' << name << '"';
            }
        }
    }
}

// Every entry of both tables is found by its text in each spelling a person may type.
TEST(FindNames, EveryEntryTextInEverySpelling)
{
    ExpectEveryTextFound(code::PictureTable(), code::FindPicture);
    ExpectEveryTextFound(code::SoundTable(), code::FindSound);
}

TEST(FindNames, PositionsNoneAndWhatIsNoName)
{
    const FindFunction picture = code::FindPicture, sound = code::FindSound;
    // Position is 0 both for "none" and for every failure, so the status has to be compared too.
    // Leading zeros are accepted, but a sign, a leading space or "0x" makes the text Unknown.
    // Digits alone that exceed the table are OutOfRange, even when, like the row of twenty nines,
    // they would not fit in 64 bits.
    const struct {
        FindFunction find;
        const char *name;
        NameStatus status;
        int position;
    } cases[] = {
        {picture, "0", NameStatus::Found, 0},
        {picture, "11", NameStatus::Found, 11},
        {picture, "007", NameStatus::Found, 7},
        {picture, "none", NameStatus::Found, 0},
        {picture, "None", NameStatus::Found, 0},
        {picture, "Kid  In--Car", NameStatus::Found, 7}, // runs of separators part words once
        {picture, "_heart_", NameStatus::Found, 5},
        {picture, "12", NameStatus::OutOfRange, 0},
        {picture, "20", NameStatus::OutOfRange, 0}, // a sound position, not a picture one
        {picture, "99999999999999999999", NameStatus::OutOfRange, 0},
        {picture, "", NameStatus::Unknown, 0},
        {picture, " ", NameStatus::Unknown, 0},
        {picture, "-_-", NameStatus::Unknown, 0},
        {picture, "-0", NameStatus::Unknown, 0}, // not "none" once the hyphen is read as a space
        {picture, "-1", NameStatus::Unknown, 0},
        {picture, "-9", NameStatus::Unknown, 0},
        {picture, "+5", NameStatus::Unknown, 0},
        {picture, " 5", NameStatus::Unknown, 0},
        {picture, "0x5", NameStatus::Unknown, 0},
        {picture, "hart", NameStatus::Unknown, 0},
        {picture, "kidincar", NameStatus::Unknown, 0},
        {picture, "kid in", NameStatus::Unknown, 0},
        {picture, "heart tada", NameStatus::Unknown, 0},
        {picture, "BB", NameStatus::Unknown, 0}, // a code, not a name
        {picture, "no sound", NameStatus::Unknown, 0},
        {sound, "20", NameStatus::Found, 20},
        {sound, "21", NameStatus::OutOfRange, 0},
        {sound, "none", NameStatus::Found, 0},
        {sound, "no sound", NameStatus::Found, 0},
        {sound, "No Sound ", NameStatus::Found, 0},
        {sound, "-0", NameStatus::Unknown, 0},
        {sound, "K", NameStatus::Unknown, 0},
        {sound, "heart", NameStatus::Unknown, 0},
    };
    for (const auto &c : cases) {
        const code::NameResult result = c.find(c.name);
        // The same text can stand under both functions with different answers, as "20" does, so a
        // failure message has to say which lookup it came from.
        const char *kind = c.find == picture ? "picture " : "sound ";
        EXPECT_EQ(result.Status, c.status) << kind << '"' << c.name << '"';
        EXPECT_EQ(result.Position, c.position) << kind << '"' << c.name << '"';
    }
}

TEST(FindNames, BytesOutsideTextNameNothing)
{
    // The explicit length 6 keeps the zero byte and the "art" after it in the view; without it the
    // text would end at "he". The second literal is split because a hex escape takes in every hex
    // digit that follows, and the "a" of "art" is one.
    for (std::string_view name : {std::string_view("he\0art", 6),
                                  std::string_view("h\xc3\xa9"
                                                   "art"),
                                  std::string_view("\xff")})
        EXPECT_EQ(code::FindPicture(name).Status, NameStatus::Unknown);
}

// Every code the composer writes reads back as its own pair, and every other check character
// in its place is told apart and corrected.
TEST(ReadCode, EveryComposedCodeReadsBackAndOnlyItsCheckAgrees)
{
    const std::string_view alphabet =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // Position 0 stands for none in both loops, so this covers 12 times 21, or 252 pairs. The
    // bounds are written out and must follow the tables when those grow.
    for (int picture = 0; picture < 12; ++picture) {
        for (int sound = 0; sound < 21; ++sound) {
            const std::string text = code::CodeFor(picture, sound);
            SCOPED_TRACE(text);
            const code::CodeReading reading = code::ReadCode(text);
            ASSERT_EQ(reading.Status, code::CodeStatus::Agrees);
            EXPECT_EQ(reading.Picture, picture);
            EXPECT_EQ(reading.Sound, sound);
            // In "(4404C)" index 0 is the bracket, 1 and 2 the picture, 3 the fixed "0", 4 the
            // sound and 5 the check character.
            EXPECT_EQ(reading.Check, text[5]);
            EXPECT_EQ(reading.Expected, text[5]);

            for (char check : alphabet) {
                if (check == text[5])
                    continue;
                std::string wrong = text;
                wrong[5] = check;
                const code::CodeReading bad = code::ReadCode(wrong);
                ASSERT_EQ(bad.Status, code::CodeStatus::Disagrees) << wrong;
                // A wrong check character must not hide the pair: picture and sound are still
                // reported, with the character found and the one that belongs there.
                EXPECT_EQ(bad.Picture, picture);
                EXPECT_EQ(bad.Sound, sound);
                EXPECT_EQ(bad.Check, check);
                EXPECT_EQ(bad.Expected, text[5]);
            }
        }
    }
}

TEST(ReadCode, ExamplesAreComposedAndReadAsTheirPairs)
{
    // Literal codes hold the format itself in place. The round trip above would still pass if
    // writer and reader changed together, while codes already sent would stop reading.
    const struct {
        const char *text;
        int picture;
        int sound;
    } cases[] = {{"(4404C)", 5, 4},  {"(880AQ)", 9, 10}, {"(AA0Ke)", 11, 20}, {"(BB00M)", 1, 0},
                 {"(BB0Kg)", 1, 20}, {"(00000)", 0, 0},  {"(370AK)", 8, 10}};
    for (const auto &c : cases) {
        EXPECT_EQ(code::CodeFor(c.picture, c.sound), c.text);
        const code::CodeReading reading = code::ReadCode(c.text);
        EXPECT_EQ(reading.Status, code::CodeStatus::Agrees) << c.text;
        EXPECT_EQ(reading.Picture, c.picture) << c.text;
        EXPECT_EQ(reading.Sound, c.sound) << c.text;
    }
}

TEST(ReadCode, TextThatIsNoCode)
{
    // Shape is judged before the picture, and the picture before the sound. The row with a zero
    // byte gives its length, 7, so it fails for that byte and not for being short; its literal is
    // split because "\04" would be one octal escape. The accented letter is two bytes, which fill
    // the picture's two places, so that row also has the right length.
    const struct {
        std::string_view text;
        code::CodeStatus status;
    } cases[] = {
        {"", code::CodeStatus::BadShape},
        {"()", code::CodeStatus::BadShape},
        {"4404C", code::CodeStatus::BadShape},
        {"(4404C", code::CodeStatus::BadShape},
        {"4404C)", code::CodeStatus::BadShape},
        {"(4404C))", code::CodeStatus::BadShape},
        {"((4404C)", code::CodeStatus::BadShape},
        {" (4404C)", code::CodeStatus::BadShape},
        {"[4404C]", code::CodeStatus::BadShape},
        {"(4414C)", code::CodeStatus::BadShape}, // the fixed "0" is missing
        {"(4404 )", code::CodeStatus::BadShape}, // no check character
        {"(4404!)", code::CodeStatus::BadShape},
        {"(44 4C)", code::CodeStatus::BadShape},
        {std::string_view("(44\0"
                          "4C)",
                          7),
         code::CodeStatus::BadShape},
        {"(\xc3\xa9"
         "04C)",
         code::CodeStatus::BadShape},
        {"(4504C)", code::CodeStatus::UnknownPicture},
        {"(bb0Kg)", code::CodeStatus::UnknownPicture}, // letters are not folded
        {"(0B0Kg)", code::CodeStatus::UnknownPicture},
        {"(73010)", code::CodeStatus::UnknownPicture}, // "37" backwards
        {"(440ZC)", code::CodeStatus::UnknownSound},
        {"(440LC)", code::CodeStatus::UnknownSound}, // one past the last sound
        {"(440aC)", code::CodeStatus::UnknownSound},
        {"(450ZC)", code::CodeStatus::UnknownPicture}, // the picture is read first
    };
    for (const auto &c : cases)
        EXPECT_EQ(code::ReadCode(c.text).Status, c.status) << '"' << c.text << '"';
}

// A pasted code: the spaces around it and left-out brackets are forgiven, nothing else.
TEST(CheckTypedCode, ReadsAsPastedOutOfAMessage)
{
    // ReadCode itself refuses outer spaces and missing brackets, so the leniency belongs to
    // CheckTypedCode alone. Brackets are added only when both are absent: "44 04C" is quoted back
    // as "(44 04C)", but "(4404C" stays as typed. Blank input is trimmed to nothing and gets no
    // brackets.
    const struct {
        std::string_view text;
        std::string_view line;
    } cases[] = {
        {"(4404C)", "Heart, Tada, check character C agrees"},
        {"4404C", "Heart, Tada, check character C agrees"},
        {" \t(4404C)\n", "Heart, Tada, check character C agrees"},
        {"  4404C ", "Heart, Tada, check character C agrees"},
        {"4404D", "Heart, Tada, check character D disagrees: expected C"},
        {"", "\"\" is not a code: a code looks like (4404C)"},
        {"   ", "\"\" is not a code: a code looks like (4404C)"},
        {"()", "\"()\" is not a code: a code looks like (4404C)"},
        {"(4404C", "\"(4404C\" is not a code: a code looks like (4404C)"},
        {"4404C)", "\"4404C)\" is not a code: a code looks like (4404C)"},
        {"((4404C))", "\"((4404C))\" is not a code: a code looks like (4404C)"},
        {"44 04C", "\"(44 04C)\" is not a code: a code looks like (4404C)"},
        {"4504C", "\"(4504C)\" is not a code: no picture has the code \"45\""},
        {"440ZC", "\"(440ZC)\" is not a code: no sound has the code \"Z\""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(code::CheckTypedCode(c.text).Line(), c.line) << '"' << c.text << '"';
}

TEST(SmsAddress, PercentEncodesAllButUnreservedCharacters)
{
    EXPECT_EQ(code::SmsAddress("(4404C)"), "sms:?body=%284404C%29");
    EXPECT_EQ(code::SmsAddress("(BB0Kg)"), "sms:?body=%28BB0Kg%29");
    // Encoding goes byte by byte, so the two UTF-8 bytes of the accented letter become %C3%A9. A
    // bare "&" or "=" would be taken as part of the query's own syntax, and a space becomes %20,
    // not "+".
    EXPECT_EQ(code::SmsAddress("a b&c=d-._~\xc3\xa9"), "sms:?body=a%20b%26c%3Dd-._~%C3%A9");
}

} // namespace
