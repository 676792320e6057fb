#pragma once

#include <cstdint>

namespace platform {

// The preview's stretch: each target pixel takes the source pixel under its centre, whatever
// the proportions, with no smoothing. Pixels are 32-bit, rows top down and unpadded.
void StretchNearest(const std::uint32_t *from, int fromWidth, int fromHeight, std::uint32_t *to,
                    int toWidth, int toHeight);

} // namespace platform
