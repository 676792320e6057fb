#include "platform/qt/bmp.h"

#include "platform/qt/resources.h"

#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace platform::qt {

namespace {

quint32 Little32(const uchar *at)
{
    return qFromLittleEndian<quint32>(at);
}

} // namespace

QImage DecodeBmp(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const auto size = static_cast<quint64>(bytes.size());
    constexpr quint64 FileHeader = 14, InfoHeader = 40;
    if (size < FileHeader + InfoHeader || data[0] != 'B' || data[1] != 'M')
        return {};
    const quint64 pixelsAt = Little32(data + 10);
    const quint64 headerSize = Little32(data + 14);
    const auto width = static_cast<qint32>(Little32(data + 18));
    const auto height = static_cast<qint32>(Little32(data + 22));
    const int bits = qFromLittleEndian<quint16>(data + 28);
    const quint32 compression = Little32(data + 30);
    // A built-in picture is small; a large claim is a broken file, not something to allocate.
    constexpr qint32 MaxSide = 1024;
    if (headerSize < InfoHeader || width <= 0 || width > MaxSide || height == 0 ||
        height < -MaxSide || height > MaxSide)
        return {};
    const int rows = height < 0 ? -height : height;
    const quint64 stride = (static_cast<quint64>(width) * bits + 31) / 32 * 4;
    if (pixelsAt + stride * rows > size)
        return {};
    const auto row = [&](int y) {
        return data + pixelsAt + stride * (height < 0 ? y : rows - 1 - y);
    };

    if ((bits == 4 || bits == 8) && compression == 0) {
        const quint64 colours = Little32(data + 46) ? Little32(data + 46) : 1u << bits;
        const quint64 paletteAt = FileHeader + headerSize;
        if (colours > (1u << bits) || paletteAt + colours * 4 > pixelsAt)
            return {};
        QImage image(width, rows, QImage::Format_RGB32);
        for (int y = 0; y < rows; ++y) {
            const uchar *in = row(y);
            auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const unsigned index =
                    bits == 8 ? in[x] : (x % 2 ? in[x / 2] & 0x0f : in[x / 2] >> 4);
                if (index >= colours)
                    return {};
                const uchar *bgr = data + paletteAt + index * 4;
                out[x] = qRgb(bgr[2], bgr[1], bgr[0]);
            }
        }
        return image;
    }

    constexpr quint32 BitFields = 3;
    if (bits == 32 && compression == BitFields && headerSize >= 56 &&
        Little32(data + 54) == 0x00ff0000 && Little32(data + 58) == 0x0000ff00 &&
        Little32(data + 62) == 0x000000ff && Little32(data + 66) == 0xff000000) {
        QImage image(width, rows, QImage::Format_ARGB32);
        for (int y = 0; y < rows; ++y) {
            const uchar *in = row(y);
            auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                out[x] = Little32(in + 4 * x);
        }
        return image;
    }
    return {};
}

QImage BuiltInImage(const QString &name)
{
    const QByteArray suffix = QFileInfo(name).suffix().toLatin1().toLower();
    if (suffix == "bmp") {
        // The toolkit's image reader, even told the format, first reads the description of
        // every image format plug-in on the system; the BMPs our build makes need none.
        if (const std::optional<QByteArray> bytes = BuiltInBytes(name)) {
            if (QImage image = DecodeBmp(*bytes); !image.isNull())
                return image;
        }
    }
    // Told the format, and told not to guess: a reader left to guess loads every image format
    // plug-in on the system to ask each one first, even for a format it reads itself.
    QImageReader reader(name, suffix);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace platform::qt
