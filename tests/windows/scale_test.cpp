// The window as drawn, read back from captures: the code centred in its field at every scale,
// and a move to a display of another scale, the copy glyph stretched by the centre rule.

#include "driver.h"
#include "groups.h"
#include "nearest.h"
#include "platform/bitbtn.h"
#include "platform/lmdedit.h"
#include "platform/win32/control.h"
#include "platform/win32/form.h"

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace formtest {

// What a window shows, its frame too, read back as drawn: 32-bit pixels (0x00RRGGBB), top down.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const
    {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

Picture Capture(HWND window)
{
    RECT box{};
    GetWindowRect(window, &box);
    Picture shot{box.right - box.left, box.bottom - box.top, {}};
    BITMAPINFO info{};
    info.bmiHeader = {
        sizeof(BITMAPINFOHEADER), shot.width, -shot.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    const HDC source = GetWindowDC(window);
    const HDC memory = CreateCompatibleDC(source);
    void *bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, shot.width, shot.height, source, 0, 0, SRCCOPY);
    GdiFlush();
    const auto *from = static_cast<const std::uint32_t *>(bits);
    shot.pixels.assign(from, from + static_cast<std::size_t>(shot.width) * shot.height);
    for (std::uint32_t &pixel : shot.pixels)
        pixel &= 0xffffff;
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, source);
    return shot;
}

// What the system sends a per-monitor aware window that has come onto a display of another
// scale: the new DPI twice in wParam, and in lParam the frame it suggests, the present one
// scaled.
void SendDpiChanged(HWND form, int from, int to)
{
    RECT frame{};
    GetWindowRect(form, &frame);
    RECT suggested{frame.left, frame.top, frame.left + MulDiv(frame.right - frame.left, to, from),
                   frame.top + MulDiv(frame.bottom - frame.top, to, from)};
    SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(to, to), reinterpret_cast<LPARAM>(&suggested));
}

// The blank rows above and below the dark ink inside a field's sunken edge (-1 without ink), and
// whether they are all of the field's background.
struct Margins {
    int top = -1, bottom = -1;
    bool plain = false;
};

