// Writes a picture as the preview must show it at a size, from the tests' one rule for it
// (tests/nearest.h), for the wine window test to compare a screenshot with:
//   stretched PICTURE.rgb WIDTH HEIGHT TO_WIDTH TO_HEIGHT OUT.rgb
// both raw RGB, rows top down.

#include "tests/support/nearest.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char *argv[])
{
    if (argc != 7) {
        std::fprintf(stderr, "usage: stretched PICTURE.rgb WIDTH HEIGHT TO_WIDTH TO_HEIGHT OUT\n");
        return 2;
    }
    const int pw = std::atoi(argv[2]), ph = std::atoi(argv[3]);
    const int width = std::atoi(argv[4]), height = std::atoi(argv[5]);
    if (pw <= 0 || ph <= 0 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "stretched: sizes must be positive\n");
        return 2;
    }
    std::vector<unsigned char> picture(static_cast<std::size_t>(pw) * ph * 3);
    std::FILE *in = std::fopen(argv[1], "rb");
    const bool read = in && std::fread(picture.data(), 1, picture.size(), in) == picture.size() &&
                      std::fgetc(in) == EOF;
    if (in)
        std::fclose(in);
    if (!read) {
        std::fprintf(stderr, "stretched: %s is not %dx%d RGB\n", argv[1], pw, ph);
        return 1;
    }
    std::vector<unsigned char> out;
    out.reserve(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const int sy = nearest::SourceUnder(y, height, ph);
        for (int x = 0; x < width; ++x) {
            const int sx = nearest::SourceUnder(x, width, pw);
            const unsigned char *pixel = &picture[(static_cast<std::size_t>(sy) * pw + sx) * 3];
            out.insert(out.end(), pixel, pixel + 3);
        }
    }
    std::FILE *to = std::fopen(argv[6], "wb");
    const bool written = to && std::fwrite(out.data(), 1, out.size(), to) == out.size();
    if (to && std::fclose(to) != 0)
        return 1;
    return written ? 0 : 1;
}
