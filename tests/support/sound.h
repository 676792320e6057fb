#pragma once

// What the sound tests share: a clip decoded independently of the player, and what SDL's disk
// driver has written to the file named in SDL_DISKAUDIOFILE.

#include <QByteArray>
#include <SDL.h>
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
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "dropframe");
    SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
    SDL_AudioSpec spec{};
    Uint8 *data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1,
                        &spec, &data, &length))
        return {};
    if (spec.format != AUDIO_S16SYS || spec.channels != 1)
        return {};
    Samples samples(reinterpret_cast<std::int16_t *>(data),
                    reinterpret_cast<std::int16_t *>(data + length));
    SDL_FreeWAV(data);
    return samples;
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
