#pragma once

// How SDL's WAVE loader is set up to decode the clips: for the player, and for the tests that
// hold the page's decoder and the sound heard to what the player decodes. SDL alone, no toolkit.

#include <SDL_hints.h>

namespace platform {

// Our clips end in a short block: decode it too, and no further than the "fact" chunk's length
// (SDL's default drops that block and ignores the chunk).
inline void SetWaveHints()
{
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "dropframe");
    SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
}

} // namespace platform
