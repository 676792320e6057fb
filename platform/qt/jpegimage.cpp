/*
 * Decodes a JPEG stream into a bitmap through a module loaded at the first decode. Decode passes
 * the module a target made of its own bitmap and the Rows callback. Once the module knows the
 * picture's size it calls Rows, which sizes the bitmap and lends out its memory for the pixels.
 */
#include "platform/jpegimage.h"

#include "platform/qt/helpers.h"
#include "platform/qt/jpeg/module.h"

#include <limits>

namespace platform {

namespace {

const PlimsmsJpegDecoder *Decoder()
{
    // The static is set once, so a failed load is remembered too: later calls get the same null
    // without another try.
    static const PlimsmsJpegDecoder *const decoder = [] {
        using Entry = const PlimsmsJpegDecoder *(*)();
        const auto entry = reinterpret_cast<Entry>(
            qt::HelperModuleEntry("plimsms-jpeg.so", PlimsmsJpegDecoderEntry));
        const PlimsmsJpegDecoder *module = entry ? entry() : nullptr;
        return module && module->version == PlimsmsJpegDecoderVersion ? module : nullptr;
    }(); // stays loaded for the life of the process
    return decoder;
}

// The decoded picture's rows, on white.
unsigned char *Rows(void *context, unsigned width, unsigned height, std::size_t *stride)
{
    // The module refuses pictures of more than 2^26 pixels before it asks for rows.
    constexpr unsigned Max = std::numeric_limits<int>::max();
    if (width > Max || height > Max)
        return nullptr;
    TBitmap &bitmap = *static_cast<TBitmap *>(context);
    bitmap.Width = static_cast<int>(width);
    bitmap.Height = static_cast<int>(height);
    // Sized before data() is taken, as resizing can move the buffer. A 3 by 2 picture gets 6
    // pixels and a stride of 12 bytes.
    bitmap.Pixels.assign(std::size_t{width} * height, 0xffffffff);
    *stride = std::size_t{width} * 4;
    return reinterpret_cast<unsigned char *>(bitmap.Pixels.data());
}

} // namespace

TBitmap TJPEGImage::Decode(TBytes data)
{
    const PlimsmsJpegDecoder *decoder = Decoder();
    if (!decoder)
        throw Error("The picture decoder plimsms-jpeg.so is missing");
    TBitmap bitmap;
    const PlimsmsJpegTarget target{&bitmap, Rows};
    char message[256] = {};
    if (!decoder->Decode(reinterpret_cast<const unsigned char *>(data.data()), data.size(), &target,
                         message, sizeof message))
        throw Error(message);
    return bitmap;
}

} // namespace platform
