// plimsms-code: the composer on the command line. Prints the code for a picture and a sound,
// reads a code back, or lists the tables.
#include "code/check.h"
#include "code/names.h"
#include "code/smscode.h"
#include "code/tables.h"

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Longer than any entry text or code by far; a longer argument is a mistake, not a name.
constexpr std::size_t MaxArgument = 64;

constexpr std::string_view Help =
    R"(Usage: plimsms-code PICTURE [SOUND]
       plimsms-code --check CODE
       plimsms-code --list | --help | --version

Prints the code to put at the end of an SMS message for a picture and a sound,
such as (4404C) for "heart tada".

PICTURE and SOUND are entry texts, selector positions or "none". Entry texts
ignore case, and spaces, hyphens and underscores are alike: "Kid In Car",
kid-in-car and kid_in_car name the same picture. Positions are plain decimal
digits: 0 to 11 for pictures, 0 to 20 for sounds. "none" and a left-out SOUND
mean position 0.

  --check CODE  print what CODE names, as "Heart, Tada", then either
                "check character C agrees" or
                "check character D disagrees: expected C"
  --list        print both tables: position, code and entry text, and for
                each picture its weight
  -h, --help    print this help and exit
  --version     print the version and exit

Exit status: 0 success, 1 the check character disagrees, 2 bad input or no code.
)";

// Bad input: one line on standard error and exit status 2.
struct UsageError {
    std::string Message;
};

void Print(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

bool IsPrintableAscii(std::string_view text)
{
    for (char c : text) {
        if (c < ' ' || c > '~')
            return false;
    }
    return true;
}

// Checked before anything else, so that every later message may quote an argument safely.
void CheckArgument(std::size_t number, std::string_view argument)
{
    const std::string which = "argument " + std::to_string(number);
    if (argument.empty())
        throw UsageError{which + " is empty"};
    // Text before length: a character outside ASCII is one unit on Windows but several bytes
    // elsewhere, and the message must not depend on that.
    if (!IsPrintableAscii(argument))
        throw UsageError{which + " holds bytes that are not printable ASCII text"};
    if (argument.size() > MaxArgument)
        throw UsageError{which + " is longer than " + std::to_string(MaxArgument) + " characters"};
}

int Position(code::NameResult (*find)(std::string_view), std::string_view kind,
             std::string_view name, std::size_t tableSize)
{
    const code::NameResult result = find(name);
    switch (result.Status) {
    case code::NameStatus::Found:
        return result.Position;
    case code::NameStatus::OutOfRange:
        throw UsageError{std::string(kind) + " position " + std::string(name) +
                         " is out of range (0 to " + std::to_string(tableSize - 1) + ")"};
    case code::NameStatus::Unknown:
        break;
    }
    throw UsageError{"unknown " + std::string(kind) + " " + Quoted(name) + " (see --list)"};
}

int Compose(std::string_view pictureName, std::string_view soundName)
{
    const int picture =
        Position(code::FindPicture, "picture", pictureName, code::PictureTable().size());
    const int sound = Position(code::FindSound, "sound", soundName, code::SoundTable().size());
    Print(code::CodeFor(picture, sound) + "\n");
    return 0;
}

int Check(std::string_view text)
{
    const code::CheckReport report = code::CheckCode(text);
    if (report.Names.empty())
        throw UsageError{report.Verdict};
    Print(report.Names + "\n" + report.Verdict + "\n");
    return report.Reading.Status == code::CodeStatus::Agrees ? 0 : 1;
}

int List()
{
    std::string out = "pos  code  weight  picture\n";
    char line[80];
    const auto pictures = code::PictureTable();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const code::PictureEntry &entry = pictures[i];
        std::snprintf(line, sizeof line, "%3d  %-4.*s  %6d  %.*s\n", static_cast<int>(i),
                      static_cast<int>(entry.Code.size()), entry.Code.data(), entry.Weight,
                      static_cast<int>(entry.Text.size()), entry.Text.data());
        out += line;
    }
    out += "\npos  code  sound\n";
    const auto sounds = code::SoundTable();
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const code::SoundEntry &entry = sounds[i];
        const std::string_view text = code::ShownText(entry.Text);
        std::snprintf(line, sizeof line, "%3d  %-4.*s  %.*s\n", static_cast<int>(i),
                      static_cast<int>(entry.Code.size()), entry.Code.data(),
                      static_cast<int>(text.size()), text.data());
        out += line;
    }
    Print(out);
    return 0;
}

// "-1" is a mistyped position rather than an option, and is told so as a name.
bool IsOption(std::string_view argument)
{
    return argument.size() > 1 && argument[0] == '-' && (argument[1] < '0' || argument[1] > '9');
}

int Run(const std::vector<std::string_view> &args)
{
    for (std::size_t i = 0; i < args.size(); ++i)
        CheckArgument(i + 1, args[i]);
    if (args.empty())
        throw UsageError{"no picture given (try --help)"};

    const std::string_view first = args[0];
    if (!IsOption(first)) {
        if (args.size() > 2)
            throw UsageError{"too many arguments (try --help)"};
        // No entry text starts with a hyphen, so this is an option in the wrong place.
        if (args.size() == 2 && IsOption(args[1]))
            throw UsageError{Quoted(args[1]) + " is an option, not a sound (try --help)"};
        return Compose(first, args.size() == 2 ? args[1] : "none");
    }

    if (first == "--check") {
        if (args.size() < 2)
            throw UsageError{"--check needs a code, such as (4404C)"};
        if (args.size() > 2)
            throw UsageError{"too many arguments (try --help)"};
        return Check(args[1]);
    }
    const bool known =
        first == "--help" || first == "-h" || first == "--version" || first == "--list";
    if (!known)
        throw UsageError{"unknown option " + Quoted(first) + " (try --help)"};
    if (args.size() > 1)
        throw UsageError{"too many arguments (try --help)"};
    if (first == "--version") {
        Print("plimsms-code " PLIMSMS_VERSION "\n");
        return 0;
    }
    if (first == "--list")
        return List();
    Print(Help);
    return 0;
}

int Main(const std::vector<std::string_view> &args)
{
    int status = 2;
    try {
        status = Run(args);
    } catch (const UsageError &error) {
        std::fprintf(stderr, "plimsms-code: %s\n", error.Message.c_str());
        return 2;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "plimsms-code: %s\n", error.what());
        return 2;
    }
    // A full disk or a closed pipe must not pass for a printed code.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("plimsms-code: cannot write to standard output\n", stderr);
        return 2;
    }
    return status;
}

} // namespace

#ifdef _WIN32
// Windows converts the narrow arguments to the ANSI code page, which turns a character it lacks
// into "?" or a look-alike: with a Greek alpha for the "a", "heart" would name Heart. The UTF-16
// arguments are read instead, each unit outside ASCII kept as a byte outside it, so that such
// text is refused as it is elsewhere.
int wmain(int argc, wchar_t **argv)
{
    std::vector<std::string> narrow;
    for (int i = 1; i < argc; ++i) {
        std::string arg;
        for (const wchar_t *c = argv[i]; *c != 0; ++c)
            arg += *c < 0x80 ? static_cast<char>(*c) : '\x80';
        narrow.push_back(std::move(arg));
    }
    return Main(std::vector<std::string_view>(narrow.begin(), narrow.end()));
}
#else
int main(int argc, char **argv)
{
    return Main(std::vector<std::string_view>(argv + 1, argv + argc));
}
#endif
