#include "platform/jpegimage.h"

#include "platform/helperpath.h"
#include "platform/jpegdecoder.h"

#include <limits>

namespace platform {

namespace {

const PlimsmsJpegDecoder *Decoder()
{
    static const PlimsmsJpegDecoder *const decoder = [] {
        using Entry = const PlimsmsJpegDecoder *(*)();
        const auto entry =
            reinterpret_cast<Entry>(HelperModuleEntry("plimsms-jpeg.so", PlimsmsJpegDecoderEntry));
        const PlimsmsJpegDecoder *module = entry ? entry() : nullptr;
        return module && module->version == PlimsmsJpegDecoderVersion ? module : nullptr;
    }(); // stays loaded for the life of the process
    return decoder;
}

// The decoded picture's rows, in an image of the toolkit's own 32-bit layout.
unsigned char *Rows(void *context, unsigned width, unsigned height, std::size_t *stride)
{
    constexpr unsigned Max = std::numeric_limits<int>::max();
    if (width > Max || height > Max)
        return nullptr;
    QImage &image = *static_cast<QImage *>(context);
    image = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (image.isNull())
        return nullptr;
    image.fill(Qt::white);
    *stride = static_cast<std::size_t>(image.bytesPerLine());
    return image.bits();
}

} // namespace

TJPEGImage::TJPEGImage(QByteArray bytes)
    : data(std::move(bytes))
{
}

const QImage &TJPEGImage::Bitmap() const
{
    if (bitmap.isNull())
        bitmap = Decode(data);
    return bitmap;
}

QImage TJPEGImage::Decode(const QByteArray &data)
{
    const PlimsmsJpegDecoder *decoder = Decoder();
    if (!decoder)
        throw Error("The picture decoder plimsms-jpeg.so is missing");
    QImage image;
    const PlimsmsJpegTarget target{&image, Rows};
    char message[256] = {};
    if (!decoder->Decode(reinterpret_cast<const unsigned char *>(data.constData()),
                         static_cast<std::size_t>(data.size()), &target, message, sizeof message))
        throw Error(message);
    return image;
}

} // namespace platform
