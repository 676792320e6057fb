// Any bytes given to the picture decoder end in a picture or in TJPEGImage::Error.

#include "platform/jpegimage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Not copied: the decoder reads the input where it is, so a read past its bounds is caught.
    const platform::TBytes bytes(reinterpret_cast<const char *>(data), size);
    try {
        const platform::TBitmap image = platform::TJPEGImage::Decode(bytes);
        if (image.Pixels.empty())
            __builtin_trap(); // a decoded picture always has pixels
    } catch (const platform::TJPEGImage::Error &) {
    }
    return 0;
}
