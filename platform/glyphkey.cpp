/*
 * Picks a glyph's background colour and tests pixels against it.
 */
#include "platform/glyphkey.h"

#include <cstddef>

namespace platform {

std::uint32_t GlyphKeyColour(const std::uint32_t *pixels, int width, int height)
{
    return pixels[static_cast<std::size_t>(height - 1) * static_cast<std::size_t>(width)];
}

bool IsGlyphBackground(std::uint32_t pixel, std::uint32_t key)
{
    // The mask drops the alpha byte, so 0xff0000ff matches 0x000000ff.
    return ((pixel ^ key) & 0xffffffu) == 0;
}

} // namespace platform
