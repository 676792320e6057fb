// Writes a PNG icon out as a 32-bit BMP with its alpha channel, for the window icon built into
// the program: the toolkit reads BMP itself, so no start of the program has to decode a PNG.
// (The toolkit's own BMP writer leaves the alpha channel out.)
//   icon_bmp IN.png OUT.bmp

#include <QFile>
#include <QImage>
#include <QtEndian>
#include <cstdio>

namespace {

void Put(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_bmp IN.png OUT.bmp\n");
        return 2;
    }
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "icon_bmp: cannot read %s\n", argv[1]);
        return 1;
    }
    constexpr quint32 FileHeader = 14, InfoHeader = 108; // BITMAPV4HEADER: it has an alpha mask
    const auto pixels = static_cast<quint32>(image.width() * image.height() * 4);
    QByteArray out;
    out.append("BM");
    Put(out, FileHeader + InfoHeader + pixels, 4);
    Put(out, 0, 4);
    Put(out, FileHeader + InfoHeader, 4);
    Put(out, InfoHeader, 4);
    Put(out, static_cast<quint32>(image.width()), 4);
    Put(out, static_cast<quint32>(-image.height()), 4); // negative: top row first
    Put(out, 1, 2);                                     // planes
    Put(out, 32, 2);                                    // bits per pixel
    Put(out, 3, 4);                                     // BI_BITFIELDS
    Put(out, pixels, 4);
    Put(out, 2835, 4); // 72 dpi
    Put(out, 2835, 4);
    Put(out, 0, 4);
    Put(out, 0, 4);
    Put(out, 0x00ff0000, 4); // red, green, blue and alpha masks of a little-endian ARGB word
    Put(out, 0x0000ff00, 4);
    Put(out, 0x000000ff, 4);
    Put(out, 0xff000000, 4);
    Put(out, 0x73524742, 4); // "sRGB"
    out.append(QByteArray(InfoHeader - 60, '\0'));
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            Put(out, row[x], 4);
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fprintf(stderr, "icon_bmp: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
