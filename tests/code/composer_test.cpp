/*
 * Checks the text of the composed codes, from the lookup tables up to the bracketed string. The
 * Compose helpers look up a picture and a sound and pass the results to ComposeCodeText; fixed
 * examples then pin whole strings, and a loop over the table positions checks their shape. The
 * sums are worked out with checkdigits rather than with the code's own CheckCharacter. The table
 * tests guard what the composer relies on: a picture's weight and a sound's position must agree
 * with their code characters.
 */
#include "checkdigits.h"
#include "code/smscode.h"
#include "code/tables.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>

namespace {

// What the window composes for a picture and a sound selector position (-1: no entry).
// soundCode is what the sound label holds: "0" before the sound selector was touched.
std::string Compose(int picture, int sound, std::string_view soundCode)
{
    // For -1 the lookup gives an empty code and weight 0, so the picture adds nothing to the text
    // or to the check.
    const code::PictureLookupResult p = code::PictureLookup(picture);
    return code::ComposeCodeText(p.Code, soundCode, sound, p.Weight);
}

// Takes the sound's code from the same position. At -1 that code is empty, which makes the text
// one character shorter than with a label holding "0".
std::string Compose(int picture, int sound)
{
    return Compose(picture, sound, code::SoundLookup(sound));
}

struct Example {
    const char *name;
    int picture;
    int sound;
    const char *soundCode; // nullptr: the sound lookup's own
    const char *expected;
};

class ComposerExamples : public testing::TestWithParam<Example> {};

TEST_P(ComposerExamples, GiveTheirCode)
{
    const Example &e = GetParam();
    // The choice hangs on the pointer: "0" is passed on as a label's text, and only nullptr asks
    // for the lookup.
    const std::string text =
        e.soundCode ? Compose(e.picture, e.sound, e.soundCode) : Compose(e.picture, e.sound);
    EXPECT_EQ(text, e.expected);
}

// HeartTada: picture 44, a fixed 0, sound 4, then the check 4+4+0+4 = 12, written C. At sound -1
// the check counts the sound as 0, so Heart keeps 8: (44008) with the label's "0", (4408) with an
// empty code. The names become test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Codes, ComposerExamples,
    testing::Values(Example{"NoPictureNoSound", 0, 0, nullptr, "(00000)"},
                    Example{"HeartTada", 5, 4, nullptr, "(4404C)"},
                    Example{"RabbitAmen", 9, 10, nullptr, "(880AQ)"},
                    Example{"KidWithThumbHmmm", 11, 20, nullptr, "(AA0Ke)"},
                    Example{"CoffeePotNoSound", 1, 0, nullptr, "(BB00M)"},
                    Example{"CoffeePotHmmmIsTheLargest", 1, 20, nullptr, "(BB0Kg)"},
                    // Before the sound selector is touched its label still holds "0".
                    Example{"HeartBeforeAnySoundChecksAsNoSound", 5, -1, "0", "(44008)"},
                    Example{"NoPictureBeforeAnySound", 0, -1, "0", "(00000)"},
                    Example{"SoundTypedOverWithHeartLosesSoundCode", 5, -1, nullptr, "(4408)"},
                    Example{"PictureTypedOverWithTadaDropsWeight", -1, 4, nullptr, "(044)"},
                    Example{"BothTypedOver", -1, -1, nullptr, "(00)"}),
    [](const testing::TestParamInfo<Example> &row) { return row.param.name; });

// For every pair of chosen entries the code has the fixed shape and its last character checks
// the digits before it, which is what a receiver verifies.
TEST(Composer, EveryPairOfEntriesGivesAWellFormedCheckedCode)
{
    // Collects the codes to show that no two pairs give the same one.
    std::set<std::string> seen;
    for (int picture = 0; picture < 12; ++picture) {
        for (int sound = 0; sound < 21; ++sound) {
            SCOPED_TRACE(testing::Message() << "picture " << picture << ", sound " << sound);
            const std::string text = Compose(picture, sound);
            // Has to stop the test on failure, because the lines below index up to text[5].
            ASSERT_EQ(text.size(), 7u) << text;
            EXPECT_EQ(text.front(), '(');
            EXPECT_EQ(text.back(), ')');
            EXPECT_EQ(text.substr(1, 2), code::PictureTable()[picture].Code);
            EXPECT_EQ(text[3], '0');
            EXPECT_EQ(text.substr(4, 1), code::SoundTable()[sound].Code);
            // For (4404C) the four characters sum to 12, which is also the value of C.
            EXPECT_EQ(checkdigits::Value(text[5]), checkdigits::Sum(text.substr(1, 4))) << text;
            seen.insert(text);
        }
    }
    EXPECT_EQ(seen.size(), 12u * 21u) << "two pairs share a code";
}

TEST(Tables, WeightsAreTheDigitSumsOfTheirCodes)
{
    for (const code::PictureEntry &entry : code::PictureTable()) {
        SCOPED_TRACE(entry.Text);
        ASSERT_EQ(entry.Code.size(), 2u);
        // The composer is handed the stored weight, so a weight that differs from its code's digit
        // sum (44 gives 8) would put a wrong check character in the codes of that picture.
        EXPECT_EQ(entry.Weight, checkdigits::Sum(entry.Code));
    }
}

TEST(Tables, SoundCodesArePositionsInBase36)
{
    const auto sounds = code::SoundTable();
    ASSERT_EQ(sounds.size(), 21u);
    for (int position = 0; position < 21; ++position) {
        SCOPED_TRACE(position);
        ASSERT_EQ(sounds[position].Code.size(), 1u);
        // The composer gets the sound as a position and as a character. They must mean the same
        // number, as K and 20 do, or the check would not match the digits.
        EXPECT_EQ(checkdigits::Value(sounds[position].Code[0]), position);
    }
}

TEST(Lookups, PositionsOutsideTheTablesGiveEmptyCodes)
{
    // 12 is the first position past the pictures and 21 the first past the sounds.
    for (int position : {-2, -1, 12, 1000}) {
        SCOPED_TRACE(position);
        const code::PictureLookupResult picture = code::PictureLookup(position);
        EXPECT_EQ(picture.Code, "");
        EXPECT_EQ(picture.Weight, 0);
    }
    for (int position : {-2, -1, 21, 1000})
        EXPECT_EQ(code::SoundLookup(position), "") << position;
}

TEST(CheckCharacter, RunsThroughDigitsCapitalsAndSmallLetters)
{
    // The cases sit at the ends of the three runs, where 9 passes to A and Z to a. 42 is the
    // largest sum a pair gives: B+B+0+K = 11+11+0+20.
    const std::pair<int, char> cases[] = {{0, '0'},  {9, '9'},  {10, 'A'}, {35, 'Z'},
                                          {36, 'a'}, {42, 'g'}, {61, 'z'}};
    for (auto [n, c] : cases)
        EXPECT_EQ(code::CheckCharacter(n), c) << n;
    EXPECT_THROW(code::CheckCharacter(-1), std::out_of_range);
    EXPECT_THROW(code::CheckCharacter(62), std::out_of_range);
}

} // namespace
