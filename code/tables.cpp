#include "code/tables.h"

#include <array>

namespace code {

namespace {

// The codes are not in position order ("BB" is position 1, "37" position 8): they are fixed by
// the codes people already send, so each row is written out.
constexpr std::array<PictureEntry, 12> Pictures{{
    {"No Picture", "00", 0},
    {"Coffee Pot", "BB", 22},
    {"Kid Crying By Speakers", "11", 2},
    {"Girl Crying", "25", 7},
    {"Wine Glasses", "33", 6},
    {"Heart", "44", 8},
    {"Broken Heart", "55", 10},
    {"Kid In Car", "66", 12},
    {"Little Girl Looking At Watch", "37", 10},
    {"Rabbit", "88", 16},
    {"Kid Under Tree", "99", 18},
    {"Kid With Thumb", "AA", 20},
}};

// Entry 0 keeps its trailing space: it is what the selector shows once chosen, unlike the
// selector's starting text "No Sound".
constexpr std::array<SoundEntry, 21> Sounds{{
    {"No Sound ", "0"}, {"Yippi", "1"},  {"Mmmm", "2"},   {"Oooh", "3"}, {"Tada", "4"},
    {"Ohh Ahh", "5"},   {"Heehee", "6"}, {"Hahaha", "7"}, {"Ahhh", "8"}, {"Umm", "9"},
    {"Amen", "A"},      {"Lalala", "B"}, {"Waah", "C"},   {"Zoom", "D"}, {"Aha", "E"},
    {"Eeek", "F"},      {"Yikes", "G"},  {"Grrrr", "H"},  {"Oops", "I"}, {"Boo", "J"},
    {"Hmmm", "K"},
}};

} // namespace

std::span<const PictureEntry> PictureTable()
{
    return Pictures;
}
std::span<const SoundEntry> SoundTable()
{
    return Sounds;
}

PictureLookupResult PictureLookup(int position)
{
    if (position < 0 || position >= static_cast<int>(Pictures.size()))
        return {"", 0};
    const PictureEntry &entry = Pictures[static_cast<std::size_t>(position)];
    return {entry.Code, entry.Weight};
}

std::string_view SoundLookup(int position)
{
    if (position < 0 || position >= static_cast<int>(Sounds.size()))
        return "";
    return Sounds[static_cast<std::size_t>(position)].Code;
}

} // namespace code
