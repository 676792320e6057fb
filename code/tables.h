#pragma once

#include <span>
#include <string_view>

namespace code {

// One row of the picture table, addressed by the picture selector's position.
struct PictureEntry {
    std::string_view Text; // the selector's entry
    std::string_view Code; // two characters
    int Weight;            // digit sum of Code, stored rather than derived
};

// One row of the sound table, addressed by the sound selector's position.
struct SoundEntry {
    std::string_view Text; // the selector's entry
    std::string_view Code; // one character
};

std::span<const PictureEntry> PictureTable(); // positions 0 to 11
std::span<const SoundEntry> SoundTable();     // positions 0 to 20

// The outcome of the picture selector's position: inside the table its row's code and weight,
// outside it (no entry selected) an empty code that counts for nothing.
struct PictureLookupResult {
    std::string_view Code;
    int Weight;
};
PictureLookupResult PictureLookup(int position);

// The sound code for the sound selector's position; empty when no entry is selected.
std::string_view SoundLookup(int position);

} // namespace code
