#pragma once

// The system's simple sound player: plays a WAVE image held in memory, one at a time, without
// making the caller wait. On Linux it is our own, on SDL, started on a thread of its own with
// the first sound; on Windows it is the system's (winmm).

#include "platform/component.h"

namespace platform {

// Flags of sndPlaySound, with the values the original system gives them.
inline constexpr unsigned SND_SYNC = 0x0000;      // return when the sound has ended
inline constexpr unsigned SND_ASYNC = 0x0001;     // return at once
inline constexpr unsigned SND_NODEFAULT = 0x0002; // no default sound when this one fails
inline constexpr unsigned SND_MEMORY = 0x0004;    // the sound is a WAVE image in memory

// Plays a WAVE image (SND_MEMORY), cutting off the sound that plays; with an empty image, stops
// it. The image is used in place, so it must outlive its playing, as built-in data does. There is
// no default sound to fall back on, so SND_NODEFAULT changes nothing. A sound that cannot be
// played, or a system without a sound device, gives silence. Returns false when the request was
// refused outright (no SND_MEMORY).
bool sndPlaySound(TBytes sound, unsigned flags);

// The number of sound output devices: 0 when the system has none. Until the sound system has
// been started by a first sound, a device is assumed, so the answer never waits for it.
unsigned waveOutGetNumDevs();

} // namespace platform
