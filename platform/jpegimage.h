#pragma once

#include "platform/component.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace platform {

// A decoded picture: its pixels row by row from the top, 0xffRRGGBB each.
struct TBitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
};

// A JPEG picture kept in its compressed form and decoded by the backend's decoder (libjpeg, or
// the system's) when first needed.
class TJPEGImage {
public:
    // Raised for a stream the decoder cannot decode, with the decoder's own message, and for one
    // refused before or while decoding (empty, too large, too many scans), with a message of ours.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    explicit TJPEGImage(TBytes data)
        : data(data)
    {
    }

    TBytes Data() const { return data; }

    // The picture decoded onto white at its natural size; throws Error, and then again at the
    // next call.
    const TBitmap &Bitmap() const
    {
        if (!bitmap)
            bitmap = Decode(data);
        return *bitmap;
    }

    // Decodes a whole JPEG stream; throws Error.
    static TBitmap Decode(TBytes data);

private:
    TBytes data;
    mutable std::optional<TBitmap> bitmap;
};

} // namespace platform
