#include "platform/sound.h"

#include "platform/win32/lazy.h"

#include <mmsystem.h>

// The system's header makes sndPlaySound a name for its ANSI or wide entry; ours is our own.
#undef sndPlaySound

namespace platform {

bool sndPlaySound(TBytes sound, unsigned flags)
{
    // With no sound, the call stops what plays.
    const char *image = sound.empty() ? nullptr : sound.data();
    static auto *const play = Lazy<decltype(::sndPlaySoundA)>(L"winmm.dll", "sndPlaySoundA");
    return play && play(image, flags) != FALSE;
}

unsigned waveOutGetNumDevs()
{
    static auto *const devices =
        Lazy<decltype(::waveOutGetNumDevs)>(L"winmm.dll", "waveOutGetNumDevs");
    return devices ? devices() : 0;
}

} // namespace platform
