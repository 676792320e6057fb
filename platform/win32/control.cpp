/*
 * Carries the API's calls on a control to its peer, and from there to the system. The base peer
 * keeps the designed bounds and font beside the scaled ones, so that a change of scale starts from
 * the layout's figures and not from rounded ones. A painted control answers a change by
 * invalidating its area of the form, and may own a static window that carries its name. A windowed
 * control gathers its state until Handle() creates the window, and from then on passes each change
 * to that window as well. Subclassed windows find their peer through the window's user data.
 */
#include "platform/win32/control.h"

#include "platform/win32/form.h"
#include "platform/win32/text.h"

#include <utility>

namespace platform {

HINSTANCE Instance()
{
    return GetModuleHandleW(nullptr);
}

HFONT CreateDesignFont(const TFontSpec &spec, int dpi)
{
    // A negative height asks for the height of the characters rather than of the whole cell. 9
    // points give -12 at 96 DPI and -18 at 144. The caller owns the font.
    return CreateFontW(-MulDiv(spec.PointSize, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE,
                       spec.Underline ? TRUE : FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       Wide(spec.Name).c_str());
}

// The API's members ------------------------------------------------------------------------------

TControl::TControl(TForm &owner, std::unique_ptr<Peer> made)
    : TComponent(owner)
    , peer(std::move(made))
{
}

// Defined here, where Peer is a complete type, because the unique_ptr has to delete it.
TControl::~TControl() = default;

void TControl::SetName(std::string_view name)
{
    TComponent::SetName(name);
}

void TControl::Loaded()
{
    TComponent::Loaded();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    peer->SetBounds(left, top, width, height);
}

void TControl::SetVisible(bool visible)
{
    peer->SetVisible(visible);
}

bool TControl::Visible() const
{
    return peer->Visible();
}

void TControl::SetEnabled(bool enabled)
{
    peer->SetEnabled(enabled);
}

bool TControl::Enabled() const
{
    return peer->Enabled();
}

void TControl::SetFont(const TFontSpec &font)
{
    peer->SetFont(font);
}

void TControl::SetCursor(TCursor cursor)
{
    peer->SetCursor(cursor);
}

void TControl::SetHint(std::string_view hint)
{
    peer->SetHint(hint);
}

void TControl::SetAccessibleName(std::string_view name)
{
    peer->SetAccessibleName(name);
}

void TControl::SetAccessibleDescription(std::string_view)
{
    // The system's readers take no description from a control's window.
}

// Every control -----------------------------------------------------------------------------------

void TControl::Peer::SetBounds(int left, int top, int width, int height)
{
    // Each edge scaled, so that neighbours that meet in the layout still meet.
    designed = {left, top, left + width, top + height};
    // The right and bottom edges are scaled as positions, not as sizes. If Scaled gives 6 for 5
    // and 13 for 10, two neighbours each 5 wide become 6 and 7 wide, and both have their common
    // edge at 6.
    bounds = {form.Scaled(left), form.Scaled(top), form.Scaled(left + width),
              form.Scaled(top + height)};
}

void TControl::Peer::SetFont(const TFontSpec &spec)
{
    // Kept so that Rescale can make the font again for another DPI.
    fontSpec = spec;
    font.reset(CreateDesignFont(spec, form.Dpi()));
}

void TControl::Peer::Rescale()
{
    // A virtual call, as is SetFont below, so the derived peers also move their windows, send the
    // new font or repaint.
    SetBounds(designed.left, designed.top, designed.right - designed.left,
              designed.bottom - designed.top);
    if (fontSpec)
        SetFont(*fontSpec);
}

HFONT TControl::Peer::Font() const
{
    // The handle stays the property of this peer or of the form; callers must not delete it.
    return font ? font.get() : form.Font();
}

// Painted controls --------------------------------------------------------------------------------

PaintedPeer::~PaintedPeer()
{
    if (nameWindow)
        DestroyWindow(nameWindow);
}

void PaintedPeer::Invalidate()
{
    // A window not yet shown is painted whole when it is; the name windows over the area are
    // painted by the form too.
    if (form.Handle() && IsWindowVisible(form.Handle()))
        RedrawWindow(form.Handle(), &bounds, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void PaintedPeer::SetBounds(int left, int top, int width, int height)
{
    // Called on both sides of the move: first for the area the control leaves, then for the one it
    // now covers.
    Invalidate();
    Peer::SetBounds(left, top, width, height);
    Moved();
    Invalidate();
}

void PaintedPeer::Moved()
{
    // Moves without repainting, because the Invalidate that follows in SetBounds covers child
    // windows too.
    if (nameWindow)
        MoveWindow(nameWindow, bounds.left, bounds.top, bounds.right - bounds.left,
                   bounds.bottom - bounds.top, FALSE);
}

void PaintedPeer::Rescale()
{
    // Reaches PaintedPeer::SetBounds through the virtual call, so the name window is moved as
    // well.
    Peer::Rescale();
    Invalidate();
}

void PaintedPeer::SetVisible(bool shown)
{
    Peer::SetVisible(shown);
    if (nameWindow)
        ShowWindow(nameWindow, shown ? SW_SHOWNA : SW_HIDE);
    Invalidate();
}

void PaintedPeer::SetEnabled(bool on)
{
    Peer::SetEnabled(on);
    if (nameWindow)
        EnableWindow(nameWindow, on ? TRUE : FALSE);
    Invalidate();
}

void PaintedPeer::SetFont(const TFontSpec &spec)
{
    Peer::SetFont(spec);
    Invalidate();
}

void PaintedPeer::SetAccessibleName(std::string_view name)
{
    accessibleName = name;
    Named();
}

void PaintedPeer::SetLabelText(std::string_view text)
{
    labelText = text;
    Named();
}

void PaintedPeer::AfterFirstPaint()
{
    // Names given before the first paint were only recorded; the window for them is made now. The
    // form must already report FirstPaintDone, or Named returns again without making it.
    if (named)
        Named();
}

void PaintedPeer::Named()
{
    // Set before the early return, since it is what tells AfterFirstPaint that a window is still
    // to be made.
    named = true;
    // The window looks like nothing of its own, so it is made once the form has been painted.
    if (!form.FirstPaintDone())
        return;
    // An accessible name wins over the label's text whichever was set last; the label's text
    // serves only while the accessible name is empty.
    const std::wstring name = Wide(accessibleName.empty() ? labelText : accessibleName);
    if (!nameWindow) {
        // Without SS_NOTIFY a static control is transparent to the pointer.
        nameWindow = CreateWindowExW(
            0, L"STATIC", name.c_str(),
            WS_CHILD | WS_CLIPSIBLINGS | SS_OWNERDRAW | (Visible() ? WS_VISIBLE : 0) |
                (Enabled() ? 0 : WS_DISABLED),
            bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
            form.Handle(), nullptr, Instance(), nullptr);
        return;
    }
    SetWindowTextW(nameWindow, name.c_str());
}

// Windowed controls -------------------------------------------------------------------------------

WindowedPeer::~WindowedPeer()
{
    // Clearing the user data makes Of return nullptr. By now the derived part of the peer is gone,
    // so the messages that DestroyWindow sends must not reach its Message.
    if (handle) {
        // From here on a subclassed window's messages go straight to its own procedure.
        SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
        DestroyWindow(handle);
    }
}

WindowedPeer *WindowedPeer::Of(HWND window)
{
    return reinterpret_cast<WindowedPeer *>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void WindowedPeer::SetWindowClass(const wchar_t *className, DWORD windowStyle, DWORD extended)
{
    // Only the pointer is kept, so the name must stay valid until the window is created, as a
    // string literal does.
    windowClass = className;
    style = windowStyle;
    extendedStyle = extended;
}

HWND WindowedPeer::Handle() const
{
    // CreateHandle clears windowClass, so creation is tried once; if it fails, later calls return
    // nullptr.
    if (!handle && windowClass)
        const_cast<WindowedPeer *>(this)->CreateHandle();
    return handle;
}

void WindowedPeer::SetWindowString(std::wstring caption)
{
    if (handle || !windowClass)
        SetWindowTextW(handle, caption.c_str());
    else
        text = std::move(caption);
}

void WindowedPeer::CreateHandle()
{
    // Cleared before CreateWindowExW, which sends messages while it runs: a call to Handle() from
    // one of them then returns nullptr instead of creating a second window.
    const wchar_t *className = std::exchange(windowClass, nullptr); // created once
    const std::wstring caption = std::exchange(text, {});
    handle = CreateWindowExW(extendedStyle, className, caption.c_str(),
                             style | WS_CHILD | WS_CLIPSIBLINGS | (Visible() ? WS_VISIBLE : 0) |
                                 (Enabled() ? 0 : WS_DISABLED),
                             bounds.left, bounds.top, bounds.right - bounds.left,
                             WindowHeight(bounds.bottom - bounds.top), form.Handle(), nullptr,
                             Instance(), nullptr);
    // Set before Subclass, because SubclassProc finds the peer through it. Messages sent during
    // the creation itself come too early for Of to find the peer.
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
    // Carries out a request made before the window existed. It comes ahead of HandleCreated, so
    // messages sent from there already pass through Message.
    if (subclassed)
        Subclass();
    if (handle)
        HandleCreated();
}

// Subclassed by the window procedure itself rather than with the common controls' helpers, so
// that the window starts without loading the common controls.
constexpr wchar_t ClassProcedure[] = L"PlimsmsClassProcedure";

void WindowedPeer::Subclass()
{
    // Called before the window exists, as from a constructor, this only leaves a note for
    // CreateHandle. It must not run twice on one window: the second run would take SubclassProc
    // for the previous procedure, and Default would call back into it without end.
    subclassed = true;
    if (!handle)
        return;
    previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(handle, GWLP_WNDPROC));
    // The window itself also keeps the procedure, so that SubclassProc can still call it when
    // there is no peer. It is stored before the switch below, after which any message may need it.
    SetPropW(handle, ClassProcedure, reinterpret_cast<HANDLE>(previous));
    SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc));
}

LRESULT CALLBACK WindowedPeer::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowedPeer *control = Of(window);
    const auto procedure = reinterpret_cast<WNDPROC>(GetPropW(window, ClassProcedure));
    // WM_NCDESTROY is the last message a window gets. The property is removed and the handle
    // forgotten, so that the peer's destructor does not destroy the window again; the class's
    // procedure, read beforehand, still handles the message.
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

LRESULT WindowedPeer::Message(UINT message, WPARAM wParam, LPARAM lParam)
{
    return Default(message, wParam, lParam);
}

LRESULT WindowedPeer::Default(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Valid only once Subclass has run on a window, since previous is null until then.
    return CallWindowProcW(previous, handle, message, wParam, lParam);
}

void WindowedPeer::SetBounds(int left, int top, int width, int height)
{
    Peer::SetBounds(left, top, width, height);
    // Without a window the bounds are just kept for CreateHandle. WindowHeight may ask for more
    // than the designed height: a combo box 21 high with rows of 13 gets 21 + 8 * 13 + 2 = 127.
    if (handle)
        MoveWindow(handle, bounds.left, bounds.top, bounds.right - bounds.left,
                   WindowHeight(bounds.bottom - bounds.top), TRUE);
}

void WindowedPeer::Rescale()
{
    // The font first: a window's own height may follow it. A window in the form's font takes
    // the form's new one.
    Peer::Rescale();
    // A control with its own font has already been sent the new one, by the SetFont that
    // Peer::Rescale calls.
    if (handle && !OwnFont())
        SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), TRUE);
    // Called whether or not the window has been made, so overrides must allow for both.
    FontChanged();
    // Placed a second time because FontChanged can alter what WindowHeight returns: combo box rows
    // growing from 13 to 16 add 24 pixels.
    if (handle)
        MoveWindow(handle, bounds.left, bounds.top, bounds.right - bounds.left,
                   WindowHeight(bounds.bottom - bounds.top), TRUE);
}

void WindowedPeer::SetVisible(bool shown)
{
    Peer::SetVisible(shown);
    // Shows the window without activating it. If it is not made yet, the state recorded above
    // decides its WS_VISIBLE style later.
    if (handle)
        ShowWindow(handle, shown ? SW_SHOWNA : SW_HIDE);
}

void WindowedPeer::SetEnabled(bool on)
{
    Peer::SetEnabled(on);
    if (handle)
        EnableWindow(handle, on ? TRUE : FALSE);
}

void WindowedPeer::SetFont(const TFontSpec &spec)
{
    Peer::SetFont(spec);
    if (handle)
        SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), TRUE);
}

void WindowedPeer::SetHint(std::string_view hint)
{
    // A hint needs a window to belong to, so setting one creates the window at once. Bounds, font
    // and state set afterwards are then applied to the existing window.
    form.AddHint(Handle(), Wide(hint));
}

} // namespace platform
