#pragma once

#include "platform/control.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace platform {

// A window built from a stored layout. It keeps the size it was designed with (single border,
// system menu and minimise box, no resizing), opens at its designed place, and raises Click for
// a click on its bare client area, the part no visible and enabled component covers. It owns
// every component of its layout.
class TForm : public TComponent {
public:
    TForm();
    ~TForm() override;

    // The form's class as the layout names it (TForm1), set before any other property. Where
    // the system knows windows by a class name, as Windows does, it is the window's class, by
    // which other programs find it, and the window is made here.
    void SetClassName(std::string_view name);
    void SetName(std::string_view name) override;
    void SetCaption(std::string_view caption);
    void SetClientSize(int width, int height);
    void SetLeft(int left);
    void SetTop(int top);
    void SetFont(const TFontSpec &font);
    // The window's icon, one picture a size.
    void SetIconFiles(std::initializer_list<std::string_view> files);
    // The control that has the focus when the window opens, by its name.
    void SetActiveControl(std::string_view name);
    void SetTabOrder(std::initializer_list<TControl *> controls);

    // Creates a component of the layout, owned by the form.
    template <class Component> Component *Add(std::string_view name)
    {
        auto component = std::make_unique<Component>(*this);
        Component *added = component.get();
        added->SetName(name);
        components.push_back(std::move(component));
        return added;
    }
    // The component of the layout with this name, or nullptr.
    TComponent *FindComponent(std::string_view name) const;

    // Shows the window and gives the focus to the active control.
    void Show();

    // Every component of the layout, in the layout's order.
    const std::vector<std::unique_ptr<TComponent>> &Components() const { return components; }

    TNotifyEvent Click;

    class Peer;
    Peer &Native() const { return *peer; }

protected:
    // Finishes the layout once every property has been read: the fixed frame at the designed
    // place, and each component's own set-up.
    void Loaded() override;

private:
    std::unique_ptr<Peer> peer;                          // goes after the components
    std::vector<std::unique_ptr<TComponent>> components; // in the layout's order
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
