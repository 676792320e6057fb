// Built-in pictures read without the toolkit's image reader: the same pixels as the toolkit's
// reader gives, and broken files refused rather than read past their end.

#include "platform/qt/bmp.h"
#include "platform/qt/resources.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QTemporaryFile>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Returns a separate copy that a test may change. A name that is not built in gives an empty
// array, which the callers assert against.
QByteArray Bytes(const QString &name)
{
    const std::optional<QByteArray> bytes = platform::qt::BuiltInBytes(name);
    return bytes ? QByteArray(bytes->constData(), bytes->size()) : QByteArray();
}

// Naming the format keeps the reader from choosing one itself. A failed read gives a null image.
QImage ToolkitRead(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return QImageReader(&buffer, "bmp").read();
}

// BMP header numbers are little-endian. Calling data() detaches the array first, so other arrays
// that share its bytes keep theirs. The array must hold four bytes from the given offset.
void Put32(QByteArray &bytes, int at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

TEST(BuiltInBmp, ShippedPicturesHaveTheToolkitsPixels)
{
    for (const char *name : {":/glyph/copy.bmp", ":/icon/icon-16.bmp", ":/icon/icon-32.bmp"}) {
        SCOPED_TRACE(name);
        const QByteArray bytes = Bytes(QString::fromLatin1(name));
        ASSERT_FALSE(bytes.isEmpty()) << "not built in";
        const QImage ours = platform::qt::DecodeBmp(bytes);
        ASSERT_FALSE(ours.isNull()) << "left to the toolkit's reader";
        const QImage toolkit = ToolkitRead(bytes);
        ASSERT_FALSE(toolkit.isNull());
        // Compared apart from the pixels, since after conversion to ARGB32 an image without alpha
        // looks the same as one whose alpha is opaque throughout.
        EXPECT_EQ(ours.hasAlphaChannel(), toolkit.hasAlphaChannel());
        // One common format, so that a different way of storing the same pixels does not count as
        // a difference.
        EXPECT_EQ(ours.convertToFormat(QImage::Format_ARGB32),
                  toolkit.convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(platform::qt::BuiltInImage(QString::fromLatin1(name)), ours);
    }
}

// Each made from the glyph (20x20, 4 bits, bottom row first) or an icon (32 bits, top row
// first) by one change.
TEST(BuiltInBmp, BrokenFilesAreRefused)
{
    const QByteArray glyph = Bytes(QStringLiteral(":/glyph/copy.bmp"));
    const QByteArray icon = Bytes(QStringLiteral(":/icon/icon-16.bmp"));
    ASSERT_FALSE(glyph.isEmpty());
    ASSERT_FALSE(icon.isEmpty());
    // The offsets are BMP header fields: 10 where the pixels start, 14 the header size, 18 the
    // width, 22 the height, 46 the number of colours. The palette starts at 54 with four bytes a
    // colour, so pixels at 60 would fall inside its second entry. Four bits index 16 colours,
    // hence 17 is one too many. A negative height means top row first, and 0x80000001 read as
    // signed is -2147483647.
    const struct {
        const char *what;
        const QByteArray &from;
        std::function<void(QByteArray &)> change;
    } cases[] = {
        {"empty", glyph, [](QByteArray &b) { b.clear(); }},
        {"headers only", glyph, [](QByteArray &b) { b.truncate(54); }},
        {"last row cut short", glyph, [](QByteArray &b) { b.chop(1); }},
        {"icon's last row cut short", icon, [](QByteArray &b) { b.chop(1); }},
        {"not a BMP", glyph, [](QByteArray &b) { b[0] = 'X'; }},
        {"no width", glyph, [](QByteArray &b) { Put32(b, 18, 0); }},
        {"no height", glyph, [](QByteArray &b) { Put32(b, 22, 0); }},
        {"a huge width", glyph, [](QByteArray &b) { Put32(b, 18, 0x7fffffff); }},
        {"a huge top-first height", icon, [](QByteArray &b) { Put32(b, 22, 0x80000001); }},
        {"pixels past the end", glyph,
         [](QByteArray &b) { Put32(b, 10, static_cast<quint32>(b.size())); }},
        {"pixels far past the end", glyph, [](QByteArray &b) { Put32(b, 10, 0xffffffff); }},
        {"a header too short", glyph, [](QByteArray &b) { Put32(b, 14, 12); }},
        {"more colours than 4 bits index", glyph, [](QByteArray &b) { Put32(b, 46, 17); }},
        {"palette over the pixels", glyph, [](QByteArray &b) { Put32(b, 10, 60); }},
        // The glyph's pixels use more than its first two colours.
        {"a pixel past the palette", glyph, [](QByteArray &b) { Put32(b, 46, 2); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The copy shares its bytes until the change detaches it, so each case starts from the
        // unbroken file.
        QByteArray bytes = c.from;
        c.change(bytes);
        EXPECT_TRUE(platform::qt::DecodeBmp(bytes).isNull());
    }
}

// Kinds the build does not make are still read, by the toolkit.
TEST(BuiltInBmp, OtherKindsAreLeftToTheToolkit)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    // A single odd pixel in the last column of the last row shows up swapped rows or columns.
    picture.setPixel(2, 1, qRgb(250, 0, 5));
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/XXXXXX.bmp"));
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(picture.save(&file, "bmp")); // 24 bits
    // Closing flushes the picture; the file itself stays on disk until the QTemporaryFile is
    // destroyed.
    file.close();
    const QByteArray bytes = [&] {
        QFile in(file.fileName());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }();
    // A null image also means a kind that DecodeBmp does not read, not only a broken file.
    // BuiltInImage then still gets the picture, here from an ordinary path.
    EXPECT_TRUE(platform::qt::DecodeBmp(bytes).isNull());
    const QImage read = platform::qt::BuiltInImage(file.fileName());
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), picture);
}

} // namespace
