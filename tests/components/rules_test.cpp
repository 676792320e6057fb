// The rules the window, the Windows window and the page share (platform/ root), each run
// against its one implementation.

#include "platform/glyphkey.h"
#include "platform/stretch.h"
#include "platform/texts.h"
#include "platform/words.h"
#include "tests/support/nearest.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct TextCase {
    const char *name;
    const char *input;
    const char *expected;
};

auto CaseName = [](const auto &row) { return std::string(row.param.name); };

class TitleFromFileName : public testing::TestWithParam<TextCase> {};

TEST_P(TitleFromFileName, KeepsTheStemWithOneCapital)
{
    EXPECT_EQ(platform::TitleFromFileName(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TitleFromFileName,
    testing::Values(TextCase{"UpperCaseExe", "PLIM-SMS.EXE", "Plim-sms"},
                    TextCase{"FirstCharacterStaysAsItIs", "plimsms.exe", "plimsms"},
                    TextCase{"StopsAtFirstDot", "Plim.Sms.exe", "Plim"},
                    TextCase{"MixedCase", "SmsCode", "Smscode"},
                    TextCase{"WindowsPath", "C:\\Programs\\PLIM-SMS.EXE", "Plim-sms"},
                    TextCase{"SlashPathWithDotInFolder", "Z:/tmp.d/PlimSms.old.exe", "Plimsms"},
                    TextCase{"UnixPath", "/usr/bin/plimsms", "plimsms"},
                    TextCase{"Utf8LeftAlone",
                             "\xc3\x89"
                             "COLE.exe",
                             "\xc3\x89"
                             "cole"},
                    TextCase{"LeadingDotLeavesNothing", ".hidden", ""}, TextCase{"Empty", "", ""}),
    CaseName);

class WithFullStop : public testing::TestWithParam<TextCase> {};

TEST_P(WithFullStop, EndsTheMessage)
{
    EXPECT_EQ(platform::WithFullStop(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, WithFullStop,
    testing::Values(TextCase{"Letter", "Disk full", "Disk full."},
                    TextCase{"AlreadyStopped", "Disk full.", "Disk full."},
                    TextCase{"QuestionMarkComesAfterDot", "Ready?", "Ready?."},
                    TextCase{"ExclamationComesBeforeDot", "Stop!", "Stop!"},
                    TextCase{"ClosingParenthesisComesBeforeDot", "(oops)", "(oops)"},
                    TextCase{"Digit", "Error 42", "Error 42."},
                    TextCase{"LetterOutsideAscii", "caf\xc3\xa9", "caf\xc3\xa9."},
                    TextCase{"Empty", "", ""}),
    CaseName);

TEST(WordAt, IsTheRunOfNonSpacesAroundTheCaret)
{
    const struct {
        const char *text;
        std::size_t caret;
        std::size_t start, end;
    } cases[] = {
        {"(4404C)", 0, 0, 7},        // parentheses are part of the word
        {"(4404C)", 3, 0, 7},        // from the middle
        {"(4404C)", 7, 0, 7},        // from the end
        {"(4404C)", 99, 0, 7},       // a caret past the end stands at the end
        {"ab (4404C) cd", 5, 3, 10}, // only the word the caret is in
        {"ab (4404C) cd", 3, 3, 10}, // at its first character
        {"ab (4404C) cd", 2, 0, 2},  // right after a word: that word
        {"ab  cd", 3, 3, 3},         // between two spaces: nothing
        {"", 0, 0, 0},
    };
    for (const auto &c : cases) {
        const platform::WordSpan narrow = platform::WordAt(std::string_view(c.text), c.caret);
        EXPECT_EQ(narrow.Start, c.start) << c.text << " at " << c.caret;
        EXPECT_EQ(narrow.End, c.end) << c.text << " at " << c.caret;
        // The fields hold UTF-16; the rule must not depend on the kind of character.
        const std::u16string wide(c.text, c.text + std::char_traits<char>::length(c.text));
        const platform::WordSpan word = platform::WordAt(std::u16string_view(wide), c.caret);
        EXPECT_EQ(word.Start, c.start) << c.text << " at " << c.caret << " in UTF-16";
        EXPECT_EQ(word.End, c.end) << c.text << " at " << c.caret << " in UTF-16";
    }
}

// Every source pixel different, so that a pixel taken from a neighbour shows.
std::vector<std::uint32_t> Numbered(int width, int height)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xff000000u | static_cast<std::uint32_t>(i);
    return pixels;
}

TEST(StretchNearest, TakesThePixelUnderEachCentre)
{
    const struct {
        int fromWidth, fromHeight, toWidth, toHeight;
    } sizes[] = {
        {207, 180, 151, 135}, // the heart in the window's preview
        {207, 180, 302, 270}, // at twice the scale
        {3, 2, 7, 5},         // up, by no whole factor
        {7, 5, 3, 2},         // down
        {4, 4, 4, 4},         // the same size
        {1, 1, 3, 2},         {5, 3, 1, 1},
    };
    for (const auto &s : sizes) {
        const std::vector<std::uint32_t> from = Numbered(s.fromWidth, s.fromHeight);
        std::vector<std::uint32_t> to(static_cast<std::size_t>(s.toWidth) * s.toHeight);
        platform::StretchNearest(from.data(), s.fromWidth, s.fromHeight, to.data(), s.toWidth,
                                 s.toHeight);
        int wrong = 0;
        for (int y = 0; y < s.toHeight; ++y)
            for (int x = 0; x < s.toWidth; ++x) {
                const int sx = nearest::SourceUnder(x, s.toWidth, s.fromWidth);
                const int sy = nearest::SourceUnder(y, s.toHeight, s.fromHeight);
                wrong += to[static_cast<std::size_t>(y) * s.toWidth + x] !=
                         from[static_cast<std::size_t>(sy) * s.fromWidth + sx];
            }
        EXPECT_EQ(wrong, 0) << s.fromWidth << "x" << s.fromHeight << " to " << s.toWidth << "x"
                            << s.toHeight;
    }
}

TEST(GlyphKey, IsTheBottomLeftPixelsColourWhateverItsAlpha)
{
    // Each corner a colour of its own; the bottom row first in a BMP, last here.
    const std::uint32_t pixels[] = {
        0xff111111, 0xff222222, 0xff333333, //
        0xff444444, 0xff555555, 0xff666666,
    };
    const std::uint32_t key = platform::GlyphKeyColour(pixels, 3, 2);
    EXPECT_EQ(key, 0xff444444u);
    EXPECT_TRUE(platform::IsGlyphBackground(0x00444444, key));
    EXPECT_FALSE(platform::IsGlyphBackground(0xff444445, key));
    EXPECT_FALSE(platform::IsGlyphBackground(0xff111111, key));
}

} // namespace
