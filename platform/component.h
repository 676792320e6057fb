#pragma once

namespace platform {

// A component that finishes its set-up once the whole layout has been read, the way a stored
// form hands every property to a component before the component acts on any of them.
class TComponent {
public:
    virtual ~TComponent() = default;
    virtual void Loaded() {}
};

} // namespace platform
