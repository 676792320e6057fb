// Start-up probes for Windows: the program exactly as app/main.cpp starts it, and a bare Win32
// window of the same size and style (with PROBE_TEXT: and one caption; with PROBE_CONTROLS: and
// the program's kinds of control too), each reporting the moment its window was first painted
// and its peak memory once the window is idle, and when main() began, which leaves wine's own start
// out: "<Unix time in ns at first paint> <peak KiB> <Unix time in ns at main()>".

#include <cstdio>
// clang-format off
#include <windows.h>
#include <psapi.h> // after windows.h, which it needs
// clang-format on

#ifdef PROBE_PROGRAM
#include "main/form1.h"
#include "platform/application.h"
#endif

namespace {

HWND painted = nullptr;
long long mainAt = 0, paintedAt = 0;

long long UnixNanoseconds()
{
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    const long long ticks =
        (static_cast<long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime; // 100 ns, 1601
    return (ticks - 116444736000000000LL) * 100;
}

void CALLBACK Report(HWND, UINT, UINT_PTR, DWORD)
{
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    std::printf("%lld %llu %lld\n", paintedAt,
                static_cast<unsigned long long>(memory.PeakWorkingSetSize / 1024), mainAt);
    std::fflush(stdout);
    DestroyWindow(painted);
}

// The first WM_PAINT of a visible top-level window is the first paint.
void Seen(HWND window, UINT message)
{
    if (!painted && message == WM_PAINT && !GetParent(window) && IsWindowVisible(window)) {
        paintedAt = UnixNanoseconds();
        painted = window;
        SetTimer(nullptr, 0, 500, Report); // let it settle, then report as an idle window
    }
}

// Each message the thread takes from its queue, and each one sent to it (UpdateWindow sends
// the first WM_PAINT).
LRESULT CALLBACK Taken(int code, WPARAM wParam, LPARAM lParam)
{
    if (code >= 0) {
        const auto *message = reinterpret_cast<const MSG *>(lParam);
        Seen(message->hwnd, message->message);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
LRESULT CALLBACK Sent(int code, WPARAM wParam, LPARAM lParam)
{
    if (code >= 0) {
        const auto *message = reinterpret_cast<const CWPSTRUCT *>(lParam);
        Seen(message->hwnd, message->message);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

#ifndef PROBE_PROGRAM
LRESULT CALLBACK BareProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
#if defined(PROBE_TEXT) || defined(PROBE_CONTROLS)
    // The same bare window with one caption in the layout's font: what drawing any text costs.
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        const HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                       DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Sans Serif");
        const HGDIOBJ old = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        TextOutW(dc, 6, 16, L"Picture:", 8);
        SelectObject(dc, old);
        DeleteObject(font);
        EndPaint(window, &paint);
        return 0;
    }
#endif
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
#endif

} // namespace

int main(int argc, char *argv[])
{
    mainAt = UnixNanoseconds();
    SetWindowsHookExW(WH_GETMESSAGE, Taken, nullptr, GetCurrentThreadId());
    SetWindowsHookExW(WH_CALLWNDPROC, Sent, nullptr, GetCurrentThreadId());
#ifdef PROBE_PROGRAM
    platform::TApplication Application(argc, argv);
    Application.Initialize();
    Application.CreateForm(Form1);
    return Application.Run();
#else
    (void)argc;
    (void)argv;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = BareProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"Bare";
    RegisterClassExW(&windowClass);
    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame{0, 0, 405, 145};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    const HWND window =
        CreateWindowExW(0, L"Bare", L"Bare", style, 275, 215, frame.right - frame.left,
                        frame.bottom - frame.top, nullptr, nullptr, windowClass.hInstance, nullptr);
#ifdef PROBE_CONTROLS
    // The program's kinds of control, made the plain way: two drop-down selectors, the field and
    // the Play button, in the layout's font and places.
    const HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   DEFAULT_PITCH, L"MS Sans Serif");
    const struct {
        const wchar_t *windowClass, *text;
        DWORD style, extendedStyle;
        int left, top, width, height;
    } controls[] = {
        {L"COMBOBOX", L"", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 0, 47, 13, 145, 21 + 8 * 13 + 2},
        {L"COMBOBOX", L"", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 0, 47, 37, 145, 21 + 8 * 13 + 2},
        {L"EDIT", L"", ES_CENTER | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, 83, 69, 108, 35},
        {L"BUTTON", L"Play", BS_PUSHBUTTON | WS_TABSTOP, 0, 195, 39, 49, 17},
    };
    for (const auto &control : controls) {
        const HWND child = CreateWindowExW(control.extendedStyle, control.windowClass, control.text,
                                           control.style | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                                           control.left, control.top, control.width, control.height,
                                           window, nullptr, windowClass.hInstance, nullptr);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
#endif
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
#endif
}
