#include "platform/stretch.h"

namespace platform {

void StretchNearest(const std::uint32_t *from, int fromWidth, int fromHeight, std::uint32_t *to,
                    int toWidth, int toHeight)
{
    // In whole numbers: the centre of target pixel x is (2x + 1) / 2 target pixels in, and
    // 64 bits hold the products for any size a window can have.
    const std::int64_t sw = fromWidth, sh = fromHeight, dw = toWidth, dh = toHeight;
    for (std::int64_t y = 0; y < dh; ++y) {
        const std::uint32_t *in = from + (2 * y + 1) * sh / (2 * dh) * sw;
        for (std::int64_t x = 0; x < dw; ++x)
            *to++ = in[(2 * x + 1) * sw / (2 * dw)];
    }
}

} // namespace platform
