#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace web {

// A RIFF WAVE image in Microsoft ADPCM decoded to 16-bit samples, interleaved by channel.
struct DecodedWave {
    int Channels = 0;
    int Rate = 0;
    std::vector<std::int16_t> Samples;
};

// Decodes the image the way the window's player has SDL's loader decode it, sample for sample, so
// that the page plays what the window plays: whole blocks of the data chunk and a short last
// block up to its last whole byte, no further than the first "fact" chunk's length, every step
// dividing with truncation toward zero. Returns false, leaving `out` empty, for anything that is
// not MS ADPCM in one or two channels, whose chunks do not add up or that decodes to no sample.
bool DecodeMsAdpcm(const std::uint8_t *data, std::size_t size, DecodedWave &out);

} // namespace web
