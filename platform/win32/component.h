#pragma once

// The Win32 backend's base of every component, and what all its parts share.

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// What raises an event: the component, handed to the handler as its only argument.
class TObject {
public:
    virtual ~TObject() = default;
};

// Bytes held by a component (a picture, a clip): built into the executable, used in place.
using TBytes = std::string_view;

using TNotifyEvent = std::function<void(TObject *Sender)>;

class TForm;

// A component of a form's layout: named, owned by the form, finishing its set-up once the whole
// layout has been read, and what the window's first paint does not show once it has been painted.
class TComponent : public TObject {
public:
    explicit TComponent(TForm &owner)
        : Owner(owner)
    {
    }
    virtual void Loaded() {}
    // Called once, right after the form's first paint and before it handles any input.
    virtual void Painted() {}

    TForm &Owner;
    std::string Name;
};

// UTF-8 inside, UTF-16 only where the system is called.
std::wstring Wide(std::string_view text);
std::string Narrow(std::wstring_view text);

// The data of a resource built into the executable, named as in the layout (":/clips/03-tada.wav");
// empty when there is none.
TBytes Resource(std::string_view name);

} // namespace platform