Margins InkMargins(const Picture &shot)
{
    const int edgeX = GetSystemMetrics(SM_CXEDGE), edgeY = GetSystemMetrics(SM_CYEDGE);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const std::uint32_t background =
        (GetRValue(window) << 16) | (GetGValue(window) << 8) | GetBValue(window);
    int first = -1, last = -1;
    for (int y = edgeY; y < shot.height - edgeY; ++y)
        for (int x = edgeX; x < shot.width - edgeX; ++x) {
            const std::uint32_t pixel = shot.At(x, y);
            if ((pixel >> 16 & 0xff) < 128 && (pixel >> 8 & 0xff) < 128 && (pixel & 0xff) < 128) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    if (first < 0)
        return {};
    // A row on each side of the ink may hold the edges of smoothed letters.
    bool plain = true;
    for (int y = edgeY; y < shot.height - edgeY; ++y)
        for (int x = edgeX; x < shot.width - edgeX && (y < first - 1 || y > last + 1); ++x)
            plain = plain && shot.At(x, y) == background;
    return {first - edgeY, shot.height - edgeY - 1 - last, plain};
}

// The code stands in the middle of its field's height, at each display scale: as many blank
// rows above its ink as below, give or take one, all of the field's background, and the pointer
// on them acts as on the code.
void CodeCentred()
{
    OnFreshWindow("the code centred", [](Driver &d) {
        Perform(d, "p down 6,s down 5");
        const HWND form = d.form.Native().Handle(), edit = HandleOf(d.form.edit1);
        int dpi = 96;
        for (const int scale : {96, 144, 192}) {
            Margins ink;
            bool pointerActs = false;
            d.OnMain([&] {
                if (scale != dpi)
                    SendDpiChanged(form, dpi, scale);
                dpi = scale;
                RedrawWindow(edit, nullptr, nullptr,
                             RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW);
                ink = InkMargins(Capture(edit));
                // The first and the last row inside the edge.
                RECT box{};
                GetWindowRect(edit, &box);
                const int middle = (box.left + box.right) / 2, edge = GetSystemMetrics(SM_CYEDGE);
                pointerActs = true;
                for (const int y : {box.top + edge, box.bottom - edge - 1})
                    pointerActs = pointerActs && SendMessageW(edit, WM_NCHITTEST, 0,
                                                              MAKELPARAM(middle, y)) == HTCLIENT;
            });
            const std::string at = "at " + std::to_string(scale) + " DPI ";
            Check(ink.top >= 0 && std::abs(ink.top - ink.bottom) <= 1,
                  at + "the code's ink has " + std::to_string(ink.top) + " blank rows above it, " +
                      std::to_string(ink.bottom) + " below");
            Check(ink.plain, at + "the rows around the code are the field's background");
            Check(pointerActs,
                  at + "the pointer on the field's top and bottom rows is on the code");
        }
    });
}

// Where each control is on the form, in its client area: a system control's window, a painted
// control's bounds.
std::vector<RECT> Places(const TForm1 &form)
{
    std::vector<RECT> places;
    for (const auto &component : form.Components()) {
        const auto *control = dynamic_cast<const platform::TControl *>(component.get());
        if (!control)
            continue;
        RECT box = control->Native().BoundsRect();
        if (dynamic_cast<const platform::WindowedPeer *>(&control->Native())) {
            GetWindowRect(HandleOf(control), &box);
            MapWindowPoints(nullptr, form.Native().Handle(), reinterpret_cast<POINT *>(&box), 2);
        }
        places.push_back(box);
    }
    return places;
}

std::string Text(const RECT &box)
{
    return std::to_string(box.left) + "," + std::to_string(box.top) + " " +
           std::to_string(box.right - box.left) + "x" + std::to_string(box.bottom - box.top);
}

// A bitmap's pixels, 0x00RRGGBB top down.
Picture PixelsOf(HBITMAP bitmap)
{
    BITMAP size{};
    GetObjectW(bitmap, sizeof size, &size);
    Picture picture{size.bmWidth, size.bmHeight, {}};
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    BITMAPINFO info{};
    info.bmiHeader = {
        sizeof(BITMAPINFOHEADER), picture.width, -picture.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    const HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, static_cast<UINT>(picture.height), picture.pixels.data(), &info,
              DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    for (std::uint32_t &pixel : picture.pixels)
        pixel &= 0xffffff;
    return picture;
}

// A picture stretched to a size by the tests' one rule for it.
Picture Nearest(const Picture &from, int width, int height)
{
    Picture to{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            to.pixels.push_back(from.At(nearest::SourceUnder(x, width, from.width),
                                        nearest::SourceUnder(y, height, from.height)));
    return to;
}

// Whether a shot shows the picture somewhere, every pixel of it.
bool Shows(const Picture &shot, const Picture &picture)
{
    for (int top = 0; top + picture.height <= shot.height; ++top)
        for (int left = 0; left + picture.width <= shot.width; ++left) {
            bool same = true;
            for (int y = 0; y < picture.height && same; ++y)
                for (int x = 0; x < picture.width && same; ++x)
                    same = shot.At(left + x, top + y) == picture.At(x, y);
            if (same)
                return true;
        }
    return false;
}

// The display scale changing under the window, as the system tells a per-monitor aware window:
// the client area, the controls' places, their fonts and the copy button's glyph at each scale,
// and back at 96 DPI all as it was. The scale is the message's: the system's own answer for the
// window may still be the old one.
void Rescaling()
{
    OnFreshWindow("a new display scale", [](Driver &d) {
        const HWND form = d.form.Native().Handle(), edit = HandleOf(d.form.edit1),
                   button = HandleOf(d.form.BitBtn1);
        const auto client = [&] {
            RECT area{};
            GetClientRect(form, &area);
            return area;
        };
        // The code field in a font of its own, 14 points, and a selector in the form's, 8.
        const struct {
            HWND window;
            int points;
        } fonts[] = {{edit, 14}, {HandleOf(d.form.ComboBox1), 8}};
        const auto fontHeights = [&] {
            std::vector<LONG> heights;
            for (const auto &font : fonts) {
                LOGFONTW shape{};
                GetObjectW(reinterpret_cast<HFONT>(SendMessageW(font.window, WM_GETFONT, 0, 0)),
                           sizeof shape, &shape);
                heights.push_back(-shape.lfHeight);
            }
            return heights;
        };
        const auto glyph = [&] {
            return PixelsOf(
                reinterpret_cast<HBITMAP>(SendMessageW(button, BM_GETIMAGE, IMAGE_BITMAP, 0)));
        };
        std::vector<RECT> startPlaces;
        Picture startGlyph;
        bool startShown = false;
        d.OnMain([&] {
            startPlaces = Places(d.form);
            startGlyph = glyph();
            startShown = Shows(Capture(button), startGlyph);
        });
        Check(startShown, "at 96 DPI the copy button shows its " +
                              std::to_string(startGlyph.width) + "x" +
                              std::to_string(startGlyph.height) + " glyph");
        const struct {
            int dpi, width, height;
        } scales[] = {{144, 608, 218}, {192, 810, 290}, {96, 405, 145}};
        int dpi = 96;
        for (const auto &scale : scales) {
            RECT area{}, field{};
            std::vector<LONG> heights;
            bool glyphShown = false;
            std::vector<RECT> places;
            d.OnMain([&] {
                SendDpiChanged(form, dpi, scale.dpi);
                dpi = scale.dpi;
                UpdateWindow(form);
                RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
                area = client();
                GetWindowRect(edit, &field);
                MapWindowPoints(nullptr, form, reinterpret_cast<POINT *>(&field), 2);
                heights = fontHeights();
                const int width = MulDiv(startGlyph.width, dpi, 96),
                          height = MulDiv(startGlyph.height, dpi, 96);
                glyphShown = Shows(Capture(button), Nearest(startGlyph, width, height));
                places = Places(d.form);
            });
            const std::string at = "at " + std::to_string(scale.dpi) + " DPI ";
            Check(std::abs(area.right - scale.width) <= 1 &&
                      std::abs(area.bottom - scale.height) <= 1,
                  at + "the client area is " + Text(area));
            // The code field, 83,69 108x35 in the layout, each edge scaled.
            const RECT want{MulDiv(83, dpi, 96), MulDiv(69, dpi, 96), MulDiv(191, dpi, 96),
                            MulDiv(104, dpi, 96)};
            Check(EqualRect(&field, &want) != FALSE,
                  at + "the code field is at " + Text(field) + ", for " + Text(want));
            for (std::size_t i = 0; i < std::size(fonts); ++i)
                Check(heights[i] == MulDiv(fonts[i].points, dpi, 72),
                      at + "a font of " + std::to_string(fonts[i].points) + " points is " +
                          std::to_string(heights[i]) + " px high");
            Check(glyphShown, at + "the copy button shows its glyph stretched to " +
                                  std::to_string(MulDiv(startGlyph.width, dpi, 96)) + "x" +
                                  std::to_string(MulDiv(startGlyph.height, dpi, 96)));
            if (dpi != 96)
                continue;
            std::string moved;
            for (std::size_t i = 0; i < places.size() && i < startPlaces.size(); ++i)
                if (!EqualRect(&places[i], &startPlaces[i]))
                    // Appended: GCC 12 takes " " + a string here for a copy that may overlap
                    // itself (a false -Wrestrict).
                    moved.append(" ")
                        .append(Text(startPlaces[i]))
                        .append(" -> ")
                        .append(Text(places[i]))
                        .append(";");
            Check(places.size() == startPlaces.size() && moved.empty(),
                  "back at 96 DPI every control is where it started" + moved);
        }
    });
}

} // namespace formtest
