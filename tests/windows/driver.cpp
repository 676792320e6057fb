/*
 * Works a real Win32 window from a second thread while the main thread runs the program's own
 * message loop. OnFreshWindow() sets up the application, a helper window and the case's thread;
 * the case then acts through Driver, and Perform() and PerformOnSelector() turn lists of steps
 * into Driver calls. Input is posted to the window, and Settle() waits until the main thread has
 * worked it off, so results are to be read after it. What must run on the main thread goes through
 * OnMain(). Failed checks add to one counter, and a standard exception ends the case as a failed
 * check.
 */
#include "driver.h"

#include "checkdigits.h"
#include "code/composer.h"
#include "code/tables.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/lmdedit.h"
#include "platform/win32/control.h"
#include "platform/win32/form.h"
#include "platform/win32/text.h"

#include <cstdio>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace formtest {
namespace {

// A plain int: OnFreshWindow() waits for the case's thread before it returns, so the failures
// counted there are complete when the main thread reads them afterwards.
int failures = 0;

// The main thread's helper window: a message posted to it comes out of the queue after all the
// input posted before it, and a function sent to it runs on the main thread.
constexpr UINT Drained = WM_APP, RunHere = WM_APP + 1;

// Runs on the main thread, which made the helper window. For Drained, wParam is the number of
// rounds left and lParam the event to set; for RunHere, lParam points to the function to call.
LRESULT CALLBACK HelperProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Settle() starts with 2, so the message passes through the queue with 2, 1 and 0, and the
    // event is set on the third pass.
    if (message == Drained) {
        // Twice more, for what the first input's handling posted in its turn (WM_CHAR).
        if (wParam > 0)
            PostMessageW(window, Drained, wParam - 1, lParam);
        else
            SetEvent(reinterpret_cast<HANDLE>(lParam));
        return 0;
    }
    // The function still exists here, because SendMessageW keeps its caller waiting until this
    // returns.
    if (message == RunHere) {
        (*reinterpret_cast<const std::function<void()> *>(lParam))();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// What the case's thread is given. It lives on the stack of OnFreshWindow(), and body is a
// reference, so both must outlast the thread.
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
        // An exception, such as the timeout in Settle(), skips the rest of this case but lets the
        // next ones run.
        Check(false, run.name + ": " + error.what());
    }
    // Sent after a failure too: without it application.Run() would not return, and OnFreshWindow()
    // would hang.
    PostMessageW(run.driver.form.Native().Handle(), WM_CLOSE, 0, 0);
    return 0;
}

} // namespace

// A failure is counted and the case goes on. The flush gets the line out even if the program
// crashes or hangs right after it.
void Check(bool passed, const std::string &what)
{
    std::printf("%s: %s\n", passed ? "ok" : "FAIL", what.c_str());
    std::fflush(stdout);
    if (!passed)
        ++failures;
}

int Failures()
{
    return failures;
}

HWND HandleOf(const platform::TControl *control)
{
    return platform::PeerOf<platform::WindowedPeer>(*control).Handle();
}

// A negative position stands for no choice and takes the starting code; others index the tables
// directly, so they must be within them. For the codes "44" and "4" the digits are "4404", their
// sum is 12, and the result is "(4404C)".
std::string ExpectedCode(int picture, int sound)
{
    const std::string_view pictureCode =
        picture < 0 ? code::StartingPictureCode : code::PictureTable()[picture].Code;
    const std::string digits = std::string(pictureCode) + "0" +
                               (sound < 0 ? std::string(code::StartingSoundCode)
                                          : std::string(code::SoundTable()[sound].Code));
    return "(" + digits + checkdigits::Character(checkdigits::Sum(digits)) + ")";
}

// The event resets itself when a wait succeeds and starts unset, so one Settle() cannot use up the
// signal of an earlier one.
Driver::Driver(TForm1 &form, HWND helper, DWORD mainThread)
    : form(form)
    , helper(helper)
    , mainThread(mainThread)
    , drained(CreateEventW(nullptr, FALSE, FALSE, nullptr))
{
}

Driver::~Driver()
{
    CloseHandle(drained);
}

// Call it from the case's thread only: on the main thread it would wait for messages that the same
// thread has to handle, until the time runs out after 10 seconds.
void Driver::Settle()
{
    PostMessageW(helper, Drained, 2, reinterpret_cast<LPARAM>(drained));
    if (WaitForSingleObject(drained, 10000) != WAIT_OBJECT_0)
        throw std::runtime_error("the window's thread did not come back");
}

void Driver::OnMain(const std::function<void()> &work)
{
    // A sent message overtakes posted ones, so without this the work would run before input that
    // was posted earlier.
    Settle();
    // Returns when the work is done, which lets callers capture locals by reference. Messages that
    // the work itself posts may still be waiting then.
    SendMessageW(helper, RunHere, 0, reinterpret_cast<LPARAM>(&work));
}

// GetFocus() would answer for the calling thread, so the main thread is asked by its id. The
// result is null when no window of that thread has the focus.
HWND Driver::Focused() const
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(mainThread, &info);
    return info.hwndFocus;
}

