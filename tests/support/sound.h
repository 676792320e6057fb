#pragma once

// What the sound tests share: a clip decoded independently of the player, and what SDL's disk
// driver has written to the file named in SDL_DISKAUDIOFILE.

#include "sdlwave.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace soundtest {

using Samples = std::vector<std::int16_t>;

inline Samples Decoded(std::string_view wave)
{
    return sdlwave::Decode(wave.data(), wave.size()).Samples;
}

inline Samples Heard()
{
    std::ifstream in(std::getenv("SDL_DISKAUDIOFILE"), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    Samples samples(bytes.size() / 2);
    if (!samples.empty())
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

} // namespace soundtest
