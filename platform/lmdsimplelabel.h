#pragma once

#include "platform/label.h"

namespace platform {

// A caption in its own font and colour that can carry a link. A click on it asks the desktop's
// shell to open the link; when the shell reports that it could not, the link is turned off for
// the rest of the run and the label disabled, keeping its look and its pointer, so that later
// clicks fall through to the form. A screen reader meets it as a link it can open.
class TLMDSimpleLabel : public TLabel {
public:
    explicit TLMDSimpleLabel(TForm &owner);

    void SetFontColor(TColor colour);
    std::string Link() const;
    void SetLink(std::string_view target);

    // Asks the shell to open the link, as a click does; nothing without a link or while disabled.
    void Open();
};

} // namespace platform
