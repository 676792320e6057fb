// The hints: one tooltip for the window, made when the pointer first comes over it.

#include "platform/win32/form.h"
#include "platform/win32/lazy.h"

#include <commctrl.h>

namespace platform {

void TForm::Peer::AddHint(HWND control, std::wstring text)
{
    if (!toolTips) {
        hints.emplace_back(control, std::move(text));
        return;
    }
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = handle;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text.data();
    SendMessageW(toolTips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void TForm::Peer::CreateToolTips()
{
    // Hints show only under the pointer, so the common controls are loaded when it first comes
    // over the window, not before the window has been painted.
    toolTipsTried = true;
    static const auto initialize =
        Lazy<decltype(InitCommonControlsEx)>(L"comctl32.dll", "InitCommonControlsEx");
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    if (!initialize || !initialize(&controls))
        return;
    toolTips =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, handle, nullptr, Instance(), nullptr);
    if (!toolTips)
        return;
    for (auto &[control, text] : std::exchange(hints, {}))
        AddHint(control, std::move(text));
}

} // namespace platform
