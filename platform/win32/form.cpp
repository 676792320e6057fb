#include "platform/win32/form.h"

#include "platform/win32/application.h"
#include "platform/win32/lazy.h"

#include <commctrl.h>

namespace platform {

namespace {

HINSTANCE Instance()
{
    return GetModuleHandleW(nullptr);
}

HFONT CreateDesignFont(const TFontSpec &spec)
{
    // The layout's sizes are in points at 96 pixels per inch, as it was designed.
    return CreateFontW(-MulDiv(spec.PointSize, 96, 72), 0, 0, 0, FW_NORMAL, FALSE,
                       spec.Underline ? TRUE : FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       Wide(spec.Name).c_str());
}

constexpr DWORD FormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr wchar_t FormClass[] = L"TPlimsmsForm";

} // namespace

std::wstring Wide(std::string_view text)
{
    if (text.empty())
        return {};
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return wide;
}

std::string Narrow(std::wstring_view text)
{
    if (text.empty())
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                        length, nullptr, nullptr);
    return narrow;
}

FARPROC SystemFunction(const wchar_t *dll, const char *name)
{
    // Only from the system's own folder, never from beside the program.
    const HMODULE module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module ? GetProcAddress(module, name) : nullptr;
}

TBytes Resource(std::string_view name)
{
    // The resources are named after the layout's names, without ":/" and in capitals, the form
    // in which resource compilers store names.
    if (name.substr(0, 2) == ":/")
        name.remove_prefix(2);
    if (name.empty())
        return {};
    std::wstring wide = Wide(name);
    CharUpperW(wide.data());
    const HRSRC found = FindResourceW(nullptr, wide.c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
    if (!found)
        return {};
    const HGLOBAL loaded = LoadResource(nullptr, found);
    const void *data = loaded ? LockResource(loaded) : nullptr;
    if (!data)
        return {};
    return {static_cast<const char *>(data), SizeofResource(nullptr, found)};
}

// Controls ---------------------------------------------------------------------------------------

void TControl::SetBounds(int left, int top, int width, int height)
{
    bounds = {left, top, left + width, top + height};
}

void TControl::SetVisible(bool shown)
{
    visible = shown;
}

void TControl::SetEnabled(bool on)
{
    enabled = on;
}

void TControl::SetFont(const TFontSpec &spec)
{
    font.reset(CreateDesignFont(spec));
}

HFONT TControl::Font() const
{
    return font ? font.get() : Owner.Font();
}

void TControl::SetHint(std::string_view hint)
{
    if (auto *windowed = dynamic_cast<TWinControl *>(this))
        Owner.AddHint(windowed->Handle(), Wide(hint));
}

TGraphicControl::~TGraphicControl()
{
    if (nameWindow)
        DestroyWindow(nameWindow);
}

void TGraphicControl::Invalidate()
{
    // The name windows over the area are painted by the form too.
    if (Owner.Handle())
        RedrawWindow(Owner.Handle(), &bounds, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TGraphicControl::SetBounds(int left, int top, int width, int height)
{
    Invalidate();
    TControl::SetBounds(left, top, width, height);
    if (nameWindow)
        MoveWindow(nameWindow, left, top, width, height, FALSE);
    Invalidate();
}

void TGraphicControl::SetVisible(bool shown)
{
    TControl::SetVisible(shown);
    if (nameWindow)
        ShowWindow(nameWindow, shown ? SW_SHOWNA : SW_HIDE);
    Invalidate();
}

void TGraphicControl::SetEnabled(bool on)
{
    TControl::SetEnabled(on);
    if (nameWindow)
        EnableWindow(nameWindow, on ? TRUE : FALSE);
    Invalidate();
}

void TGraphicControl::SetAccessibleName(std::string_view name)
{
    accessibleName = name;
    Named();
}

void TGraphicControl::SetLabelText(std::string_view text)
{
    labelText = text;
    Named();
}

void TGraphicControl::Painted()
{
    if (named)
        Named();
}

void TGraphicControl::Named()
{
    named = true;
    // The window looks like nothing of its own, so it is made once the form has been painted.
    if (!Owner.Painted())
        return;
    const std::wstring name = Wide(accessibleName.empty() ? labelText : accessibleName);
    if (!nameWindow) {
        // Without SS_NOTIFY a static control is transparent to the pointer.
        nameWindow = CreateWindowExW(0, L"STATIC", name.c_str(),
                                     WS_CHILD | WS_CLIPSIBLINGS | SS_OWNERDRAW |
                                         (visible ? WS_VISIBLE : 0) | (enabled ? 0 : WS_DISABLED),
                                     bounds.left, bounds.top, bounds.right - bounds.left,
                                     bounds.bottom - bounds.top, Owner.Handle(), nullptr,
                                     Instance(), nullptr);
        return;
    }
    SetWindowTextW(nameWindow, name.c_str());
}

void TGraphicControl::SetFont(const TFontSpec &spec)
{
    TControl::SetFont(spec);
    Invalidate();
}

TWinControl::~TWinControl()
{
    if (handle) {
        // From here on a subclassed window's messages go straight to its own procedure.
        SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
        DestroyWindow(handle);
    }
}

void TWinControl::CreateHandle(const wchar_t *className, DWORD windowStyle, DWORD extended)
{
    windowClass = className;
    style = windowStyle;
    extendedStyle = extended;
}

HWND TWinControl::Handle() const
{
    if (!handle && windowClass)
        const_cast<TWinControl *>(this)->Make();
    return handle;
}

void TWinControl::Make()
{
    const wchar_t *className = std::exchange(windowClass, nullptr); // made once
    handle = CreateWindowExW(extendedStyle, className, L"",
                             style | WS_CHILD | WS_CLIPSIBLINGS | (visible ? WS_VISIBLE : 0) |
                                 (enabled ? 0 : WS_DISABLED),
                             bounds.left, bounds.top, bounds.right - bounds.left,
                             WindowHeight(bounds.bottom - bounds.top), Owner.Handle(), nullptr,
                             Instance(), nullptr);
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
    if (subclassed)
        Subclass();
    if (handle)
        Made();
}

// Subclassed by the window procedure itself rather than with the common controls' helpers, so
// that the window starts without loading the common controls.
constexpr wchar_t ClassProcedure[] = L"PlimsmsClassProcedure";

void TWinControl::Subclass()
{
    subclassed = true;
    if (!handle)
        return;
    previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(handle, GWLP_WNDPROC));
    SetPropW(handle, ClassProcedure, reinterpret_cast<HANDLE>(previous));
    SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc));
}

