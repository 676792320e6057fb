// The Windows window itself, driven in-process under wine: a second thread posts a person's
// keys and clicks to the real controls, through the program's own message loop, and reads what
// they did: the code, each selector's entry and position, Play, the clipboard's exact bytes, the
// focus, the caret's blink time, the open list, the link's pointer and the message box of a
// failing handler. Each case starts from a fresh window. Needs a display (xvfb_run.sh).

#include "checkdigits.h"
#include "code/composer.h"
#include "code/tables.h"
#include "main/form1.h"
#include "platform/application.h"
#include "platform/bitbtn.h"
#include "platform/button.h"
#include "platform/caret.h"
#include "platform/combobox.h"
#include "platform/lmdedit.h"
#include "platform/lmdsimplelabel.h"
#include "platform/win32/control.h"
#include "platform/win32/form.h"
#include "platform/win32/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

int failures = 0;

void Check(bool passed, const std::string &what)
{
    std::printf("%s: %s\n", passed ? "ok" : "FAIL", what.c_str());
    std::fflush(stdout);
    if (!passed)
        ++failures;
}

HWND HandleOf(const platform::TControl *control)
{
    return platform::PeerOf<platform::WindowedPeer>(*control).Handle();
}

std::string ExpectedCode(int picture, int sound)
{
    const std::string_view pictureCode =
        picture < 0 ? code::StartingPictureCode : code::PictureTable()[picture].Code;
    const std::string digits = std::string(pictureCode) + "0" +
                               (sound < 0 ? std::string(code::StartingSoundCode)
                                          : std::string(code::SoundTable()[sound].Code));
    return "(" + digits + checkdigits::Character(checkdigits::Sum(digits)) + ")";
}

// The main thread's helper window: a message posted to it comes out of the queue after all the
// input posted before it, and a function sent to it runs on the main thread.
constexpr UINT Drained = WM_APP, RunHere = WM_APP + 1;

LRESULT CALLBACK HelperProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == Drained) {
        // Twice more, for what the first input's handling posted in its turn (WM_CHAR).
        if (wParam > 0)
            PostMessageW(window, Drained, wParam - 1, lParam);
        else
            SetEvent(reinterpret_cast<HANDLE>(lParam));
        return 0;
    }
    if (message == RunHere) {
        (*reinterpret_cast<const std::function<void()> *>(lParam))();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Drives the window from the test's thread.
class Driver {
public:
    Driver(TForm1 &form, HWND helper, DWORD mainThread)
        : form(form)
        , helper(helper)
        , mainThread(mainThread)
        , drained(CreateEventW(nullptr, FALSE, FALSE, nullptr))
    {
    }
    ~Driver() { CloseHandle(drained); }
    Driver(const Driver &) = delete;
    Driver &operator=(const Driver &) = delete;

    TForm1 &form;

    // Waits until the main thread has handled everything posted so far.
    void Settle()
    {
        PostMessageW(helper, Drained, 2, reinterpret_cast<LPARAM>(drained));
        if (WaitForSingleObject(drained, 10000) != WAIT_OBJECT_0)
            throw std::runtime_error("the window's thread did not come back");
    }
    void OnMain(const std::function<void()> &work)
    {
        Settle();
        SendMessageW(helper, RunHere, 0, reinterpret_cast<LPARAM>(&work));
    }
    HWND Focused() const
    {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(mainThread, &info);
        return info.hwndFocus;
    }
    // A key as the system posts it, to the window with the focus.
    void Key(WORD key, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            const HWND target = Focused();
            PostMessageW(target, WM_KEYDOWN, key, 1);
            PostMessageW(target, WM_KEYUP, key, 1 | (3u << 30));
            Settle();
        }
    }
    void Type(const std::wstring &text)
    {
        for (wchar_t c : text) {
            PostMessageW(Focused(), WM_CHAR, c, 1);
            Settle();
        }
    }
    void FocusOn(const platform::TControl *control)
    {
        const HWND window = HandleOf(control);
        OnMain([window] { SetFocus(window); });
    }
    void Click(HWND window, POINT at)
    {
        const LPARAM where = MAKELPARAM(at.x, at.y);
        PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, where);
        PostMessageW(window, WM_LBUTTONUP, 0, where);
        Settle();
    }
    void ClickMiddle(HWND window)
    {
        RECT box{};
        GetClientRect(window, &box);
        Click(window, {box.right / 2, box.bottom / 2});
    }
    HWND List(const platform::TComboBox *selector) const
    {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        GetComboBoxInfo(HandleOf(selector), &info);
        return info.hwndList;
    }
    bool Dropped(const platform::TComboBox *selector) const
    {
        return SendMessageW(HandleOf(selector), CB_GETDROPPEDSTATE, 0, 0) != 0;
    }
    // Opens the list with F4 and clicks the entry, scrolled into view.
    void ChooseWithMouse(const platform::TComboBox *selector, int entry)
    {
        FocusOn(selector);
        if (!Dropped(selector))
            Key(VK_F4);
        const HWND list = List(selector);
        SendMessageW(list, LB_SETTOPINDEX, entry, 0);
        RECT item{};
        SendMessageW(list, LB_GETITEMRECT, entry, reinterpret_cast<LPARAM>(&item));
        Click(list, {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    }
    // What the clipboard holds as UTF-16, every byte of it, or nothing.
    std::optional<std::string> Clipboard() const
    {
        std::optional<std::string> bytes;
        if (!OpenClipboard(nullptr))
            return bytes;
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            const char *at = static_cast<const char *>(GlobalLock(data));
            if (at)
                bytes.emplace(at, GlobalSize(data));
            GlobalUnlock(data);
        }
        CloseClipboard();
        return bytes;
    }
    void PutOnClipboard(const std::wstring &text)
    {
        OnMain([&text] {
            const std::size_t size = (text.size() + 1) * sizeof(wchar_t);
            HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
            std::memcpy(GlobalLock(memory), text.c_str(), size);
            GlobalUnlock(memory);
            OpenClipboard(nullptr);
            EmptyClipboard();
            SetClipboardData(CF_UNICODETEXT, memory);
            CloseClipboard();
        });
    }

private:
    HWND helper;
    DWORD mainThread;
    HANDLE drained;
};

