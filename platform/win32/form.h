#pragma once

// The form's window. It paints the painted controls in creation order and hit-tests them for
// clicks; the system's controls are its child windows, and their notifications go back to them.

#include "platform/form.h"
#include "platform/win32/control.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

namespace platform {

class TForm::Peer {
public:
    explicit Peer(TForm &api);
    ~Peer();
    Peer(const Peer &) = delete;
    Peer &operator=(const Peer &) = delete;

    // Makes the window, of a window class named after the form's class.
    void Create(std::string_view className);
    HWND Handle() const { return handle; }
    HFONT Font() const { return font ? font.get() : stockFont; }
    // The display's pixels per inch where the window is, and a length of the layout (designed
    // at 96) in them.
    int Dpi() const { return dpi; }
    int Scaled(int length) const { return MulDiv(length, dpi, 96); }

    void SetCaption(std::string_view caption);
    void SetClientSize(int width, int height);
    void SetLeft(int x) { left = x; }
    void SetTop(int y) { top = y; }
    void SetFont(const TFontSpec &spec);
    // The title bar's icons, the executable's own.
    void SetIconFiles();
    void SetActiveControl(std::string_view name) { activeControl = name; }
    void SetTabOrder(std::initializer_list<TControl *> controls);
    // The hint shown over a control, in a tooltip made when the pointer first comes over the
    // window.
    void AddHint(HWND control, std::wstring text);

    // The window's frame around the designed client area, at the designed place.
    void Place();
    // Shows the window, finishes what its first paint did not need, and gives the focus to the
    // active control.
    void Show();
    // The first paint is done and what it left out has been finished.
    bool FirstPaintDone() const { return firstPaintDone; }

private:
    static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);
    void Command(WPARAM wParam, LPARAM lParam);
    void Paint();
    void PaintControls(HDC dc, const RECT &area);
    bool DrawNameWindow(const DRAWITEMSTRUCT &item);
    void MouseButton(UINT message, LPARAM lParam);
    bool SetPointer(WPARAM wParam, LPARAM lParam);
    bool Activated(WPARAM wParam);
    PaintedPeer *PaintedAt(POINT point) const;
    void AfterFirstPaint();
    void SetIcons();
    void CreateToolTips();
    void DpiChanged(int newDpi, const RECT &suggested);
    RECT Frame() const;

    TForm &api;
    HWND handle = nullptr;
    HWND toolTips = nullptr;
    bool toolTipsTried = false;
    std::vector<std::pair<HWND, std::wstring>> hints; // until the tooltip is made
    HFONT stockFont = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    std::optional<TFontSpec> fontSpec; // the layout's
    FontHandle font;
    int dpi = 96;
    HICON icons[2] = {};
    bool iconsWanted = false; // set once the window has been painted
    bool firstPaintDone = false;
    int left = 0, top = 0, clientWidth = 0, clientHeight = 0;
    std::string activeControl;
    HWND focused = nullptr; // the control that had the focus when the window was deactivated
    // Where a left press began: a control, or nullptr for the bare area.
    std::optional<PaintedPeer *> pressedOn;
};

} // namespace platform
