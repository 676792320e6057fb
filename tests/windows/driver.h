// Drives the Windows window in-process under wine: the main thread runs the program's own message
// loop, a case runs on a thread of its own and posts a person's keys and clicks to the real
// controls, then reads what they did. Needs a display (xvfb_run.sh).
#pragma once

#include "main/form1.h"
#include "platform/combobox.h"
#include "platform/control.h"

#include <functional>
#include <optional>
#include <string>
#include <windows.h>

namespace formtest {

// Prints the check's outcome; a failed one makes the run fail.
void Check(bool passed, const std::string &what);
int Failures();

HWND HandleOf(const platform::TControl *control);

// The code the window must show for a picture and a sound position (−1: none chosen).
std::string ExpectedCode(int picture, int sound);

class Driver {
public:
    Driver(TForm1 &form, HWND helper, DWORD mainThread);
    ~Driver();
    Driver(const Driver &) = delete;
    Driver &operator=(const Driver &) = delete;

    TForm1 &form;

    // Waits until the main thread has handled everything posted so far.
    void Settle();
    // Runs work on the main thread, after everything posted so far.
    void OnMain(const std::function<void()> &work);
    HWND Focused() const;
    // A key as the system posts it, to the window with the focus.
    void Key(WORD key, int times = 1);
    void Type(const std::wstring &text);
    void FocusOn(const platform::TControl *control);
    void Click(HWND window, POINT at);
    void ClickMiddle(HWND window);
    HWND List(const platform::TComboBox *selector) const;
    bool Dropped(const platform::TComboBox *selector) const;
    // Opens the list with F4 and clicks the entry, scrolled into view.
    void ChooseWithMouse(const platform::TComboBox *selector, int entry);
    // The field's button pressed with the mouse, then released.
    void PressButton(const platform::TComboBox *selector);
    // The pointer moved over the entry of the open list, scrolled into view.
    void Hover(const platform::TComboBox *selector, int entry);
    // What the clipboard holds as UTF-16, every byte of it, or nothing.
    std::optional<std::string> Clipboard() const;
    void PutOnClipboard(const std::wstring &text);

private:
    HWND helper;
    DWORD mainThread;
    HANDLE drained;
};

// A text's bytes on the clipboard: UTF-16 and one terminating NUL, nothing more.
std::string ClipboardBytes(const std::string &text);
// Bytes as text, the unprintable ones escaped.
std::string Printable(const std::optional<std::string> &bytes);

// Runs one case on a fresh window, which the case's end closes.
void OnFreshWindow(const std::string &name, const std::function<void(Driver &)> &body);

// What the window shows after a case: the code, each selector's position and text, Play.
struct State {
    int picture = -1, sound = -1;
    std::string code = "(00000)";
};
void CheckState(Driver &d, const std::string &name, const State &want);

// Steps, comma-separated: "p"/"s" for the picture or sound selector, then "down N", "up",
// "open" (F4), "return", "escape", "click N" (entry N of its open list), "type TEXT".
void Perform(Driver &d, const std::string &steps);

// The steps of the selector's change contract (selector_changes.h) in one selector: "open" (F4),
// "press" (its button), "down", "up", "return", "escape" (in the open list), "click N",
// "hover N", "field down", "type".
void PerformOnSelector(Driver &d, platform::TComboBox *selector, const std::string &steps);

} // namespace formtest