void Driver::Key(WORD key, int times)
{
    for (int i = 0; i < times; ++i) {
        // Looked up for each press, since the one before may have moved the focus; the release
        // goes to the same window as its press.
        const HWND target = Focused();
        PostMessageW(target, WM_KEYDOWN, key, 1);
        // The low 1 is the repeat count; bits 30 and 31 say that the key was down and is now
        // released.
        PostMessageW(target, WM_KEYUP, key, 1 | (3u << 30));
        Settle();
    }
}

void Driver::Type(const std::wstring &text)
{
    for (wchar_t c : text) {
        // The character is posted without key messages, so it needs no key on the current keyboard
        // layout.
        PostMessageW(Focused(), WM_CHAR, c, 1);
        Settle();
    }
}

void Driver::FocusOn(const platform::TControl *control)
{
    const HWND window = HandleOf(control);
    // SetFocus() works on windows of the calling thread, hence the main thread.
    OnMain([window] { SetFocus(window); });
}

// at is in the window's client coordinates.
void Driver::Click(HWND window, POINT at)
{
    const LPARAM where = MAKELPARAM(at.x, at.y);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, where);
    PostMessageW(window, WM_LBUTTONUP, 0, where);
    Settle();
}

void Driver::ClickMiddle(HWND window)
{
    RECT box{};
    GetClientRect(window, &box);
    // A client area starts at 0,0, so half its right and bottom edges is the middle.
    Click(window, {box.right / 2, box.bottom / 2});
}

// The drop-down list is a window of its own and not a child of the selector, so the system is
// asked for its handle.
HWND Driver::List(const platform::TComboBox *selector) const
{
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(HandleOf(selector), &info);
    return info.hwndList;
}

bool Driver::Dropped(const platform::TComboBox *selector) const
{
    return SendMessageW(HandleOf(selector), CB_GETDROPPEDSTATE, 0, 0) != 0;
}

