#pragma once

// What the player plays from a WAVE image: SDL's loader under the player's own hints. The one
// oracle for every test and tool that holds sound to the player (the clips, what the sound
// device is sent, the page's decoder).

#include "platform/qt/sound/wavehints.h"

#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace sdlwave {

struct Wave {
    int Channels = 0; // 0: SDL refused the image, and SDL_GetError() says why
    int Rate = 0;
    std::vector<std::int16_t> Samples; // interleaved by channel
};

inline Wave Decode(const void *image, std::size_t size)
{
    platform::SetWaveHints();
    SDL_AudioSpec spec{};
    Uint8 *data = nullptr;
    Uint32 length = 0;
    SDL_RWops *source =
        size <= INT32_MAX ? SDL_RWFromConstMem(image, static_cast<int>(size)) : nullptr;
    if (!source || !SDL_LoadWAV_RW(source, 1, &spec, &data, &length))
        return {};
    // The clips' encodings all decode to 16-bit samples; anything else is no clip of ours.
    if (spec.format != AUDIO_S16SYS) {
        SDL_FreeWAV(data);
        SDL_SetError("decoded to SDL audio format 0x%x, not 16-bit samples", spec.format);
        return {};
    }
    Wave wave{spec.channels, spec.freq, std::vector<std::int16_t>(length / 2)};
    if (length)
        std::memcpy(wave.Samples.data(), data, length / 2 * 2);
    SDL_FreeWAV(data);
    return wave;
}

} // namespace sdlwave
