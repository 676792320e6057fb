#pragma once

#include "platform/button.h"

namespace platform {

// A button showing a picture, its glyph, alone. The colour of the glyph's bottom-left pixel is
// its background, drawn as the button face (see GlyphKeyColour). Its name for screen readers is
// its accessible name.
class TBitBtn : public TButton {
public:
    explicit TBitBtn(TForm &owner);

    // The glyph, by the name of a built-in BMP.
    void SetGlyph(std::string_view resource);
};

} // namespace platform
