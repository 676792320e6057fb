#pragma once

#include "platform/component.h"

#include <memory>

namespace platform {

// A font as the layout names it: the family and the size in points at 96 pixels per inch.
struct TFontSpec {
    std::string Name;
    int PointSize = 8;
    bool Underline = false;
};

struct TColor {
    int Red = 0, Green = 0, Blue = 0;
};

enum TCursor { crDefault, crHandPoint };

// A component the person sees: placed on the form, shown or hidden, enabled or not, in its own
// font or the form's, with a hint under the pointer and a name and description for screen
// readers. Its backend's object, the Peer, is made with it and goes with it.
class TControl : public TComponent {
public:
    ~TControl() override;

    void SetName(std::string_view name) override;
    void Loaded() override;

    void SetBounds(int left, int top, int width, int height);
    void SetVisible(bool visible);
    bool Visible() const;
    void SetEnabled(bool enabled);
    bool Enabled() const;
    void SetFont(const TFontSpec &font);
    void SetCursor(TCursor cursor);
    void SetHint(std::string_view hint);
    void SetAccessibleName(std::string_view name);
    void SetAccessibleDescription(std::string_view description);

    // The backend's object behind the control, for the backend and its tests.
    class Peer;
    Peer &Native() const { return *peer; }

protected:
    TControl(TForm &owner, std::unique_ptr<Peer> peer);

private:
    std::unique_ptr<Peer> peer;
};

} // namespace platform
