// Any bytes given to the picture decoder end in a picture or in TJPEGImage::Error.

#include "platform/jpegimage.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Not copied: the decoder reads a QByteArray, and one that wraps the input keeps its bounds
    // exactly, so a read past them is caught.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        const QImage image = platform::TJPEGImage::Decode(bytes);
        if (image.isNull())
            __builtin_trap(); // a decoded picture always has pixels
    } catch (const platform::TJPEGImage::Error &) {
    }
    return 0;
}
