#pragma once

#include "platform/control.h"

namespace platform {

// A caption drawn from the top-left of its box, in its font, on whatever lies beneath. It takes
// the clicks that land on it while it is visible and enabled, so they do not count as clicks on
// the form. A label that stands for another control (its focus control) names that control for
// screen readers.
class TLabel : public TControl {
public:
    explicit TLabel(TForm &owner);

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    void SetFocusControl(TControl *control);

protected:
    TLabel(TForm &owner, std::unique_ptr<Peer> peer);
};

} // namespace platform
