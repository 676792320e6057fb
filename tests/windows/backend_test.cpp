// The Win32 backend's own pieces that need no window, run under wine: the title from its own
// file, UTF-8 at the system boundary, the built-in resources by their layout names, and
// the system's JPEG decoding of our pictures (and its refusal of a broken one), and the
// executable's icon as the system reads it.

#include "platform/application.h"
#include "platform/jpegimage.h"
#include "platform/resources.h"
#include "platform/win32/text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include <windows.h>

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

// The icon's pictures, RGBA from the top row, as ImageMagick decodes the PNGs.
const unsigned char icon32[] = {
#include "icon-32.inc"
};
const unsigned char icon16[] = {
#include "icon-16.inc"
};

template <typename T> T At(const BYTE *data, std::size_t offset)
{
    T value;
    std::memcpy(&value, data + offset, sizeof value);
    return value;
}

// Each image of the icon is a 256-colour bitmap with a mask, which every Windows reads (a PNG
// image needs Vista), and the system reads it as the picture: its colours where the picture is
// at least half opaque, elsewhere transparent, with black under the mask (the colour there is
// XORed onto the screen).
void IconAsTheSystemReadsIt()
{
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC group = FindResourceA(module, MAKEINTRESOURCEA(1), RT_GROUP_ICON);
    const auto *directory =
        group ? static_cast<const BYTE *>(LockResource(LoadResource(module, group))) : nullptr;
    Check(directory && At<WORD>(directory, 4) == 2, "the executable's icon holds two images");
    if (!directory)
        return;
    const struct {
        int size;
        const unsigned char *rgba;
    } images[] = {{32, icon32}, {16, icon16}};
    for (const auto &image : images) {
        const int size = image.size;
        const std::string name = std::to_string(size) + " px: ";
        const int id = LookupIconIdFromDirectoryEx(const_cast<BYTE *>(directory), TRUE, size, size,
                                                   LR_DEFAULTCOLOR);
        const HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(id), RT_ICON);
        const auto *bits =
            resource ? static_cast<const BYTE *>(LockResource(LoadResource(module, resource)))
                     : nullptr;
        Check(bits != nullptr, name + "an image of its own");
        if (!bits)
            continue;
        // Its entry in the directory: width, height, colours (0 for 256), reserved, planes,
        // bits a pixel, bytes, id; 14 bytes each after a header of 6.
        const BYTE *entry = directory + 6;
        for (int i = 1; i < At<WORD>(directory, 4) && At<WORD>(entry, 12) != id; ++i)
            entry += 14;
        Check(entry[0] == size && entry[1] == size && entry[2] == 0 && At<WORD>(entry, 4) == 1 &&
                  At<WORD>(entry, 6) == 8 &&
                  At<DWORD>(entry, 8) == SizeofResource(module, resource),
              name + "its entry says 256 colours, 1 plane, 8 bits, and its size in bytes");
        const auto header = At<BITMAPINFOHEADER>(bits, 0);
        const bool png = std::memcmp(bits, "\x89PNG", 4) == 0;
        Check(header.biSize == sizeof header && header.biWidth == size &&
                  header.biHeight == 2 * size && header.biPlanes == 1 && header.biBitCount == 8 &&
                  header.biCompression == BI_RGB,
              name + "a BITMAPINFOHEADER of 8 bits, twice as high as wide" +
                  (png ? " (it is a PNG)" : ""));
        // As the window loads it.
        const auto icon =
            static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0));
        ICONINFO info{};
        BITMAP colour{};
        Check(icon && GetIconInfo(icon, &info) && info.hbmColor &&
                  GetObjectW(info.hbmColor, sizeof colour, &colour) && colour.bmWidth == size &&
                  colour.bmHeight == size,
              name + "the system loads it at its size, in colour");
        if (!info.hbmColor)
            continue;
        BITMAPINFO format{};
        format.bmiHeader = {sizeof format.bmiHeader, size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        std::vector<std::uint32_t> shown(size * size), mask(size * size);
        const HDC dc = CreateCompatibleDC(nullptr);
        GetDIBits(dc, info.hbmColor, 0, size, shown.data(), &format, DIB_RGB_COLORS);
        GetDIBits(dc, info.hbmMask, 0, size, mask.data(), &format, DIB_RGB_COLORS);
        DeleteDC(dc);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
        int wrong = 0;
        std::string first;
        for (int i = 0; i < size * size; ++i) {
            const unsigned char *rgba = image.rgba + 4 * i;
            const bool opaque = rgba[3] >= 128;
            const std::uint32_t want =
                opaque ? std::uint32_t(rgba[0]) << 16 | rgba[1] << 8 | rgba[2] : 0;
            const bool masked = (mask[i] & 0xffffff) != 0;
            if ((shown[i] & 0xffffff) == want && masked == !opaque)
                continue;
            if (!wrong++) {
                char text[96];
                std::snprintf(text, sizeof text, "; first at %d,%d: %06x%s, not %06x%s", i % size,
                              i / size, unsigned(shown[i] & 0xffffff), masked ? " masked" : "",
                              unsigned(want), opaque ? "" : " masked");
                first = text;
            }
        }
        Check(wrong == 0, name + std::to_string(wrong) + " pixels unlike the picture" + first);
    }
}

} // namespace

int main()
{
    TitleFromOwnFile();
    Utf8AtTheBoundary();
    ResourcesByLayoutName();
    PicturesDecoded();
    IconAsTheSystemReadsIt();
    return failures ? 1 : 0;
}
