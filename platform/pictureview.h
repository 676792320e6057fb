#pragma once

#include "platform/control.h"

namespace platform {

class TJPEGImage;

// A view of one picture inside a one-pixel sunken frame, stretched over the whole inner area in
// device pixels by the centre rule (see StretchNearest), whatever its proportions. It is
// transparent: without a picture only the frame is drawn and whatever lies beneath shows
// through. Clicks on it are its own. A screen reader meets it as an image named by the picture
// shown, or without one by the label that stands for it.
class TPictureView : public TControl {
public:
    explicit TPictureView(TForm &owner);

    // The picture list shown, by its name in the layout.
    void SetGraphicList(std::string_view name) { listName = name; }
    // The name of the picture shown, empty without one.
    std::string PictureName() const;

protected:
    const std::string &GraphicListName() const { return listName; }

    // Shows a picture, or none. The picture is decoded first: one that cannot be decoded throws
    // TJPEGImage::Error and leaves the view as it was.
    void ShowPicture(const TJPEGImage *picture, std::string_view name = {});

private:
    std::string listName;
};

} // namespace platform
