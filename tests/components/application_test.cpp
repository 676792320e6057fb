/*
 * Checks two text helpers, one that makes a title from a file name and one that ends a message
 * with a full stop, each by a table of inputs and expected results run through its own
 * parameterised suite.
 */
#include "platform/application.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char *name;
    const char *input;
    const char *expected;
};

// The suite has the same name as the function it tests, so the call in the test body needs its
// platform:: prefix.
class TitleFromFileName : public testing::TestWithParam<TextCase> {};

TEST_P(TitleFromFileName, KeepsTheStemWithOneCapital)
{
    EXPECT_EQ(platform::TitleFromFileName(QString::fromUtf8(GetParam().input)).toStdString(),
              GetParam().expected);
}

// The first letter stays as it is and the later ones become small: SmsCode gives Smscode, while
// plimsms gets no capital. The cut is at the first dot, so .hidden leaves an empty title.
INSTANTIATE_TEST_SUITE_P(Names, TitleFromFileName,
                         testing::Values(TextCase{"UpperCaseExe", "PLIM-SMS.EXE", "Plim-sms"},
                                         TextCase{"LowerCase", "plimsms", "plimsms"},
                                         TextCase{"StopsAtFirstDot", "Plim.Sms.exe", "Plim"},
                                         TextCase{"MixedCase", "SmsCode", "Smscode"},
                                         TextCase{"LeadingDotLeavesNothing", ".hidden", ""},
                                         TextCase{"Empty", "", ""}),
                         [](const auto &row) { return std::string(row.param.name); });

class WithFullStop : public testing::TestWithParam<TextCase> {};

TEST_P(WithFullStop, EndsTheMessage)
{
    EXPECT_EQ(platform::WithFullStop(QString::fromUtf8(GetParam().input)).toStdString(),
              GetParam().expected);
}

// The rows turn on whether the last character sorts after the dot in character order. The ? and
// the digits do and get a dot; the ! and the ) sort before it and get none. Empty text stays
// empty.
INSTANTIATE_TEST_SUITE_P(
    Messages, WithFullStop,
    testing::Values(TextCase{"Letter", "Disk full", "Disk full."},
                    TextCase{"AlreadyStopped", "Disk full.", "Disk full."},
                    TextCase{"QuestionMarkComesAfterDot", "Ready?", "Ready?."},
                    TextCase{"ExclamationComesBeforeDot", "Stop!", "Stop!"},
                    TextCase{"ClosingParenthesisComesBeforeDot", "(oops)", "(oops)"},
                    TextCase{"Digit", "Error 42", "Error 42."}, TextCase{"Empty", "", ""}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
