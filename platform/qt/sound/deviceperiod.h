#pragma once

// How many frames the player asks of SDL's device at a clip's rate. SDL holds one buffer of this
// size, and asks the sound server to hold one more, so a stop or a new clip is heard after about
// two of them: about 10 ms each keeps both under 30 ms. Shorter ones would make SDL's thread wake
// so often that a busy machine lets the server run dry. SDL alone, no toolkit.

#include <SDL_stdinc.h>

namespace platform {

// The smallest power of two lasting at least 10 ms.
inline constexpr Uint16 DeviceFrames(int rate)
{
    Uint16 frames = 16;
    while (frames < 8192 && frames * 100 < rate)
        frames *= 2;
    return frames;
}

} // namespace platform
