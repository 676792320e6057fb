// The code field in the real window: every way to copy, compared byte for byte with the
// clipboard, the focus it keeps and the caret's blink time that goes with it.

#include "driver.h"
#include "groups.h"
#include "platform/bitbtn.h"
#include "platform/caret.h"
#include "platform/lmdedit.h"
#include "platform/win32/form.h"

#include <string>

namespace formtest {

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

} // namespace formtest
