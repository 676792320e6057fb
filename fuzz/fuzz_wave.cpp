// Any bytes given to the sound backend are played or refused, as the player would have them.
// SDL's dummy driver stands in for a device.

#include "platform/qt/sound/module.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (plimsms_sound_module()->Start() < 1)
        std::abort(); // nothing would be played: the run would fuzz nothing
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const PlimsmsSoundModule &backend = *plimsms_sound_module();
    backend.Play(data, size);
    backend.Stop();
    return 0;
}
