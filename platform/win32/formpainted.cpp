// What the form does for the controls it paints itself: painting them, in the form and in their
// name windows, finding the one under the pointer, its clicks and its pointer.

#include "platform/application.h"
#include "platform/win32/form.h"

namespace platform {

namespace {

// The peer of a component the form paints, or nullptr.
PaintedPeer *PaintedPeerOf(const TComponent &component)
{
    const auto *control = dynamic_cast<const TControl *>(&component);
    return control ? dynamic_cast<PaintedPeer *>(&control->Native()) : nullptr;
}

} // namespace

PaintedPeer *TForm::Peer::PaintedAt(POINT point) const
{
    // The last one painted is on top.
    const auto &components = api.Components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        PaintedPeer *painted = PaintedPeerOf(**it);
        if (!painted || !painted->Visible())
            continue;
        const RECT box = painted->BoundsRect();
        if (PtInRect(&box, point))
            return painted;
    }
    return nullptr;
}

void TForm::Peer::Paint()
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(handle, &paint);
    PaintControls(dc, paint.rcPaint);
    EndPaint(handle, &paint);
}

void TForm::Peer::PaintControls(HDC dc, const RECT &area)
{
    for (const auto &component : api.Components()) {
        PaintedPeer *painted = PaintedPeerOf(*component);
        RECT box = painted ? painted->BoundsRect() : RECT{};
        RECT overlap;
        if (!painted || !painted->Visible() || !IntersectRect(&overlap, &box, &area))
            continue;
        const int saved = SaveDC(dc);
        SelectObject(dc, painted->Font());
        SetBkMode(dc, TRANSPARENT);
        painted->Paint(dc);
        RestoreDC(dc, saved);
    }
}

bool TForm::Peer::DrawNameWindow(const DRAWITEMSTRUCT &item)
{
    // A name window: the form's background and every painted control under it, in the form's
    // coordinates.
    if (item.CtlType != ODT_STATIC)
        return false;
    RECT area = item.rcItem;
    MapWindowPoints(item.hwndItem, handle, reinterpret_cast<POINT *>(&area), 2);
    const int saved = SaveDC(item.hDC);
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    SetViewportOrgEx(item.hDC, item.rcItem.left - area.left, item.rcItem.top - area.top, nullptr);
    PaintControls(item.hDC, area);
    RestoreDC(item.hDC, saved);
    return true;
}

void TForm::Peer::MouseButton(UINT message, LPARAM lParam)
{
    // A click is a press and a release on the same control, or both on the bare area.
    const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    PaintedPeer *painted = PaintedAt(at);
    PaintedPeer *target = painted && painted->Enabled() ? painted : nullptr;
    if (message == WM_LBUTTONDOWN) {
        pressedOn = target;
        return;
    }
    if (pressedOn != target)
        return;
    pressedOn.reset();
    if (!target) {
        Raise(api.Click, &api);
        return;
    }
    try {
        target->Click();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

bool TForm::Peer::SetPointer(WPARAM wParam, LPARAM lParam)
{
    if (!toolTipsTried && !hints.empty())
        CreateToolTips();
    if (reinterpret_cast<HWND>(wParam) != handle || LOWORD(lParam) != HTCLIENT)
        return false;
    POINT at;
    GetCursorPos(&at);
    ScreenToClient(handle, &at);
    const PaintedPeer *painted = PaintedAt(at);
    if (!painted || painted->Cursor() != crHandPoint)
        return false;
    SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32649))); // IDC_HAND
    return true;
}

} // namespace platform
