#pragma once

#include "platform/control.h"

namespace platform {

// A push button that raises Click with itself as the sender. Space, Return and Enter press it
// while it has the focus.
class TButton : public TControl {
public:
    explicit TButton(TForm &owner);

    void SetCaption(std::string_view caption);

    TNotifyEvent Click;

protected:
    TButton(TForm &owner, std::unique_ptr<Peer> peer);
};

} // namespace platform
