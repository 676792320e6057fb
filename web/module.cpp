// What the page asks of the core, as plain C functions for the WebAssembly module. The page's
// script only wires its controls to these: the entries, their media files, the composer's state
// and the code come from here, as do the decoded clips and the preview's stretched pixels.

#include "code/check.h"
#include "code/composer.h"
#include "code/tables.h"
#include "platform/stretch.h"
#include "platform/words.h"
#include "web/msadpcm.h"

#include <cstdint>
#include <string>

namespace {

// The catalogue's media files, relative to the page; "" for an entry without one.
constexpr const char *kPictureFiles[] = {
#include "picture_files.inc"
};
constexpr const char *kClipFiles[] = {
#include "clip_files.inc"
};

// The window's state: the two stored codes, the picture weight and the sound position.
code::Composer State;
std::string Code;

web::DecodedWave Clip;

// The last text read back as a code.
code::CheckReport Reading;
std::string ReadingLine;
std::string ReadingCode;

const char *Compose()
{
    Code = State.Code();
    return Code.c_str();
}

std::string Text;

const char *Terminated(std::string_view text)
{
    Text.assign(text);
    return Text.c_str();
}

} // namespace

extern "C" {

int plimsms_picture_count()
{
    return static_cast<int>(code::PictureTable().size());
}
int plimsms_sound_count()
{
    return static_cast<int>(code::SoundTable().size());
}

// Entry texts, valid until the next call that returns a text.
const char *plimsms_picture_text(int position)
{
    return Terminated(code::PictureTable()[static_cast<std::size_t>(position)].Text);
}
const char *plimsms_sound_text(int position)
{
    return Terminated(code::SoundTable()[static_cast<std::size_t>(position)].Text);
}

const char *plimsms_picture_file(int position)
{
    return position >= 0 && position < static_cast<int>(std::size(kPictureFiles))
               ? kPictureFiles[position]
               : "";
}
// The clip of sound position k > 0 is clip k - 1.
const char *plimsms_clip_file(int clip)
{
    return clip >= 0 && clip < static_cast<int>(std::size(kClipFiles)) ? kClipFiles[clip] : "";
}

// The window's state as it opens: both selectors at their starting texts.
void plimsms_start()
{
    State = code::Composer{};
}

// The picture selector's change: the code it leaves, valid until the next change.
const char *plimsms_picture_change(int position)
{
    State.ChoosePicture(position);
    return Compose();
}

const char *plimsms_sound_change(int position)
{
    State.ChooseSound(position);
    return Compose();
}

// Whether Play is enabled for the sound chosen, and the clip it plays (-1 for none).
int plimsms_play_enabled()
{
    return code::HasClip(State.SoundPosition) ? 1 : 0;
}
int plimsms_sound_clip()
{
    return code::HasClip(State.SoundPosition) ? code::ClipOf(State.SoundPosition) : -1;
}

// Reads a text typed or pasted into the code field (UTF-8, not terminated), as plimsms-code
// --check reads a code: 0 for a code whose check character agrees, 1 for one whose does not, 2
// for a text that is no code. The composer's state is left alone; the page chooses the pair.
int plimsms_read(const char *text, std::size_t length)
{
    Reading = code::CheckTypedCode(std::string_view(text, length));
    ReadingLine = Reading.Line();
    switch (Reading.Reading.Status) {
    case code::CodeStatus::Agrees:
        ReadingCode = code::CodeFor(Reading.Reading.Picture, Reading.Reading.Sound);
        return 0;
    case code::CodeStatus::Disagrees:
        return 1;
    default:
        return 2;
    }
}
// What plimsms-code --check says of it, in one line.
const char *plimsms_read_line()
{
    return ReadingLine.c_str();
}
// The pair a code that agrees names, by selector position, and its code as the window writes it.
int plimsms_read_picture()
{
    return Reading.Reading.Picture;
}
int plimsms_read_sound()
{
    return Reading.Reading.Sound;
}
const char *plimsms_read_code()
{
    return ReadingCode.c_str();
}

// The composed code, the same as the last change returned.
const char *plimsms_code()
{
    return Compose();
}

// The composed code as an sms: address, and as the fragment of a link to its pair ("" for
// none), valid until the next call that returns a text.
const char *plimsms_send_address()
{
    return Terminated(code::SmsAddress(State.Code()));
}
const char *plimsms_fragment()
{
    const std::string composed = State.Code();
    return Terminated(composed.size() > 2 ? composed.substr(1, composed.size() - 2) : "");
}

// Decodes a WAVE image; 0 when it is not one the window could play. The samples stay until the
// next call.
int plimsms_clip_decode(const std::uint8_t *wave, std::size_t size)
{
    return web::DecodeMsAdpcm(wave, size, Clip) ? 1 : 0;
}
const std::int16_t *plimsms_clip_samples()
{
    return Clip.Samples.data();
}
int plimsms_clip_sample_count()
{
    return static_cast<int>(Clip.Samples.size());
}
int plimsms_clip_channels()
{
    return Clip.Channels;
}
int plimsms_clip_rate()
{
    return Clip.Rate;
}

void plimsms_stretch(const std::uint32_t *from, int fromWidth, int fromHeight, std::uint32_t *to,
                     int toWidth, int toHeight)
{
    platform::StretchNearest(from, fromWidth, fromHeight, to, toWidth, toHeight);
}

// The word at a caret in the code field's text (UTF-16, as the page holds it): its start, and
// its end from the second call.
int plimsms_word_start(const char16_t *text, int length, int caret)
{
    return static_cast<int>(
        platform::WordAt(std::u16string_view(text, static_cast<std::size_t>(length)),
                         static_cast<std::size_t>(caret))
            .Start);
}
int plimsms_word_end(const char16_t *text, int length, int caret)
{
    return static_cast<int>(
        platform::WordAt(std::u16string_view(text, static_cast<std::size_t>(length)),
                         static_cast<std::size_t>(caret))
            .End);
}

} // extern "C"
