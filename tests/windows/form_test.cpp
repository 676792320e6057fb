// The Windows window itself, driven in-process under wine (driver.h): every way to choose, each
// entry, every way to copy compared byte for byte with the clipboard, the focus, the caret's blink
// time, the open list, the link's pointer, the labels' widths and the message box of a failing
// handler. Each case starts from a fresh window.

#include "code/composer.h"
#include "code/tables.h"
#include "driver.h"
#include "nearest.h"
#include "platform/bitbtn.h"
#include "platform/button.h"
#include "platform/caret.h"
#include "platform/label.h"
#include "platform/lmdedit.h"
#include "platform/lmdsimplelabel.h"
#include "platform/win32/control.h"
#include "platform/win32/form.h"
#include "platform/win32/text.h"
#include "selector_changes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

using namespace formtest;

namespace {

// Counts the selector's Change events from here on.
void CountChanges(Driver &d, platform::TComboBox *selector, int &changes)
{
    d.OnMain([&] {
        platform::TNotifyEvent bound = selector->Change;
        selector->Change = [bound, &changes](platform::TObject *sender) {
            ++changes;
            bound(sender);
        };
    });
}

// The selector's change contract, the same table the Qt backend's selector is held to.
void SelectorChanges()
{
    for (const selectorchanges::Row &row : selectorchanges::Rows)
        OnFreshWindow(row.name, [&row](Driver &d) {
            platform::TComboBox *selector = d.form.ComboBox2;
            for (int i = 0; i <= row.given; ++i)
                PerformOnSelector(d, selector, "field down");
            Check(selector->ItemIndex() == row.given,
                  std::string(row.name) + ": given " + std::to_string(row.given));
            int changes = 0;
            CountChanges(d, selector, changes);
            PerformOnSelector(d, selector, row.steps);
            const int at = selector->ItemIndex();
            Check(changes == row.changes && at == row.position,
                  std::string(row.name) + ": " + std::to_string(changes) + " changes, at " +
                      std::to_string(at) + "; expected " + std::to_string(row.changes) + ", at " +
                      std::to_string(row.position));
            if (row.position >= 0)
                Check(selector->Text() == code::SoundTable()[row.position].Text,
                      std::string(row.name) + ": the selector shows \"" + selector->Text() + "\"");
            if (d.Dropped(selector))
                d.Key(VK_ESCAPE);
        });
}

// The closed selectors are as high as the layout has them, 21 px at 96 DPI.
void FieldHeights()
{
    OnFreshWindow("the selectors' height", [](Driver &d) {
        for (platform::TComboBox *selector : {d.form.ComboBox1, d.form.ComboBox2}) {
            RECT field{};
            GetWindowRect(HandleOf(selector), &field);
            Check(field.bottom - field.top == 21,
                  "the selector is " + std::to_string(field.bottom - field.top) + " px high");
        }
    });
}

void Choosing()
{
    const struct {
        const char *name, *given, *steps;
        int changes; // of the sound selector during the steps
        State want;
    } cases[] = {
        {"arrows in the fields", "", "p down 6,s down 5", 5, {5, 4, "(4404C)"}},
        {"Up in the field", "", "p down 7,p up,s down 5", 5, {5, 4, "(4404C)"}},
        {"Down past the last entry", "s down 21", "s down", 0, {-1, 20, ExpectedCode(-1, 20)}},
        {"arrows in the open list, then Return",
         "p down,s down",
         "p open,p down 5,p return,s open,s down 4,s return",
         5,
         {5, 4, "(4404C)"}},
        {"Escape in the open list keeps what the arrows chose",
         "s down",
         "s open,s down 3,s escape",
         3,
         {-1, 3, ExpectedCode(-1, 3)}},
        {"the mouse in the open list", "", "p click 5,s click 4", 1, {5, 4, "(4404C)"}},
        {"another entry with the mouse", "s down 5", "s click 2", 1, {-1, 2, ExpectedCode(-1, 2)}},
        {"the chosen entry again with the mouse",
         "s down 5",
         "s click 4",
         1,
         {-1, 4, ExpectedCode(-1, 4)}},
        {"Return after Down in the open list",
         "s down 5",
         "s open,s down,s return",
         2,
         {-1, 5, ExpectedCode(-1, 5)}},
        {"typing leaves no entry chosen", "p down 6,s down 5", "s type x", 1, {5, -1, "(4408)"}},
        {"typing then Down", "s down 5", "s type ab,s down", 3, {-1, 0, ExpectedCode(-1, 0)}},
    };
    for (const auto &row : cases)
        OnFreshWindow(row.name, [&row](Driver &d) {
            Perform(d, row.given);
            int changes = 0;
            CountChanges(d, d.form.ComboBox2, changes);
            Perform(d, row.steps);
            d.Settle();
            CheckState(d, row.name, row.want);
            Check(changes == row.changes, std::string(row.name) + ": " + std::to_string(changes) +
                                              " changes of the sound, " +
                                              std::to_string(row.changes) + " expected");
        });
    SelectorChanges();
    FieldHeights();
}

// Each selector's entries as the layout built them, and each one chosen gives its own code.
void EveryEntry()
{
    OnFreshWindow("every entry", [](Driver &d) {
        const auto entries = [&](platform::TComboBox *selector, auto table) {
            const HWND window = HandleOf(selector);
            const auto count = static_cast<std::size_t>(SendMessageW(window, CB_GETCOUNT, 0, 0));
            Check(count == table.size(), "the selector holds " + std::to_string(count) +
                                             " entries, the table " + std::to_string(table.size()));
            for (std::size_t i = 0; i < count && i < table.size(); ++i) {
                wchar_t text[128] = {};
                SendMessageW(window, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
                Check(platform::Narrow(text) == table[i].Text,
                      "entry " + std::to_string(i) + " is \"" + platform::Narrow(text) + "\"");
            }
        };
        entries(d.form.ComboBox1, code::PictureTable());
        entries(d.form.ComboBox2, code::SoundTable());
        const int pictures = static_cast<int>(code::PictureTable().size());
        const int sounds = static_cast<int>(code::SoundTable().size());
        for (int picture = 0; picture < pictures; ++picture) {
            d.ChooseWithMouse(d.form.ComboBox1, picture);
            CheckState(d, "picture " + std::to_string(picture),
                       {picture, -1, ExpectedCode(picture, -1)});
        }
        for (int sound = 0; sound < sounds; ++sound) {
            d.ChooseWithMouse(d.form.ComboBox2, sound);
            CheckState(d, "sound " + std::to_string(sound),
                       {pictures - 1, sound, ExpectedCode(pictures - 1, sound)});
        }
    });
}

// Every way to copy, compared byte for byte with what the clipboard holds; an empty code
// leaves the clipboard as it was.
void Copying()
{
    const struct {
        const char *name, *how;
        bool emptied; // the code field emptied first
    } cases[] = {
        {"the copy button clicked", "click", false},
        {"Return on the copy button", "return", false},
        {"Space on the copy button", "space", false},
        {"a double-click on the code", "double-click", false},
        {"the copy button with no code", "click", true},
        {"a double-click on no code", "double-click", true},
    };
    for (const auto &row : cases)
        OnFreshWindow(row.name, [&row](Driver &d) {
            Perform(d, "p down 6,s down 5");
            const HWND edit = HandleOf(d.form.edit1), button = HandleOf(d.form.BitBtn1);
            if (row.emptied)
                d.OnMain([&] { d.form.edit1->SetText(""); });
            d.PutOnClipboard(L"none");
            const std::string how = row.how;
            if (how == "click") {
                d.ClickMiddle(button);
            } else if (how == "return" || how == "space") {
                d.FocusOn(d.form.BitBtn1);
                d.Key(how == "return" ? VK_RETURN : VK_SPACE);
            } else {
                const LPARAM at = MAKELPARAM(10, 5);
                PostMessageW(edit, WM_LBUTTONDOWN, MK_LBUTTON, at);
                PostMessageW(edit, WM_LBUTTONUP, 0, at);
                PostMessageW(edit, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
                PostMessageW(edit, WM_LBUTTONUP, 0, at);
                d.Settle();
            }
            const std::optional<std::string> held = d.Clipboard();
            const std::string want = ClipboardBytes(row.emptied ? "none" : "(4404C)");
            Check(held == want, std::string(row.name) + ": the clipboard holds " + Printable(held) +
                                    ", expected " + Printable(want));
        });
}

// The focus, and the caret's blink time that goes with the code field's focus.
void Focus()
{
    OnFreshWindow("focus", [](Driver &d) {
        const HWND edit = HandleOf(d.form.edit1), form = d.form.Native().Handle();
        UINT system = 0, focused = 0, after = 0;
        HWND back = nullptr;
        d.OnMain([&] {
            system = GetCaretBlinkTime();
            SetFocus(edit);
            focused = GetCaretBlinkTime();
            const HWND other =
                CreateWindowW(L"STATIC", L"another window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                              200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
            SetActiveWindow(other);
            SetForegroundWindow(other);
            after = GetCaretBlinkTime();
            SetActiveWindow(form);
            SetForegroundWindow(form);
            back = GetFocus();
            DestroyWindow(other);
        });
        Check(focused == platform::CaretBlinkMs,
              "the code field's focus sets the blink time to " + std::to_string(focused));
        Check(after == system, "the focus elsewhere gives the system's " + std::to_string(system) +
                                   " ms back, not " + std::to_string(after));
        Check(back == edit, "the code field has the focus again after a switch to another window");
    });
}

// The open list: eight rows, and wide enough for its longest entry.
void OpenList()
{
    OnFreshWindow("the open list", [](Driver &d) {
        for (platform::TComboBox *selector : {d.form.ComboBox1, d.form.ComboBox2}) {
            d.FocusOn(selector);
            d.Key(VK_F4);
            const HWND list = d.List(selector);
            RECT area{};
            GetClientRect(list, &area);
            const auto row = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
            Check(row > 0 && area.bottom / row == 8,
                  "the list shows " + std::to_string(row > 0 ? area.bottom / row : 0) + " rows");
            int widest = 0;
            const HDC dc = GetDC(list);
            const HGDIOBJ old =
                SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
            const auto count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
            for (int i = 0; i < count; ++i) {
                wchar_t text[128] = {};
                SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
                SIZE size{};
                GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
                widest = std::max<int>(widest, size.cx);
            }
            SelectObject(dc, old);
            ReleaseDC(list, dc);
            RECT field{};
            GetWindowRect(HandleOf(selector), &field);
            RECT outside{};
            GetWindowRect(list, &outside);
            Check(area.right >= widest &&
                      outside.right - outside.left >= field.right - field.left &&
                      area.right <= std::max<int>(widest + 40, field.right - field.left),
                  "the list is " + std::to_string(area.right) +
                      " px wide inside, its longest entry " + std::to_string(widest));
            d.Key(VK_ESCAPE);
        }
    });
}

// The pointer over the author link: a hand, and the arrow once the link has failed to open.
void LinkPointer()
{
    OnFreshWindow("the link's pointer", [](Driver &d) {
        const HWND form = d.form.Native().Handle();
        const auto pointerOverLink = [&] {
            HCURSOR shown = nullptr;
            d.OnMain([&] {
                const RECT box =
                    platform::PeerOf<platform::PaintedPeer>(*d.form.LMDSimpleLabel1).BoundsRect();
                POINT at{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
                ClientToScreen(form, &at);
                SetCursorPos(at.x, at.y);
                SetCursor(nullptr);
                SendMessageW(form, WM_SETCURSOR, reinterpret_cast<WPARAM>(form),
                             MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
                shown = GetCursor();
            });
            return shown;
        };
        const HCURSOR hand = LoadCursorW(nullptr, MAKEINTRESOURCEW(32649));
        Check(pointerOverLink() == hand, "a hand over the link");
        // A target no handler opens.
        d.OnMain([&] {
            d.form.LMDSimpleLabel1->SetLink("Z:\\no\\such\\folder\\file.plimsms-none");
            d.form.LMDSimpleLabel1->Open();
        });
        Check(pointerOverLink() != hand, "no hand over the link once it failed to open");
    });
}

// A caption's box is as wide as the caption in the font it is drawn in, whichever changes, and
// keeps that width when the label moves.
void LabelWidths()
{
    OnFreshWindow("the labels' widths", [](Driver &d) {
        platform::TLabel &label = *d.form.Label5;
        const struct {
            const char *name;
            std::function<void()> change;
        } steps[] = {
            {"as laid out", [] {}},
            {"a longer caption", [&] { label.SetCaption("Code for the SMS message:"); }},
            {"moved", [&] { label.SetBounds(9, 84, 40, 13); }},
            {"a larger font",
             [&] {
                 label.SetFont(platform::TFontSpec{"MS Sans Serif", 14, false});
             }},
            {"moved in that font", [&] { label.SetBounds(5, 80, 69, 13); }},
            {"no caption", [&] { label.SetCaption(""); }},
            {"a shorter caption", [&] { label.SetCaption("Code:"); }},
        };
        for (const auto &step : steps) {
            d.OnMain([&] {
                step.change();
                const platform::PaintedPeer &peer = platform::PeerOf<platform::PaintedPeer>(label);
                const std::wstring text = platform::Wide(label.Caption());
                const HDC dc = GetDC(nullptr);
                const HGDIOBJ old = SelectObject(dc, peer.Font());
                SIZE size{};
                GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
                SelectObject(dc, old);
                ReleaseDC(nullptr, dc);
                const RECT box = peer.BoundsRect();
                Check(box.right - box.left == size.cx, std::string(step.name) + ": the label is " +
                                                           std::to_string(box.right - box.left) +
                                                           " px wide, its caption " +
                                                           std::to_string(size.cx));
            });
        }
    });
}

BOOL CALLBACK MessageBoxOf(HWND window, LPARAM found)
{
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wstring(name) != L"#32770" || !IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND *>(found) = window;
    return FALSE;
}

// A handler that throws: a message box with the error icon, the program's title and the
// message with its full stop; the window carries on.
void FailingHandler()
{
    OnFreshWindow("a failing handler", [](Driver &d) {
        bool fail = true;
        d.OnMain([&] {
            platform::TNotifyEvent bound = d.form.ComboBox1->Change;
            d.form.ComboBox1->Change = [bound, &fail](platform::TObject *sender) {
                bound(sender);
                if (fail)
                    throw std::runtime_error("Injected failure");
            };
        });
        PostMessageW(d.Focused(), WM_KEYDOWN, VK_DOWN, 1);
        HWND box = nullptr;
        for (int i = 0; i < 200 && !box; ++i) {
            Sleep(25);
            EnumThreadWindows(GetWindowThreadProcessId(d.form.Native().Handle(), nullptr),
                              MessageBoxOf, reinterpret_cast<LPARAM>(&box));
        }
        Check(box != nullptr, "a message box came up");
        if (!box)
            return;
        std::string text;
        bool errorIcon = false;
        const HICON hand = LoadIconW(nullptr, MAKEINTRESOURCEW(32513)); // IDI_HAND
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            wchar_t name[16] = {};
            GetClassNameW(child, name, 16);
            if (_wcsicmp(name, L"Static") != 0)
                continue;
            if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                errorIcon = errorIcon ||
                            reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) == hand;
            else if (text.empty())
                text = platform::Narrow(platform::WindowText(child));
        }
        const std::string caption = platform::Narrow(platform::WindowText(box));
        Check(caption == "form_test", "the box's caption is \"" + caption + "\"");
        Check(text == "Injected failure.", "the box says \"" + text + "\"");
        Check(errorIcon, "the box shows the error icon");
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        d.Settle();
        fail = false;
        Perform(d, "p down 5,s down 5");
        CheckState(d, "after the message box", {5, 4, "(4404C)"});
    });
}

// The window's class is named after the form's, as programs that look for the window by class
// expect.
void WindowClass()
{
    OnFreshWindow("the window's class", [](Driver &d) {
        wchar_t name[64] = {};
        GetClassNameW(d.form.Native().Handle(), name, 64);
        Check(std::wstring(name) == L"TForm1",
              "the window's class is \"" + platform::Narrow(name) + "\"");
    });
}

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

} // namespace

// form_test [GROUP...]: the groups named, or all of them.
int main(int argc, char **argv)
{
    const struct {
        const char *name;
        void (*run)();
    } groups[] = {
        {"choosing", Choosing},      {"entries", EveryEntry},
        {"copying", Copying},        {"focus", Focus},
        {"list", OpenList},          {"link", LinkPointer},
        {"failing", FailingHandler}, {"class", WindowClass},
        {"centred", CodeCentred},    {"scale", Rescaling},
        {"labels", LabelWidths},
    };
    for (const auto &group : groups) {
        bool wanted = argc < 2;
        for (int i = 1; i < argc; ++i)
            wanted = wanted || std::string(argv[i]) == group.name;
        if (wanted)
            group.run();
    }
    return Failures() ? 1 : 0;
}
