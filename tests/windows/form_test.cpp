// The Windows window itself, driven in-process under wine (driver.h), a group of cases a
// behaviour (groups.h): form_test [GROUP...] runs the groups named, or all of them. Here, the
// form's own: its window class and a failing handler's message box.

#include "driver.h"
#include "groups.h"
#include "platform/win32/form.h"
#include "platform/win32/text.h"

#include <cwchar>
#include <stdexcept>
#include <string>

namespace formtest {
namespace {

BOOL CALLBACK MessageBoxOf(HWND window, LPARAM found)
{
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wstring(name) != L"#32770" || !IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND *>(found) = window;
    return FALSE;
}

} // namespace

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

} // namespace formtest

using namespace formtest;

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
