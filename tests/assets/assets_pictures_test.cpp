// Checks the shipped artwork is in the form the program and the phones can use:
// the built-in pictures as baseline JFIF JPEGs of their listed size and about
// their listed byte size, the copy glyph as a 20x20 4-bit BMP, the small
// icons as palette PNGs, and the window's icons with those PNGs' pixels.
#include "embedded.h"

#include <QImage>
#include <QString>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#ifndef ASSETS_DIR
#error "define ASSETS_DIR as the path of the assets folder, as a string literal"
#endif

namespace {

using Bytes = std::vector<std::uint8_t>;

// The pictures and the glyph are checked as built into the program; the icons, which are
// installed beside it, as files.
Bytes readAsset(const std::string &relative)
{
    if (Bytes embedded = Embedded(relative); !embedded.empty())
        return embedded;
    std::ifstream in(std::string(ASSETS_DIR) + "/" + relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned be16(const Bytes &d, std::size_t at)
{
    return d[at] << 8 | d[at + 1];
}
std::uint32_t be32(const Bytes &d, std::size_t at)
{
    return std::uint32_t(be16(d, at)) << 16 | be16(d, at + 2);
}
std::uint32_t le32(const Bytes &d, std::size_t at)
{
    return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | std::uint32_t(d[at + 3]) << 24;
}

// ---- JPEG pictures -------------------------------------------------------

struct JpegInfo {
    std::string error; // empty when the marker walk reached the scan cleanly
    bool jfif = false;
    int frameMarker = -1; // 0xC0 for baseline
    int width = 0, height = 0, components = 0;
    bool endsWithEoi = false;
};

// Walks the header segments up to the start of the scan.
JpegInfo parseJpeg(const Bytes &d)
{
    JpegInfo info;
    if (d.size() < 4 || d[0] != 0xFF || d[1] != 0xD8) {
        info.error = "does not start with SOI";
        return info;
    }
    std::size_t at = 2;
    for (;;) {
        if (at + 4 > d.size()) {
            info.error = "ends before the scan";
            return info;
        }
        if (d[at] != 0xFF) {
            info.error = "no marker at offset " + std::to_string(at);
            return info;
        }
        const unsigned marker = d[at + 1];
        if (marker == 0xFF) { // fill byte before a marker
            ++at;
            continue;
        }
        const std::size_t length = be16(d, at + 2);
        if (length < 2 || at + 2 + length > d.size()) {
            info.error = "segment at offset " + std::to_string(at) + " runs past the end";
            return info;
        }
        const std::size_t body = at + 4;
        if (marker == 0xE0 && length >= 7 && std::memcmp(&d[body], "JFIF", 5) == 0)
            info.jfif = true;
        // C0..CF are frame headers except DHT (C4), JPG (C8) and DAC (CC).
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (info.frameMarker != -1 || length < 8) {
                info.error = "bad or repeated frame header";
                return info;
            }
            info.frameMarker = int(marker);
            info.height = int(be16(d, body + 1));
            info.width = int(be16(d, body + 3));
            info.components = d[body + 5];
        }
        if (marker == 0xDA)
            break; // start of scan: entropy-coded data follows
        at += 2 + length;
    }
    info.endsWithEoi = d[d.size() - 2] == 0xFF && d.back() == 0xD9;
    return info;
}

struct Picture {
    const char *name;
    const char *file;
    int width, height;
    double targetBytes;
};

const Picture kPictures[] = {
    {"Coffee Pot", "01-coffee-pot.jpg", 203, 172, 3724},
    {"Kid Crying By Speakers", "02-kid-crying-by-speakers.jpg", 210, 185, 4197},
    {"Girl Crying", "03-girl-crying.jpg", 206, 179, 4183},
    {"Wine Glasses", "04-wine-glasses.jpg", 210, 177, 4086},
    {"Heart", "05-heart.jpg", 207, 180, 3471},
    {"Broken Heart", "06-broken-heart.jpg", 209, 179, 3773},
    {"Kid In Car", "07-kid-in-car.jpg", 209, 180, 4321},
    {"Little Girl Looking At Watch", "08-little-girl-looking-at-watch.jpg", 206, 182, 4017},
    {"Rabbit", "09-rabbit.jpg", 208, 178, 4082},
    {"Kid Under Tree", "10-kid-under-tree.jpg", 203, 168, 4212},
    {"Kid With Thumb", "11-kid-with-thumb.jpg", 208, 182, 4021},
};

// Lets a failing case name its picture instead of dumping the struct's bytes.
void PrintTo(const Picture &p, std::ostream *os)
{
    *os << p.name;
}

class PictureFile : public ::testing::TestWithParam<Picture> {};

TEST_P(PictureFile, IsBaselineJfifOfListedSizeAndWeight)
{
    const Picture &p = GetParam();
    const Bytes data = readAsset(std::string("pictures/") + p.file);
    ASSERT_FALSE(data.empty()) << p.file << " is missing or empty";

    const JpegInfo jpeg = parseJpeg(data);
    ASSERT_EQ(jpeg.error, "");
    EXPECT_TRUE(jpeg.jfif) << "no JFIF APP0 segment";
    EXPECT_EQ(jpeg.frameMarker, 0xC0) << "frame is not baseline (SOF0); 0xC2 would be progressive";
    EXPECT_EQ(jpeg.width, p.width);
    EXPECT_EQ(jpeg.height, p.height);
    EXPECT_EQ(jpeg.components, 3);
    EXPECT_TRUE(jpeg.endsWithEoi) << "does not end with EOI";
    EXPECT_NEAR(double(data.size()), p.targetBytes, p.targetBytes * 0.25);
}

INSTANTIATE_TEST_SUITE_P(Builtin, PictureFile, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<Picture> &row) {
                             std::string id;
                             for (const char *c = row.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     id += *c;
                             return id;
                         });

// ---- copy glyph ------------------------------------------------------------

TEST(CopyGlyph, Is20x20FourBitBmpKeyedOnBackground)
{
    const Bytes d = readAsset("glyph/copy.bmp");
    ASSERT_GE(d.size(), 54u) << "copy.bmp is missing or too short for its headers";
    ASSERT_EQ(d[0], 'B');
    ASSERT_EQ(d[1], 'M');
    const std::uint32_t pixelsAt = le32(d, 10);
    const auto width = std::int32_t(le32(d, 18));
    const auto height = std::int32_t(le32(d, 22));
    EXPECT_EQ(le32(d, 14), 40u) << "not a BITMAPINFOHEADER";
    EXPECT_EQ(width, 20);
    EXPECT_EQ(std::abs(height), 20);
    ASSERT_EQ(d[28] | d[29] << 8, 4) << "bits per pixel";
    ASSERT_EQ(le32(d, 30), 0u) << "compressed; the pixels must be plain BI_RGB";

    const std::size_t stride = 12; // 20 pixels at 4 bits, padded to 4 bytes
    ASSERT_GE(d.size(), pixelsAt + stride * 20) << "pixel rows are cut short";
    // The program keys out the bottom-left pixel's colour; it must be the
    // background, so the other corners have to show the same colour.
    auto pixel = [&](int x, int y) { // y = 0 is the top row
        const int row = height > 0 ? 19 - y : y;
        const std::uint8_t b = d[pixelsAt + row * stride + x / 2];
        return x % 2 ? b & 0x0F : b >> 4;
    };
    const int key = pixel(0, 19);
    EXPECT_EQ(pixel(19, 19), key);
    EXPECT_EQ(pixel(0, 0), key);
    EXPECT_EQ(pixel(19, 0), key);
}

// ---- icons -----------------------------------------------------------------

struct Icon {
    const char *file;
    unsigned size;
    bool palette; // the window and taskbar sizes must be PNG8
};

const Icon kIcons[] = {
    {"icon-16.png", 16, true},  {"icon-32.png", 32, true},    {"icon-48.png", 48, false},
    {"icon-64.png", 64, false}, {"icon-128.png", 128, false}, {"icon-256.png", 256, false},
};

TEST(Icon, PngsHaveTheirSizeAndTransparency)
{
    for (const Icon &icon : kIcons) {
        SCOPED_TRACE(icon.file);
        const Bytes d = readAsset(std::string("icon/") + icon.file);
        static const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        ASSERT_GE(d.size(), 33u) << "missing or too short";
        ASSERT_EQ(std::memcmp(d.data(), signature, 8), 0) << "not a PNG";
        ASSERT_EQ(std::memcmp(&d[12], "IHDR", 4), 0);
        EXPECT_EQ(be32(d, 16), icon.size);
        EXPECT_EQ(be32(d, 20), icon.size);
        const unsigned depth = d[24], colourType = d[25];

        bool transparency = colourType == 4 || colourType == 6, ended = false;
        for (std::size_t at = 8; at + 12 <= d.size() && !ended; at += 12 + be32(d, at)) {
            transparency = transparency || std::memcmp(&d[at + 4], "tRNS", 4) == 0;
            ended = std::memcmp(&d[at + 4], "IEND", 4) == 0;
        }
        EXPECT_TRUE(ended) << "no IEND chunk: file cut short";
        EXPECT_TRUE(transparency) << "no alpha channel or tRNS chunk";
        if (icon.palette) {
            EXPECT_EQ(colourType, 3u) << "not a palette image";
            EXPECT_EQ(depth, 8u);
        }
    }
}

// The window's icons are built in as BMP, made from the small PNGs while building: the same
// pixels, translucent edges and all.
TEST(Icon, BuiltInWindowIconsHaveThePngsPixels)
{
    for (const int size : {16, 32}) {
        SCOPED_TRACE(size);
        const QString name = QStringLiteral("icon/icon-%1").arg(size);
        const QImage built(QStringLiteral(":/") + name + QStringLiteral(".bmp"), "bmp");
        const QImage png(QStringLiteral(ASSETS_DIR "/") + name + QStringLiteral(".png"), "png");
        ASSERT_FALSE(built.isNull()) << "not built in";
        ASSERT_FALSE(png.isNull());
        EXPECT_TRUE(built.hasAlphaChannel());
        EXPECT_EQ(built.convertToFormat(QImage::Format_ARGB32),
                  png.convertToFormat(QImage::Format_ARGB32));
    }
}

} // namespace