LRESULT CALLBACK TWinControl::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *control = reinterpret_cast<TWinControl *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    const auto procedure = reinterpret_cast<WNDPROC>(GetPropW(window, ClassProcedure));
    if (!control || message == WM_NCDESTROY) {
        if (message == WM_NCDESTROY) {
            RemovePropW(window, ClassProcedure);
            if (control)
                control->handle = nullptr;
        }
        return CallWindowProcW(procedure, window, message, wParam, lParam);
    }
    return control->Message(message, wParam, lParam);
}

LRESULT TWinControl::Message(UINT message, WPARAM wParam, LPARAM lParam)
{
    return Default(message, wParam, lParam);
}

LRESULT TWinControl::Default(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcW(previous, handle, message, wParam, lParam);
}

void TWinControl::SetBounds(int left, int top, int width, int height)
{
    TControl::SetBounds(left, top, width, height);
    if (handle)
        MoveWindow(handle, left, top, width, WindowHeight(height), TRUE);
}

void TWinControl::SetVisible(bool shown)
{
    TControl::SetVisible(shown);
    if (handle)
        ShowWindow(handle, shown ? SW_SHOWNA : SW_HIDE);
}

void TWinControl::SetEnabled(bool on)
{
    TControl::SetEnabled(on);
    if (handle)
        EnableWindow(handle, on ? TRUE : FALSE);
}

void TWinControl::SetFont(const TFontSpec &spec)
{
    TControl::SetFont(spec);
    if (handle)
        SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), TRUE);
}

// The form ---------------------------------------------------------------------------------------

TForm::TForm()
    : TComponent(*this)
{
    static const ATOM registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = Instance();
        windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = FormClass;
        return RegisterClassExW(&windowClass);
    }();
    (void)registered;
    font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    handle = CreateWindowExW(0, FormClass, L"", FormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, Instance(), this);
}

TForm::~TForm()
{
    components.clear();
    if (handle)
        DestroyWindow(handle);
    for (HICON icon : icons)
        if (icon)
            DestroyIcon(icon);
}

void TForm::SetCaption(std::string_view caption)
{
    SetWindowTextW(handle, Wide(caption).c_str());
}

void TForm::SetClientSize(int width, int height)
{
    clientWidth = width;
    clientHeight = height;
}

void TForm::SetLeft(int x)
{
    left = x;
}

void TForm::SetTop(int y)
{
    top = y;
}

void TForm::SetFont(const TFontSpec &spec)
{
    font = CreateDesignFont(spec);
}

void TForm::SetIconFiles(std::initializer_list<std::string_view>)
{
    // The title bar's icon is not part of the window's first paint.
    iconsWanted = true;
    if (painted)
        SetIcons();
}

void TForm::SetIcons()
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

