#pragma once

// The Win32 backend's side of every control, its Peer, in two kinds: a control the form paints
// itself (captions, the preview), and a system control with a window of its own, a child of
// the form's window.

#include "platform/control.h"
#include "platform/form.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <windows.h>

namespace platform {

HINSTANCE Instance();

// The layout's sizes are in points at 96 pixels per inch, as it was designed; the font is made
// for the display's `dpi`.
HFONT CreateDesignFont(const TFontSpec &spec, int dpi);

struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
};
using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

// What every control has: its place on the form, whether it is shown and enabled, and its
// font. The API's setters land here; the two kinds below carry them to the system.
class TControl::Peer {
public:
    explicit Peer(TForm &owner)
        : form(owner.Native())
    {
    }
    virtual ~Peer() = default;
    Peer(const Peer &) = delete;
    Peer &operator=(const Peer &) = delete;

    virtual void SetBounds(int left, int top, int width, int height);
    virtual void SetVisible(bool shown) { visible = shown; }
    virtual void SetEnabled(bool on) { enabled = on; }
    virtual void SetFont(const TFontSpec &spec);
    virtual void SetCursor(TCursor) {}
    virtual void SetHint(std::string_view) {}
    // The system's controls take their names from their own text.
    virtual void SetAccessibleName(std::string_view) {}
    // Called once, right after the form's first paint and before it handles any input.
    virtual void AfterFirstPaint() {}
    // The form's display scale changed: bounds and font again at the new one.
    virtual void Rescale();

    RECT BoundsRect() const { return bounds; }
    bool Visible() const { return visible; }
    bool Enabled() const { return enabled; }
    // The control's own font, or the form's.
    HFONT Font() const;

protected:
    // The control has a font of its own rather than the form's.
    bool OwnFont() const { return font != nullptr; }

    TForm::Peer &form;
    RECT bounds{}; // in the display's pixels

private:
    RECT designed{}; // as the layout gives it
    bool visible = true;
    bool enabled = true;
    std::optional<TFontSpec> fontSpec;
    FontHandle font;
};

// The peer of a control, as the kind its constructor made.
template <class Kind> Kind &PeerOf(const TControl &control)
{
    return static_cast<Kind &>(control.Native());
}

// A control the form paints. Once it has a name for screen readers it also has a window of its
// own, an owner-drawn static control whose text is that name: the form still paints it, and
// the pointer passes through it to the form, so it looks and reacts as before. That window is
// made right after the form's first paint, which it would not change.
class PaintedPeer : public TControl::Peer {
public:
    using Peer::Peer;
    ~PaintedPeer() override;

    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetFont(const TFontSpec &spec) override;
    void Rescale() override;
    void SetCursor(TCursor shape) override { cursor = shape; }
    TCursor Cursor() const { return cursor; }
    // The name readers give the control; without one, the text of its label.
    void SetAccessibleName(std::string_view name) override;
    void SetLabelText(std::string_view text);
    void AfterFirstPaint() override;

    virtual void Paint(HDC dc) = 0;
    // A click that lands on the control while it is visible and enabled.
    virtual void Click() {}

protected:
    void Invalidate();
    // The bounds were changed here: the name window follows them.
    void Moved();

private:
    void Named();

    TCursor cursor = crDefault;
    std::string accessibleName, labelText;
    HWND nameWindow = nullptr;
    bool named = false; // a name was given, and its window is wanted
};

// A system control with a window of its own. The window is created when it is first needed,
// with the bounds, state and font set by then, so that the layout's first properties cost no
// moves and repaints of a window already made.
class WindowedPeer : public TControl::Peer {
public:
    using Peer::Peer;
    ~WindowedPeer() override;

    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetFont(const TFontSpec &spec) override;
    void SetHint(std::string_view hint) override;
    void Rescale() override;

    // The window, created on the first call.
    HWND Handle() const;
    // The window's text, given to it when it is made, so that setting it makes no window early.
    void SetWindowString(std::wstring text);
    // The peer of one of our windows, or nullptr for any other window.
    static WindowedPeer *Of(HWND window);
    // A notification of WM_COMMAND, which the form hands back to the control that sent it.
    virtual void Command(WORD code) { (void)code; }

protected:
    // The window that CreateHandle will create: its class and styles.
    void SetWindowClass(const wchar_t *windowClass, DWORD style, DWORD extendedStyle = 0);
    // The window's own height for the designed one.
    virtual int WindowHeight(int height) const { return height; }
    // Called once the window has been created, with its font.
    virtual void HandleCreated() {}
    // Called when the display scale gave the window a new font, before it is placed again.
    virtual void FontChanged() {}
    // Called for every message of the control's window once it has been subclassed.
    virtual LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);
    void Subclass();

private:
    static LRESULT CALLBACK SubclassProc(HWND, UINT, WPARAM, LPARAM);
    void CreateHandle();

    HWND handle = nullptr;
    const wchar_t *windowClass = nullptr; // until the window is created
    std::wstring text;                    // likewise
    DWORD style = 0, extendedStyle = 0;
    bool subclassed = false;
    WNDPROC previous = nullptr; // the class's own procedure, once subclassed
};

} // namespace platform
