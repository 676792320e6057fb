#include "platform/pictureview.h"

#include "platform/jpegimage.h"
#include "platform/stretch.h"
#include "platform/win32/control.h"

#include <cstdint>
#include <memory>

namespace platform {

namespace {

// The stretch is our own, nearest-neighbour: each pixel takes the picture's pixel under its
// centre, the rule of the colour-on-colour stretch mode. Under wine, StretchBlt in that mode was
// measured to give neither that rule nor any other plain one.
class PictureViewPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

    std::string Name() const { return shown ? name : std::string(); }
    void Show(const TBitmap *picture, std::string_view pictureName)
    {
        SetAccessibleName(picture ? pictureName : std::string_view());
        shown = picture;
        name = pictureName;
        stretched.reset();
        Invalidate();
    }

    void Paint(HDC dc) override;

private:
    const TBitmap *shown = nullptr;
    std::string name;
    struct BitmapDeleter {
        void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
    };
    std::unique_ptr<std::remove_pointer_t<HBITMAP>, BitmapDeleter> stretched; // at the inner size
};

void PictureViewPeer::Paint(HDC dc)
{
    RECT frame = bounds;
    DrawEdge(dc, &frame, BDR_SUNKENOUTER, BF_RECT);
    if (!shown)
        return;
    const int width = bounds.right - bounds.left - 2, height = bounds.bottom - bounds.top - 2;
    if (width <= 0 || height <= 0)
        return;
    const HDC source = CreateCompatibleDC(dc);
    if (!stretched) {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void *bits = nullptr;
        stretched.reset(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        if (!stretched) {
            DeleteDC(source);
            return;
        }
        StretchNearest(shown->Pixels.data(), shown->Width, shown->Height,
                       static_cast<std::uint32_t *>(bits), width, height);
    }
    const HGDIOBJ old = SelectObject(source, stretched.get());
    BitBlt(dc, bounds.left + 1, bounds.top + 1, width, height, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

} // namespace

TPictureView::TPictureView(TForm &owner)
    : TControl(owner, std::make_unique<PictureViewPeer>(owner))
{
}

std::string TPictureView::PictureName() const
{
    return PeerOf<PictureViewPeer>(*this).Name();
}

void TPictureView::ShowPicture(const TJPEGImage *picture, std::string_view name)
{
    // Decoded first, so that a picture that cannot be decoded changes nothing.
    const TBitmap *bitmap = picture ? &picture->Bitmap() : nullptr;
    PeerOf<PictureViewPeer>(*this).Show(bitmap, name);
}

} // namespace platform
