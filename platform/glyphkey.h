#pragma once

#include <cstdint>

namespace platform {

// The copy glyph's background, which shows the button face: the colour of its bottom-left
// pixel. Pixels are 0xAARRGGBB, rows top down and unpadded; the glyph has at least one.
std::uint32_t GlyphKeyColour(const std::uint32_t *pixels, int width, int height);

// Whether a glyph pixel is background: its colour is the key's, whatever either's alpha.
bool IsGlyphBackground(std::uint32_t pixel, std::uint32_t key);

} // namespace platform
