// Reads raw 16-bit little-endian mono sound and prints how many seconds of it are audible
// (50 ms windows above -45 dBFS) and its peak in dBFS.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundlevel FILE RATE\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    const int rate = std::atoi(argv[2]);
    const std::size_t window = static_cast<std::size_t>(rate / 20);
    std::size_t audible = 0;
    double peak = 0, sum = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const double sample = static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8) / 32768.0;
        peak = std::max(peak, std::fabs(sample));
        sum += sample * sample;
        if (++count == window) {
            audible += std::sqrt(sum / static_cast<double>(window)) > std::pow(10.0, -45.0 / 20);
            sum = 0;
            count = 0;
        }
    }
    std::printf("%.2f %.1f\n", static_cast<double>(audible) / 20,
                peak > 0 ? 20 * std::log10(peak) : -999.0);
    return 0;
}
