#include "code/tables.h"

#include <array>

namespace code {

namespace {

// The rows come from the catalogue, written out one per position. The picture codes are not in
// position order ("BB" is position 1, "37" position 8): they are fixed by the codes people
// already send.
constexpr auto Pictures = std::to_array<PictureEntry>({
#include "picture_rows.inc"
});

constexpr auto Sounds = std::to_array<SoundEntry>({
#include "sound_rows.inc"
});

static_assert(Pictures.size() == 12 && Sounds.size() == 21, "the selectors' positions");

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
