#pragma once

#include <string>
#include <string_view>

namespace code {

// The code the window shows once a picture and a sound entry are chosen, by table position.
std::string CodeFor(int picture, int sound);

enum class CodeStatus {
    Agrees,         // a code whose check character agrees with its digits
    Disagrees,      // a code whose check character does not
    BadShape,       // not "(" two characters "0" two characters ")"
    UnknownPicture, // the first two characters are no picture's code
    UnknownSound,   // the fifth character is no sound's code
};

struct CodeReading {
    CodeStatus Status;
    int Picture;   // table position, set for Agrees and Disagrees
    int Sound;     // table position, set for Agrees and Disagrees
    char Check;    // the check character as written, set for Agrees and Disagrees
    char Expected; // the check character the picture and sound call for
};

// Reads a code such as "(4404C)": the picture and sound it names and whether its check character
// is the one the composer would write for them. Letters are not folded: "bb" is no picture code,
// and "c" and "C" are different check characters.
CodeReading ReadCode(std::string_view text);

// What plimsms-code --check says of a text, for every front end that reads a code back.
struct CheckReport {
    CodeReading Reading;
    std::string Names;   // "Heart, Tada" for a code (Agrees or Disagrees), otherwise empty
    std::string Verdict; // "check character C agrees", "check character D disagrees: expected
                         // C", or why the text is no code: "\"x\" is not a code: ..."
    // The report as one line: the names and the verdict, or the reason alone.
    std::string Line() const;
};
CheckReport CheckCode(std::string_view text);

// A code as a person pastes it out of a message: spaces around it are dropped and left-out
// brackets put back, then it is read as CheckCode reads it.
CheckReport CheckTypedCode(std::string_view text);

// The code as an sms: address's body (RFC 5724): every byte but letters, digits and "-._~"
// percent-encoded, so that the brackets reach the message unchanged.
std::string SmsAddress(std::string_view code);

} // namespace code
