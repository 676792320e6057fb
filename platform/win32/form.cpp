#include "platform/win32/form.h"

#include "platform/win32/text.h"

namespace platform {

namespace {

constexpr DWORD FormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// Until the first paint the form does not clip its children: a form that does has the system
// erase each child before the form itself is painted when it is first shown, where the whole
// window is painted anyway.
constexpr DWORD FirstStyle = FormStyle & ~static_cast<DWORD>(WS_CLIPCHILDREN);
constexpr UINT DpiChangedMessage = 0x02E0; // WM_DPICHANGED, Windows 8.1 on

// The pixels per inch of the display the window is on. GetDpiForWindow is Windows 10's (1607
// on); before it, the system's one scale.
int WindowDpi(HWND window)
{
    using GetDpiForWindowFunction = UINT WINAPI(HWND);
    static auto *const forWindow =
        reinterpret_cast<GetDpiForWindowFunction *>(reinterpret_cast<void (*)()>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (forWindow)
        if (const UINT dpi = forWindow(window); dpi > 0)
            return static_cast<int>(dpi);
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

WindowedPeer *WindowedPeerOf(const TComponent *component)
{
    const auto *control = dynamic_cast<const TControl *>(component);
    return control ? dynamic_cast<WindowedPeer *>(&control->Native()) : nullptr;
}

} // namespace

// The API's members ------------------------------------------------------------------------------

TForm::TForm()
    : TComponent(*this)
    , peer(std::make_unique<Peer>(*this))
{
}

TForm::~TForm()
{
    // The controls go while the window they live in is still there.
    components.clear();
}

void TForm::SetClassName(std::string_view name)
{
    peer->Create(name);
}

void TForm::SetName(std::string_view name)
{
    TComponent::SetName(name); // the system knows a window by its handle, not by a name
}

void TForm::SetCaption(std::string_view caption)
{
    peer->SetCaption(caption);
}

void TForm::SetClientSize(int width, int height)
{
    peer->SetClientSize(width, height);
}

void TForm::SetLeft(int left)
{
    peer->SetLeft(left);
}

void TForm::SetTop(int top)
{
    peer->SetTop(top);
}

void TForm::SetFont(const TFontSpec &font)
{
    peer->SetFont(font);
}

void TForm::SetIconFiles(std::initializer_list<std::string_view>)
{
    peer->SetIconFiles();
}

void TForm::SetActiveControl(std::string_view name)
{
    peer->SetActiveControl(name);
}

void TForm::SetTabOrder(std::initializer_list<TControl *> controls)
{
    peer->SetTabOrder(controls);
}

void TForm::Show()
{
    peer->Show();
}

void TForm::Loaded()
{
    peer->Place();
    for (const auto &component : components)
        component->Loaded();
}

// The window -------------------------------------------------------------------------------------

TForm::Peer::Peer(TForm &form)
    : api(form)
{
}

void TForm::Peer::Create(std::string_view className)
{
    if (handle)
        return; // a window's class is fixed once it is made
    // One window class a form class, registered with its first window.
    const std::wstring name = Wide(className);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (!GetClassInfoExW(Instance(), name.c_str(), &windowClass)) {
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = Instance();
        windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = name.c_str();
        RegisterClassExW(&windowClass);
    }
    handle = CreateWindowExW(0, name.c_str(), L"", FirstStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, Instance(), this);
    if (handle)
        dpi = WindowDpi(handle);
}

TForm::Peer::~Peer()
{
    if (handle)
        DestroyWindow(handle);
    for (HICON icon : icons)
        if (icon)
            DestroyIcon(icon);
}

void TForm::Peer::SetCaption(std::string_view caption)
{
    SetWindowTextW(handle, Wide(caption).c_str());
}

void TForm::Peer::SetFont(const TFontSpec &spec)
{
    fontSpec = spec;
    font.reset(CreateDesignFont(spec, dpi));
}

void TForm::Peer::SetClientSize(int width, int height)
{
    clientWidth = width;
    clientHeight = height;
}

void TForm::Peer::SetIconFiles()
{
    // The title bar's icon is not part of the window's first paint.
    iconsWanted = true;
    if (firstPaintDone)
        SetIcons();
}

void TForm::Peer::SetIcons()
{
    // The same pictures are the executable's main icon, its first icon resource.
    for (int i = 0; i < 2; ++i) {
        if (icons[i])
            continue;
        const int size = GetSystemMetrics(i == 0 ? SM_CXICON : SM_CXSMICON);
        icons[i] = static_cast<HICON>(
            LoadImageW(Instance(), MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0));
        SendMessageW(handle, WM_SETICON, i == 0 ? ICON_BIG : ICON_SMALL,
                     reinterpret_cast<LPARAM>(icons[i]));
    }
}

void TForm::Peer::SetTabOrder(std::initializer_list<TControl *> controls)
{
    // Windows made in that order are in it already: each is moved only when it is elsewhere.
    HWND after = HWND_TOP;
    for (TControl *control : controls) {
        const WindowedPeer *windowed = WindowedPeerOf(control);
        if (!windowed)
            continue;
        const HWND window = windowed->Handle();
        const HWND above = after == HWND_TOP ? nullptr : after;
        if (GetWindow(window, GW_HWNDPREV) != above)
            SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = window;
    }
}

RECT TForm::Peer::Frame() const
{
    RECT frame{0, 0, Scaled(clientWidth), Scaled(clientHeight)};
    using AdjustForDpiFunction = BOOL WINAPI(RECT *, DWORD, BOOL, DWORD, UINT);
    static auto *const adjustForDpi =
        reinterpret_cast<AdjustForDpiFunction *>(reinterpret_cast<void (*)()>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    // The client area at the form's scale, the frame around it at the one the system draws it
    // at for this window.
    if (!adjustForDpi ||
        !adjustForDpi(&frame, FormStyle, FALSE, 0, static_cast<UINT>(WindowDpi(handle))))
        AdjustWindowRectEx(&frame, FormStyle, FALSE, 0);
    return frame;
}

void TForm::Peer::Place()
{
    const RECT frame = Frame();
    SetWindowPos(handle, nullptr, left, top, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::Peer::DpiChanged(int newDpi, const RECT &suggested)
{
    // Everything again at the new scale, the frame where the system suggests, its size ours.
    // The old font goes once no control uses it.
    dpi = newDpi;
    const FontHandle previous(font.release());
    if (fontSpec)
        SetFont(*fontSpec);
    for (const auto &component : api.Components())
        if (const auto *control = dynamic_cast<const TControl *>(component.get()))
            control->Native().Rescale();
    const RECT frame = Frame();
    SetWindowPos(handle, nullptr, suggested.left, suggested.top, frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TForm::Peer::Show()
{
    // Every control the first paint shows is created before it.
    for (const auto &component : api.Components())
        if (const WindowedPeer *windowed = WindowedPeerOf(component.get()))
            windowed->Handle();
    ShowWindow(handle, SW_SHOWNORMAL);
    UpdateWindow(handle);
    // Nothing has been read from the queue yet, so all is in place before the first input.
    if (!firstPaintDone)
        AfterFirstPaint();
    if (const WindowedPeer *control = WindowedPeerOf(api.FindComponent(activeControl)))
        SetFocus(control->Handle());
}

void TForm::Peer::AfterFirstPaint()
{
    firstPaintDone = true;
    SetWindowLongPtrW(handle, GWL_STYLE, GetWindowLongPtrW(handle, GWL_STYLE) | WS_CLIPCHILDREN);
    if (iconsWanted)
        SetIcons();
    for (const auto &component : api.Components())
        if (const auto *control = dynamic_cast<const TControl *>(component.get()))
            control->Native().AfterFirstPaint();
}

// Messages ---------------------------------------------------------------------------------------

LRESULT CALLBACK TForm::Peer::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *form =
            static_cast<TForm::Peer *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
        form->handle = window;
    }
    auto *form = reinterpret_cast<TForm::Peer *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->handle = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return form->Message(message, wParam, lParam);
}

LRESULT TForm::Peer::Message(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        Command(wParam, lParam);
        return 0;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_DRAWITEM:
        if (DrawNameWindow(*reinterpret_cast<const DRAWITEMSTRUCT *>(lParam)))
            return TRUE;
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        MouseButton(message, lParam);
        return 0;
    case WM_SETCURSOR:
        if (SetPointer(wParam, lParam))
            return TRUE;
        break;
    case WM_ACTIVATE:
        if (Activated(wParam))
            return 0;
        break;
    case DpiChangedMessage:
        DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT *>(lParam));
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(handle, message, wParam, lParam);
}

void TForm::Peer::Command(WPARAM wParam, LPARAM lParam)
{
    // Notifications go back to the control that sent them.
    if (!lParam)
        return;
    if (WindowedPeer *control = WindowedPeer::Of(reinterpret_cast<HWND>(lParam)))
        control->Command(HIWORD(wParam));
}

bool TForm::Peer::Activated(WPARAM wParam)
{
    // The focus goes back where it was when the window is activated again.
    if (LOWORD(wParam) == WA_INACTIVE) {
        focused = GetFocus();
        return false;
    }
    if (!focused || !IsWindow(focused))
        return false;
    SetFocus(focused);
    return true;
}

} // namespace platform