void Driver::ChooseWithMouse(const platform::TComboBox *selector, int entry)
{
    FocusOn(selector);
    // F4 opens and closes the list by turns, so it is pressed only when the list is closed.
    if (!Dropped(selector))
        Key(VK_F4);
    const HWND list = List(selector);
    // Scrolls the entry into view before its rectangle is asked for, because the rectangle depends
    // on the scroll position and the click must land in the visible part.
    SendMessageW(list, LB_SETTOPINDEX, entry, 0);
    RECT item{};
    SendMessageW(list, LB_GETITEMRECT, entry, reinterpret_cast<LPARAM>(&item));
    Click(list, {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
}

void Driver::PressButton(const platform::TComboBox *selector)
{
    const HWND field = HandleOf(selector);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(field, &info);
    const LPARAM at = MAKELPARAM((info.rcButton.left + info.rcButton.right) / 2,
                                 (info.rcButton.top + info.rcButton.bottom) / 2);
    PostMessageW(field, WM_LBUTTONDOWN, MK_LBUTTON, at);
    // Unlike in Click(), the press is worked off before the release is posted, so the list has
    // reacted to the press by then.
    Settle();
    PostMessageW(field, WM_LBUTTONUP, 0, at);
    Settle();
}

// Moves the mouse with no button held, so nothing is chosen. The list is not opened here.
void Driver::Hover(const platform::TComboBox *selector, int entry)
{
    const HWND list = List(selector);
    SendMessageW(list, LB_SETTOPINDEX, entry, 0);
    RECT item{};
    SendMessageW(list, LB_GETITEMRECT, entry, reinterpret_cast<LPARAM>(&item));
    PostMessageW(list, WM_MOUSEMOVE, 0,
                 MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2));
    Settle();
}

// Gives the raw bytes of the memory block, closing zero included. No value means that the
// clipboard could not be opened or held no Unicode text.
std::optional<std::string> Driver::Clipboard() const
{
    std::optional<std::string> bytes;
    if (!OpenClipboard(nullptr))
        return bytes;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        const char *at = static_cast<const char *>(GlobalLock(data));
        // Copied before the clipboard is closed; the block belongs to the clipboard, so it is
        // unlocked but not freed.
        if (at)
            bytes.emplace(at, GlobalSize(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return bytes;
}

void Driver::PutOnClipboard(const std::wstring &text)
{
    OnMain([&text] {
        // Room for the closing zero as well: "none" takes (4 + 1) * 2 = 10 bytes.
        const std::size_t size = (text.size() + 1) * sizeof(wchar_t);
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
        std::memcpy(GlobalLock(memory), text.c_str(), size);
        GlobalUnlock(memory);
        OpenClipboard(nullptr);
        EmptyClipboard();
        // From here the system owns the memory, so it is not freed.
        SetClipboardData(CF_UNICODETEXT, memory);
        CloseClipboard();
    });
}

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
    // UTF-16 text shows its zero bytes: "n" comes out as n\x00. The two halves of a byte are
    // written apart to keep a leading zero.
    for (unsigned char c : *bytes)
        if (c >= 0x20 && c < 0x7f)
            out << c;
        else
            out << "\\x" << std::hex << (c >> 4) << (c & 15) << std::dec;
    return out.str();
}

// Runs one case on a fresh window: the main thread runs the program's loop, the case runs on a
// thread of its own and closes the window when done.
void OnFreshWindow(const std::string &name, const std::function<void(Driver &)> &body)
{
    // Registered once for the whole program, since a second registration under the same name would
    // fail.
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
    // A message-only window, made on this thread so that HelperProc runs here.
    const HWND helper = CreateWindowW(L"FormTestHelper", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    // The Driver is built in place; a copy would close the same event a second time.
    Work work{{*Form1, helper, GetCurrentThreadId()}, body, name};
    const HANDLE thread = CreateThread(nullptr, 0, RunCase, &work, 0, nullptr);
    application.Run();
    // The thread uses work, the form and the helper window, so it must have ended before any of
    // them goes.
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    DestroyWindow(helper);
}

void CheckState(Driver &d, const std::string &name, const State &want)
{
    TForm1 &w = d.form;
    const std::string code = w.edit1->Text();
    Check(code == want.code, name + ": the code is " + code + ", expected " + want.code);
    const int picture = w.ComboBox1->ItemIndex(), sound = w.ComboBox2->ItemIndex();
    Check(picture == want.picture && sound == want.sound,
          name + ": at " + std::to_string(picture) + ", " + std::to_string(sound) + ", expected " +
              std::to_string(want.picture) + ", " + std::to_string(want.sound));
    // With no entry expected there is no row of the table to compare the text with.
    if (want.picture >= 0)
        Check(w.ComboBox1->Text() == code::PictureTable()[want.picture].Text,
              name + ": the picture selector shows \"" + w.ComboBox1->Text() + "\"");
    if (want.sound >= 0)
        Check(w.ComboBox2->Text() == code::SoundTable()[want.sound].Text,
              name + ": the sound selector shows \"" + w.ComboBox2->Text() + "\"");
    // The system's state and the component's own must both agree with the table.
    const bool play = IsWindowEnabled(HandleOf(w.Button1)) != FALSE;
    Check(play == code::HasClip(want.sound) && play == w.Button1->Enabled(),
          name + ": Play is " + (play ? "enabled" : "disabled"));
    Check(!d.Dropped(w.ComboBox1) && !d.Dropped(w.ComboBox2), name + ": no list left open");
}

// Steps are separated by commas and hold a selector, an action and perhaps an argument, as in "p
// down 6,s down 5". Any selector other than p means the sound, down takes a count, and the text
// for type ends at the first space.
void Perform(Driver &d, const std::string &steps)
{
    std::istringstream list(steps);
    std::string step;
    while (std::getline(list, step, ',')) {
        std::istringstream words(step);
        std::string which, action, argument;
        words >> which >> action >> argument;
        platform::TComboBox *selector = which == "p" ? d.form.ComboBox1 : d.form.ComboBox2;
        // A combo box hands the focus to its edit, a child window, so either one counts as
        // focused. The focus is set only when it is elsewhere, so successive steps on one selector
        // go on undisturbed.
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

// Like Perform(), but for one given selector and strict about whether its list is open. A step
// starts right after the comma, because a leading space would leave the action empty.
void PerformOnSelector(Driver &d, platform::TComboBox *selector, const std::string &steps)
{
    std::istringstream list(steps);
    std::string step;
    while (std::getline(list, step, ',')) {
        const std::size_t space = step.find(' ');
        // "click 3" gives the action "click" and the entry 3; a step without a space is taken
        // whole. "field down" gives "field", so it escapes the open-list rule and is matched by
        // the whole step below.
        const std::string action = step.substr(0, space);
        const bool onEntry = action == "click" || action == "hover";
        const int entry = onEntry ? std::stoi(step.substr(space + 1)) : 0;
        if (d.Focused() != GetWindow(HandleOf(selector), GW_CHILD))
            d.FocusOn(selector);
        // The arrows, Return and Escape are meant for the open list.
        const bool inList =
            action == "down" || action == "up" || action == "return" || action == "escape";
        if (inList && !d.Dropped(selector))
            throw std::runtime_error("\"" + step + "\" with the list closed");
        if (action == "open")
            d.Key(VK_F4);
        else if (action == "press")
            d.PressButton(selector);
        else if (action == "down" || step == "field down")
            d.Key(VK_DOWN);
        else if (action == "up")
            d.Key(VK_UP);
        else if (action == "return")
            d.Key(VK_RETURN);
        else if (action == "escape")
            d.Key(VK_ESCAPE);
        else if (action == "click")
            d.ChooseWithMouse(selector, entry);
        else if (action == "hover") {
            d.Hover(selector, entry);
            // Only the highlight moves.
            const auto at = SendMessageW(d.List(selector), LB_GETCARETINDEX, 0, 0);
            if (at != entry)
                throw std::runtime_error("the highlight is on " + std::to_string(at) + " after \"" +
                                         step + "\"");
        } else if (action == "type")
            d.Type(L"x");
        else
            throw std::runtime_error("no step \"" + step + "\"");
        if (step == "field down" && d.Dropped(selector))
            throw std::runtime_error("Down in the field opened the list");
    }
}

} // namespace formtest