// A text's bytes on the clipboard: UTF-16 and one terminating NUL, nothing more.
std::string ClipboardBytes(const std::string &text)
{
    const std::wstring wide = platform::Wide(text);
    return std::string(reinterpret_cast<const char *>(wide.c_str()),
                       (wide.size() + 1) * sizeof(wchar_t));
}

std::string Printable(const std::optional<std::string> &bytes)
{
    if (!bytes)
        return "nothing";
    std::ostringstream out;
    for (unsigned char c : *bytes)
        if (c >= 0x20 && c < 0x7f)
            out << c;
        else
            out << "\\x" << std::hex << (c >> 4) << (c & 15) << std::dec;
    return out.str();
}

struct Work {
    Driver driver;
    const std::function<void(Driver &)> &body;
    std::string name;
};

DWORD WINAPI RunCase(void *argument)
{
    auto &run = *static_cast<Work *>(argument);
    try {
        run.body(run.driver);
    } catch (const std::exception &error) {
        Check(false, run.name + ": " + error.what());
    }
    PostMessageW(run.driver.form.Native().Handle(), WM_CLOSE, 0, 0);
    return 0;
}

// Runs one case on a fresh window: the main thread runs the program's loop, the case runs on a
// thread of its own and closes the window when done.
void OnFreshWindow(const std::string &name, const std::function<void(Driver &)> &body)
{
    static const ATOM helperClass = [] {
        WNDCLASSW kind{};
        kind.lpfnWndProc = HelperProc;
        kind.hInstance = GetModuleHandleW(nullptr);
        kind.lpszClassName = L"FormTestHelper";
        return RegisterClassW(&kind);
    }();
    (void)helperClass;
    int argc = 1;
    char program[] = "form_test";
    char *argv[] = {program, nullptr};
    platform::TApplication application(argc, argv);
    application.Initialize();
    application.CreateForm(Form1);
    const HWND helper = CreateWindowW(L"FormTestHelper", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    Work work{{*Form1, helper, GetCurrentThreadId()}, body, name};
    const HANDLE thread = CreateThread(nullptr, 0, RunCase, &work, 0, nullptr);
    application.Run();
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    DestroyWindow(helper);
}

// What the window shows after a case: the code, each selector's position and text, Play.
struct State {
    int picture = -1, sound = -1;
    std::string code = "(00000)";
};

void CheckState(Driver &d, const std::string &name, const State &want)
{
    TForm1 &w = d.form;
    const std::string code = w.edit1->Text();
    Check(code == want.code, name + ": the code is " + code + ", expected " + want.code);
    const int picture = w.ComboBox1->ItemIndex(), sound = w.ComboBox2->ItemIndex();
    Check(picture == want.picture && sound == want.sound,
          name + ": at " + std::to_string(picture) + ", " + std::to_string(sound) + ", expected " +
              std::to_string(want.picture) + ", " + std::to_string(want.sound));
    if (want.picture >= 0)
        Check(w.ComboBox1->Text() == code::PictureTable()[want.picture].Text,
              name + ": the picture selector shows \"" + w.ComboBox1->Text() + "\"");
    if (want.sound >= 0)
        Check(w.ComboBox2->Text() == code::SoundTable()[want.sound].Text,
              name + ": the sound selector shows \"" + w.ComboBox2->Text() + "\"");
    const bool play = IsWindowEnabled(HandleOf(w.Button1)) != FALSE;
    Check(play == code::HasClip(want.sound) && play == w.Button1->Enabled(),
          name + ": Play is " + (play ? "enabled" : "disabled"));
    Check(!d.Dropped(w.ComboBox1) && !d.Dropped(w.ComboBox2), name + ": no list left open");
}

// Steps, comma-separated: "p"/"s" for the picture or sound selector, then "down N", "up",
// "open" (F4), "return", "escape", "click N" (entry N of its open list), "type TEXT".
void Perform(Driver &d, const std::string &steps)
{
    std::istringstream list(steps);
    std::string step;
    while (std::getline(list, step, ',')) {
        std::istringstream words(step);
        std::string which, action, argument;
        words >> which >> action >> argument;
        platform::TComboBox *selector = which == "p" ? d.form.ComboBox1 : d.form.ComboBox2;
        if (d.Focused() != GetWindow(HandleOf(selector), GW_CHILD) &&
            d.Focused() != HandleOf(selector))
            d.FocusOn(selector);
        if (action == "down")
            d.Key(VK_DOWN, argument.empty() ? 1 : std::stoi(argument));
        else if (action == "up")
            d.Key(VK_UP);
        else if (action == "open")
            d.Key(VK_F4);
        else if (action == "return")
            d.Key(VK_RETURN);
        else if (action == "escape")
            d.Key(VK_ESCAPE);
        else if (action == "click")
            d.ChooseWithMouse(selector, std::stoi(argument));
        else if (action == "type")
            d.Type(platform::Wide(argument));
        else
            throw std::runtime_error("no step \"" + step + "\"");
    }
}

void Choosing()
{
    const struct {
        const char *name, *given, *steps;
        int changes; // at least, of the sound selector during the steps
        State want;
    } cases[] = {
        {"arrows in the fields", "", "p down 6,s down 5", 5, {5, 4, "(4404C)"}},
        {"Up in the field", "", "p down 7,p up,s down 5", 5, {5, 4, "(4404C)"}},
        {"Down past the last entry", "s down 21", "s down", 0, {-1, 20, ExpectedCode(-1, 20)}},
        {"arrows in the open list, then Return",
         "p down,s down",
         "p open,p down 5,p return,s open,s down 4,s return",
         4,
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
         1,
         {-1, 5, ExpectedCode(-1, 5)}},
        {"typing leaves no entry chosen", "p down 6,s down 5", "s type x", 1, {5, -1, "(4408)"}},
        {"typing then Down", "s down 5", "s type ab,s down", 3, {-1, 0, ExpectedCode(-1, 0)}},
    };
    for (const auto &row : cases)
        OnFreshWindow(row.name, [&row](Driver &d) {
            Perform(d, row.given);
            int changes = 0;
            d.OnMain([&] {
                platform::TNotifyEvent bound = d.form.ComboBox2->Change;
                d.form.ComboBox2->Change = [bound, &changes](platform::TObject *sender) {
                    ++changes;
                    bound(sender);
                };
            });
            Perform(d, row.steps);
            d.Settle();
            CheckState(d, row.name, row.want);
            Check(changes >= row.changes, std::string(row.name) + ": " + std::to_string(changes) +
                                              " changes of the sound, at least " +
                                              std::to_string(row.changes) + " expected");
        });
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
        {"failing", FailingHandler},
    };
    for (const auto &group : groups) {
        bool wanted = argc < 2;
        for (int i = 1; i < argc; ++i)
            wanted = wanted || std::string(argv[i]) == group.name;
        if (wanted)
            group.run();
    }
    return failures ? 1 : 0;
}
