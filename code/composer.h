#pragma once

// The composer's state and what each choice does to it. The window keeps this state in its
// controls (the hidden labels and the picture weight), the page in a Composer; both follow the
// rules here.

#include <string>
#include <string_view>

namespace code {

// The state before any choice: what the window's hidden labels hold as it opens, and the weight
// that goes with it. The sound selector then stands at its starting text, position -1.
inline constexpr std::string_view StartingPictureCode = "00";
inline constexpr std::string_view StartingSoundCode = "0";
inline constexpr int StartingPictureWeight = 0;

// Whether a sound position has a clip to play (and so Play is enabled): every sound entry but
// the first, "No Sound ".
bool HasClip(int soundPosition);

// The clip of a sound position that HasClip: sound k plays clip k - 1.
int ClipOf(int soundPosition);

// The composer's state in one place, for a front end without controls to keep it in.
struct Composer {
    std::string PictureCode{StartingPictureCode};
    std::string SoundCode{StartingSoundCode};
    int PictureWeight = StartingPictureWeight;
    int SoundPosition = -1;

    // A choice in a selector, by position (-1 for its starting text): stores what the window's
    // handler stores.
    void ChoosePicture(int position);
    void ChooseSound(int position);

    // The code the state composes.
    std::string Code() const;
};

} // namespace code
