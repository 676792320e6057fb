/*
 * Holds the state behind a code: each choice stores its part, in either order, and Code composes
 * from what is stored.
 */
#include "code/composer.h"

#include "code/smscode.h"
#include "code/tables.h"

namespace code {

bool HasClip(int soundPosition)
{
    return soundPosition > 0 && soundPosition < static_cast<int>(SoundTable().size());
}

int ClipOf(int soundPosition)
{
    return soundPosition - 1;
}

void Composer::ChoosePicture(int position)
{
    const PictureLookupResult picture = PictureLookup(position);
    PictureWeight = picture.Weight;
    PictureCode = picture.Code;
}

void Composer::ChooseSound(int position)
{
    // The position is kept beside the code because the check sum counts the position while the
    // text shows the code.
    SoundPosition = position;
    SoundCode = SoundLookup(position);
}

std::string Composer::Code() const
{
    return ComposeCodeText(PictureCode, SoundCode, SoundPosition, PictureWeight);
}

} // namespace code