void TForm::SetTabOrder(std::initializer_list<TWinControl *> controls)
{
    HWND after = HWND_TOP;
    for (TWinControl *control : controls) {
        SetWindowPos(control->Handle(), after, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = control->Handle();
    }
}

void TForm::AddHint(HWND control, std::wstring text)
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

void TForm::CreateToolTips()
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

TComponent *TForm::FindComponent(std::string_view name) const
{
    for (const auto &component : components)
        if (component->Name == name)
            return component.get();
    return nullptr;
}

void TForm::Place()
{
    RECT frame{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frame, FormStyle, FALSE, 0);
    SetWindowPos(handle, nullptr, left, top, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::Loaded()
{
    Place();
    for (const auto &component : components)
        component->Loaded();
}

void TForm::Show()
{
    // Every control the first paint shows is made before it.
    for (const auto &component : components)
        if (auto *windowed = dynamic_cast<TWinControl *>(component.get()))
            windowed->Handle();
    ShowWindow(handle, SW_SHOWNORMAL);
    UpdateWindow(handle);
    // Nothing has been read from the queue yet, so all is in place before the first input.
    if (!painted) {
        painted = true;
        if (iconsWanted)
            SetIcons();
        for (const auto &component : components)
            component->Painted();
    }
    if (auto *control = dynamic_cast<TWinControl *>(FindComponent(activeControl)))
        SetFocus(control->Handle());
}

TGraphicControl *TForm::GraphicAt(POINT point) const
{
    // The last one painted is on top.
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        auto *graphic = dynamic_cast<TGraphicControl *>(it->get());
        if (!graphic || !graphic->Visible())
            continue;
        const RECT box = graphic->BoundsRect();
        if (PtInRect(&box, point))
            return graphic;
    }
    return nullptr;
}

void TForm::Paint()
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(handle, &paint);
    PaintGraphics(dc, paint.rcPaint);
    EndPaint(handle, &paint);
}

void TForm::PaintGraphics(HDC dc, const RECT &area)
{
    for (const auto &component : components) {
        auto *graphic = dynamic_cast<TGraphicControl *>(component.get());
        RECT box = graphic ? graphic->BoundsRect() : RECT{};
        RECT overlap;
        if (!graphic || !graphic->Visible() || !IntersectRect(&overlap, &box, &area))
            continue;
        const int saved = SaveDC(dc);
        SelectObject(dc, graphic->Font());
        SetBkMode(dc, TRANSPARENT);
        graphic->Paint(dc);
        RestoreDC(dc, saved);
    }
}

LRESULT CALLBACK TForm::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *form =
            static_cast<TForm *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
        form->handle = window;
    }
    auto *form = reinterpret_cast<TForm *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->handle = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return form->Message(message, wParam, lParam);
}

LRESULT TForm::Message(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // Notifications go back to the control that sent them.
        if (lParam) {
            auto *control = reinterpret_cast<TWinControl *>(
                GetWindowLongPtrW(reinterpret_cast<HWND>(lParam), GWLP_USERDATA));
            if (control)
                control->Command(HIWORD(wParam));
        }
        return 0;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_DRAWITEM: {
        // A name window: the form's background and every windowless control under it, in the
        // form's coordinates.
        const auto *item = reinterpret_cast<const DRAWITEMSTRUCT *>(lParam);
        if (item->CtlType != ODT_STATIC)
            break;
        RECT area = item->rcItem;
        MapWindowPoints(item->hwndItem, handle, reinterpret_cast<POINT *>(&area), 2);
        const int saved = SaveDC(item->hDC);
        FillRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_BTNFACE));
        SetViewportOrgEx(item->hDC, item->rcItem.left - area.left, item->rcItem.top - area.top,
                         nullptr);
        PaintGraphics(item->hDC, area);
        RestoreDC(item->hDC, saved);
        return TRUE;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: {
        // A click is a press and a release on the same control, or both on the bare area.
        const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        TGraphicControl *graphic = GraphicAt(at);
        TComponent *target = this;
        if (graphic && graphic->Enabled())
            target = graphic;
        if (message == WM_LBUTTONDOWN) {
            pressedOn = target;
        } else if (pressedOn == target) {
            pressedOn = nullptr;
            if (target != this)
                Raise([graphic] { graphic->Click(); });
            else if (Click)
                Raise([this] { Click(this); });
        }
        return 0;
    }
    case WM_SETCURSOR:
        if (!toolTipsTried && !hints.empty())
            CreateToolTips();
        if (reinterpret_cast<HWND>(wParam) == handle && LOWORD(lParam) == HTCLIENT) {
            POINT at;
            GetCursorPos(&at);
            ScreenToClient(handle, &at);
            const TGraphicControl *graphic = GraphicAt(at);
            if (graphic && graphic->Cursor() == crHandPoint) {
                SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32649))); // IDC_HAND
                return TRUE;
            }
        }
        break;
    case WM_ACTIVATE:
        // The focus goes back where it was when the window is activated again.
        if (LOWORD(wParam) == WA_INACTIVE) {
            focused = GetFocus();
        } else if (focused && IsWindow(focused)) {
            SetFocus(focused);
            return 0;
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(handle, message, wParam, lParam);
}

} // namespace platform
