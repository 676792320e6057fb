#pragma once

// The form and the two kinds of control on it: windowed controls, which are system controls
// with a window handle of their own, and windowless ones (captions, the preview), which the form
// paints in creation order and hit-tests for clicks.

#include "platform/win32/component.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

namespace platform {

enum TCursor { crDefault, crHandPoint };

// A font as the layout names it: the family and the size in points at 96 pixels per inch.
struct TFontSpec {
    std::string Name;
    int PointSize = 8;
    bool Underline = false;
};

class TControl : public TComponent {
public:
    using TComponent::TComponent;

    virtual void SetBounds(int left, int top, int width, int height);
    virtual void SetVisible(bool visible);
    virtual void SetEnabled(bool enabled);
    virtual void SetFont(const TFontSpec &font);
    void SetHint(std::string_view hint);

    RECT BoundsRect() const { return bounds; }
    bool Visible() const { return visible; }
    bool Enabled() const { return enabled; }
    // The control's own font, or the form's.
    HFONT Font() const;

protected:
    RECT bounds{};
    bool visible = true;
    bool enabled = true;
    struct FontDeleter {
        void operator()(HFONT font) const { DeleteObject(font); }
    };
    std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter> font;
};

// A control the form paints. Once it has a name for screen readers it also has a window of its
// own, an owner-drawn static control whose text is that name: the form still paints it, and
// the pointer passes through it to the form, so it looks and reacts as before. That window is
// made right after the form's first paint, which it would not change.
class TGraphicControl : public TControl {
public:
    using TControl::TControl;
    ~TGraphicControl() override;

    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetFont(const TFontSpec &font) override;
    void SetCursor(TCursor shape) { cursor = shape; }
    TCursor Cursor() const { return cursor; }
    // The name readers give the control; without one, the text of its label.
    void SetAccessibleName(std::string_view name);
    void SetLabelText(std::string_view text);
    HWND NameWindow() const { return nameWindow; }
    void Painted() override;

    virtual void Paint(HDC dc) = 0;
    // A click that lands on the control while it is visible and enabled.
    virtual void Click() {}

protected:
    void Invalidate();

private:
    void Named();

    TCursor cursor = crDefault;
    std::string accessibleName, labelText;
    HWND nameWindow = nullptr;
    bool named = false; // a name was given, and its window is wanted
};

// A system control with a window of its own, a child of the form's window. The window is made
// when it is first needed, with the bounds, state and font set by then, so that the layout's
// first properties cost no moves and repaints of a window already made.
class TWinControl : public TControl {
public:
    using TControl::TControl;
    ~TWinControl() override;

    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetFont(const TFontSpec &font) override;

    HWND Handle() const;
    // A notification of WM_COMMAND that the form hands back to the control that sent it.
    virtual void Command(WORD code) { (void)code; }

protected:
    // The window to make: its class and styles.
    void CreateHandle(const wchar_t *windowClass, DWORD style, DWORD extendedStyle = 0);
    // The window's own height for the designed one.
    virtual int WindowHeight(int height) const { return height; }
    // Called once the window has been made, with its font.
    virtual void Made() {}
    // Called for every message of the control's window once it has been subclassed.
    virtual LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);
    void Subclass();

private:
    static LRESULT CALLBACK SubclassProc(HWND, UINT, WPARAM, LPARAM);
    void Make();
    HWND handle = nullptr;
    const wchar_t *windowClass = nullptr; // until the window is made
    DWORD style = 0, extendedStyle = 0;
    bool subclassed = false;
    WNDPROC previous = nullptr; // the class's own procedure, once subclassed
    UINT message = 0;           // the message being handled, for Default
};

// A window built from a stored layout: single border, system menu and minimise box, at its
// designed place. A click on its bare client area, the part no visible and enabled windowless
// control covers, raises Click.
class TForm : public TComponent {
public:
    TForm();
    ~TForm() override;
    TForm(const TForm &) = delete;
    TForm &operator=(const TForm &) = delete;

    HWND Handle() const { return handle; }

    void SetCaption(std::string_view caption);
    void SetClientSize(int width, int height);
    void SetLeft(int left);
    void SetTop(int top);
    void SetFont(const TFontSpec &font);
    void SetIconFiles(std::initializer_list<std::string_view> files);
    void SetActiveControl(std::string_view name) { activeControl = name; }
    void SetTabOrder(std::initializer_list<TWinControl *> controls);

    HFONT Font() const { return font; }
    // The hint shown over a control, in a tooltip made when the pointer first comes over the
    // window.
    void AddHint(HWND control, std::wstring text);

    // Creates a component of the layout, owned by the form.
    template <class Component> Component *Add(std::string_view name)
    {
        auto component = std::make_unique<Component>(*this);
        Component *added = component.get();
        added->Name = name;
        components.push_back(std::move(component));
        return added;
    }
    TComponent *FindComponent(std::string_view name) const;

    // Shows the window, finishes what its first paint did not need, and gives the focus to the
    // active control.
    void Show();
    bool Painted() const { return painted; }

    TNotifyEvent Click;

protected:
    // Finishes the layout once every property has been read: the window's frame around the
    // designed client area at the designed place, and each component's own set-up.
    void Loaded() override;

private:
    static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);
    TGraphicControl *GraphicAt(POINT point) const;
    void Paint();
    void PaintGraphics(HDC dc, const RECT &area);
    void Place();
    void CreateToolTips();
    void SetIcons();

    HWND handle = nullptr;
    HWND toolTips = nullptr;
    bool toolTipsTried = false;
    std::vector<std::pair<HWND, std::wstring>> hints; // until the tooltip is made
    HFONT font = nullptr;
    HICON icons[2] = {};
    bool iconsWanted = false; // set once the window has been painted
    bool painted = false;     // the first paint is done and what it left out has been finished
    int left = 0, top = 0, clientWidth = 0, clientHeight = 0;
    std::string activeControl;
    HWND focused = nullptr; // the control that had the focus when the window was deactivated
    TComponent *pressedOn = nullptr; // where a left press began: a control or the form
    std::vector<std::unique_ptr<TComponent>> components;
};

// Binds an event of a component to a handler of the form. The layout's bindings are made of
// these calls, so the compiler checks that the component, its event and the handler exist.
template <class Form, class Component, class Owner>
void Bind(Form &form, Component &component, TNotifyEvent Owner::*event,
          void (Form::*handler)(TObject *))
{
    component.*event = [&form, handler](TObject *sender) { (form.*handler)(sender); };
}

} // namespace platform
