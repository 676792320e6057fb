// The Win32 backend's own pieces that need no window, run under wine: the title from its own
// file, UTF-8 at the system boundary, the built-in resources by their layout names, and
// the system's JPEG decoding of our pictures (and its refusal of a broken one).

#include "platform/application.h"
#include "platform/jpegimage.h"
#include "platform/resources.h"
#include "platform/win32/text.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

int failures = 0;

void Check(bool passed, const std::string &what)
{
    std::printf("%s: %s\n", passed ? "ok" : "FAIL", what.c_str());
    if (!passed)
        ++failures;
}

void TitleFromOwnFile()
{
    // The title comes from the path the system gives for this executable, with its folders.
    int argc = 0;
    char *argv[] = {nullptr};
    platform::TApplication application(argc, argv);
    application.Initialize();
    Check(application.Title() == "backend_test",
          "the title is \"" + application.Title() + "\", from backend_test.exe");
}

void Utf8AtTheBoundary()
{
    const std::string text = "caf\xc3\xa9 \xe2\x82\xac";
    Check(platform::Wide(text) == L"caf\u00e9 \u20ac", "UTF-8 to UTF-16");
    Check(platform::Narrow(platform::Wide(text)) == text, "and back");
}

void ResourcesByLayoutName()
{
    const struct {
        const char *name;
        std::size_t size;
    } resources[] = {
#include "builtin_files.inc"
    };
    for (const auto &row : resources) {
        const platform::TBytes data = platform::Resource(row.name);
        Check(data.size() == row.size,
              std::string(row.name) + " holds " + std::to_string(data.size()) + " bytes");
    }
    Check(platform::Resource(":/glyph/copy.bmp").substr(0, 2) == "BM", "the glyph is a BMP");
    Check(platform::Resource(":/clips/no-such.wav").empty(), "an unknown name holds nothing");
    Check(platform::Resource("").empty(), "an empty name holds nothing");
}

void PicturesDecoded()
{
    const platform::TJPEGImage heart(platform::Resource(":/pictures/05-heart.jpg"));
    const platform::TBitmap &bitmap = heart.Bitmap();
    Check(bitmap.Width == 207 && bitmap.Height == 180, "the heart decodes at 207 x 180");
    Check(bitmap.Pixels.size() == 207u * 180u, "with a pixel for each place");
    Check(std::all_of(bitmap.Pixels.begin(), bitmap.Pixels.end(),
                      [](std::uint32_t pixel) { return pixel >> 24 == 0xff; }),
          "every pixel opaque");
    const std::string whole(heart.Data());
    const struct {
        std::string stream;
        const char *what;
    } refused[] = {
        {whole.substr(0, whole.size() / 3), "a picture cut short"},
        {"not a picture", "bytes that are no picture"},
        {"", "no bytes at all"},
    };
    for (const auto &row : refused) {
        const platform::TJPEGImage picture(row.stream);
        bool thrown = false;
        try {
            picture.Bitmap();
        } catch (const platform::TJPEGImage::Error &) {
            thrown = true;
        }
        Check(thrown, std::string(row.what) + ": refused with an error");
    }
}

} // namespace

int main()
{
    TitleFromOwnFile();
    Utf8AtTheBoundary();
    ResourcesByLayoutName();
    PicturesDecoded();
    return failures ? 1 : 0;
}
