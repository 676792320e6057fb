#pragma once

#include <cstdint>

namespace web {

// The preview's stretch: each target pixel takes the source pixel under its centre, whatever
// the proportions, with no smoothing (the window's rule). Pixels are 32-bit, rows unpadded.
inline void StretchNearest(const std::uint32_t *from, int fromWidth, int fromHeight,
                           std::uint32_t *to, int toWidth, int toHeight)
{
    const std::int64_t sw = fromWidth, sh = fromHeight, dw = toWidth, dh = toHeight;
    for (std::int64_t y = 0; y < dh; ++y) {
        const std::uint32_t *in = from + (2 * y + 1) * sh / (2 * dh) * sw;
        for (std::int64_t x = 0; x < dw; ++x)
            *to++ = in[(2 * x + 1) * sw / (2 * dw)];
    }
}

} // namespace web
