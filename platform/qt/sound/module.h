#pragma once

// The interface between the sound player and its backend module, which holds everything that
// needs SDL. The module is loaded when the first sound is played, so that a start of the
// program pays for none of SDL's libraries. All functions are called from the player's one
// thread, never from the window's.

#include <cstddef>

extern "C" {

struct PlimsmsSoundModule {
    int version; // PlimsmsSoundModuleVersion

    // Starts the audio system. Returns the number of output devices: 0 when there is none or
    // the system cannot start, at least 1 when the default device may be used.
    int (*Start)();
    // Decodes a WAVE image and plays it on the default device, cutting off what plays.
    // Returns the length of the sound in milliseconds, or -1 when it cannot be played.
    long (*Play)(const void *wave, std::size_t size);
    // Ends the sound that plays at once.
    void (*Stop)();
    // Gives the output device back to the system, as when nothing has played for a while.
    void (*Release)();
};

// The one entry point of the module.
const PlimsmsSoundModule *plimsms_sound_module();
}

inline constexpr int PlimsmsSoundModuleVersion = 1;
inline constexpr const char *PlimsmsSoundModuleEntry = "plimsms_sound_module";
