// The Win32 backend's own pieces that need no window, run under wine: the title from its own
// file, UTF-8 at the system boundary, the built-in resources by their layout names, and
// the system's JPEG decoding of our pictures (and its refusal of a broken one).

#include "platform/win32/application.h"
#include "platform/win32/media.h"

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
    const platform::TApplication application(argc, argv);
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
    const SIZE size = heart.Size();
    Check(size.cx == 207 && size.cy == 180, "the heart decodes at 207 x 180");
    const std::string whole(heart.Data());
    std::string broken = whole.substr(0, whole.size() / 3);
    const platform::TJPEGImage cut(broken);
    bool thrown = false;
    try {
        cut.Bitmap();
    } catch (const platform::TJPEGImage::Error &) {
        thrown = true;
    }
    Check(thrown, "a picture cut short raises an error");
    const platform::TJPEGImage none(platform::TBytes("not a picture"));
    thrown = false;
    try {
        none.Bitmap();
    } catch (const platform::TJPEGImage::Error &) {
        thrown = true;
    }
    Check(thrown, "bytes that are no picture raise an error");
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
