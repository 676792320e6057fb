#pragma once

// The component API that the window (main/) and its media (media/) are written against. Every
// class and function under platform/ is declared here once, with no toolkit type in it: texts
// are UTF-8, positions are ints. Each backend defines them over its own toolkit's objects:
// platform/qt/ over Qt Widgets, platform/win32/ over the system's own controls. A component that
// the person sees holds its backend's object (its Peer); the API classes hold no other state
// unless the rule is the same for every backend.

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// What raises an event: the component, handed to the handler as its only argument.
class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject *Sender)>;

// Bytes held by a component (a picture, a clip): built into the executable and used in place.
using TBytes = std::string_view;

class TForm;

// A component of a form's layout: named, owned by the form, and finishing its set-up once the
// whole layout has been read, the way a stored form hands every property to a component before
// the component acts on any of them.
class TComponent : public TObject {
public:
    explicit TComponent(TForm &owner)
        : Owner(owner)
    {
    }
    TComponent(const TComponent &) = delete;
    TComponent &operator=(const TComponent &) = delete;

    const std::string &Name() const { return name; }
    virtual void SetName(std::string_view value) { name = value; }
    virtual void Loaded() {}

    TForm &Owner;

private:
    std::string name;
};

} // namespace platform
