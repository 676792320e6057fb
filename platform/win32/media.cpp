/*
 * Decodes JPEG pictures on demand, looks up built-in data by list index, paints a framed picture
 * and plays sounds. A picture is decoded once, by whichever of its accessors is called first, and
 * its bitmap, size and pixel pointer are kept for later calls. The view borrows such a picture and
 * keeps its own stretched copy, so that repeated paints need only a blit. System functions outside
 * the ordinary window set are fetched through Lazy and held in statics.
 */
#include "platform/win32/media.h"

#include "platform/stretch.h"
#include "platform/win32/lazy.h"

#include <cstring>
#include <mmsystem.h>
#include <ocidl.h>
#include <olectl.h>

// The system's header makes sndPlaySound a name for its ANSI or wide entry; ours is our own.
#undef sndPlaySound

namespace platform {

namespace {

template <class Interface> struct Released {
    void operator()(Interface *object) const { object->Release(); }
};
template <class Interface> using ComPtr = std::unique_ptr<Interface, Released<Interface>>;

} // namespace

// TJPEGImage

TJPEGImage::TJPEGImage(TBytes stream)
    : data(stream)
{
}

// The three cached members are set only at the very end, so a throw leaves the picture undecoded
// and the next call tries again. The caller gets a handle that this object still owns and must not
// delete it.
HBITMAP TJPEGImage::Bitmap() const
{
    if (bitmap)
        return bitmap.get();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, data.size());
    if (!memory)
        throw Error("Out of memory");
    std::memcpy(GlobalLock(memory), data.data(), data.size());
    GlobalUnlock(memory);
    // COM is started for the first picture, and stays until the program ends.
    static auto *const initialize = Lazy<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
    // The outcome is not tested: decoding is attempted even if COM reports a failure here, and a
    // real problem then shows up in the calls below.
    static const bool started =
        initialize && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
    static auto *const createStream =
        Lazy<decltype(CreateStreamOnHGlobal)>(L"ole32.dll", "CreateStreamOnHGlobal");
    static auto *const loadPicture =
        Lazy<decltype(OleLoadPicture)>(L"oleaut32.dll", "OleLoadPicture");
    (void)started;
    IStream *rawStream = nullptr;
    // With TRUE the stream owns the memory block and frees it on its last release, so GlobalFree
    // belongs only to this failure path.
    if (!createStream || !loadPicture || FAILED(createStream(memory, TRUE, &rawStream))) {
        GlobalFree(memory);
        throw Error("Out of memory");
    }
    const ComPtr<IStream> stream(rawStream);
    IPicture *rawPicture = nullptr;
    if (FAILED(loadPicture(stream.get(), static_cast<LONG>(data.size()), FALSE, IID_IPicture,
                           reinterpret_cast<void **>(&rawPicture))) ||
        !rawPicture)
        throw Error("JPEG error: the picture cannot be decoded");
    const ComPtr<IPicture> picture(rawPicture);

    // The natural size is the size of the picture's own bitmap.
    OLE_HANDLE handle = 0;
    BITMAP natural{};
    // The handle stays the picture's property; it is only measured here, not deleted.
    if (FAILED(picture->get_Handle(&handle)) ||
        !GetObjectW(reinterpret_cast<HGDIOBJ>(static_cast<UINT_PTR>(handle)), sizeof natural,
                    &natural))
        throw Error("JPEG error: the picture cannot be decoded");
    OLE_XSIZE_HIMETRIC hmWidth = 0;
    OLE_YSIZE_HIMETRIC hmHeight = 0;
    picture->get_Width(&hmWidth);
    picture->get_Height(&hmHeight);

    BITMAPINFO info{};
    // The negative height makes the first row in memory the top one, the order Pixels promises.
    info.bmiHeader = {
        sizeof(BITMAPINFOHEADER), natural.bmWidth, -natural.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void *bits = nullptr;
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    HBITMAP white = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (!white) {
        DeleteDC(dc);
        throw Error("Out of memory");
    }
    // At 32 bits a pixel the rows need no padding, so width times height times 4 covers the whole
    // bitmap. White shows wherever the picture draws nothing.
    std::memset(bits, 0xff, static_cast<std::size_t>(natural.bmWidth) * natural.bmHeight * 4);
    const HGDIOBJ old = SelectObject(dc, white);
    // The source rectangle is in HIMETRIC, whose y axis points up, hence the start at hmHeight and
    // the negative extent.
    picture->Render(dc, 0, 0, natural.bmWidth, natural.bmHeight, 0, hmHeight, hmWidth, -hmHeight,
                    nullptr);
    SelectObject(dc, old);
    DeleteDC(dc);
    bitmap.reset(white, BitmapDeleter{});
    size = {natural.bmWidth, natural.bmHeight};
    // This points into the DIB section itself, so it is valid only as long as the bitmap lives.
    pixels = static_cast<const std::uint32_t *>(bits);
    return white;
}

const std::uint32_t *TJPEGImage::Pixels() const
{
    // Called for its effect: it fills the cached members on first use, and may throw Error.
    Bitmap();
    return pixels;
}

SIZE TJPEGImage::Size() const
{
    Bitmap();
    return size;
}

// TResourceList

void TResourceList::setItems(std::initializer_list<std::string_view> items)
{
    // The names are copied into strings, so the caller's views need not outlive the call. The hook
    // runs afterwards and sees the new list.
    names.assign(items.begin(), items.end());
    ItemsChanged();
}

TBytes TResourceList::ItemData(int index) const
{
    if (index < 0 || index >= ItemCount())
        return {};
    return Resource(names[static_cast<std::size_t>(index)]);
}

// TPictureView

void TPictureView::ShowPicture(const TJPEGImage *picture, std::string_view name)
{
    // Paint later asks for Size and Pixels, which then just return the cached results, so no
    // decoding error can arise in the middle of a paint.
    if (picture)
        picture->Bitmap();
    SetAccessibleName(picture ? name : std::string_view());
    // Only the pointer is kept, so the picture must outlive its showing here.
    shown = picture;
    stretched.reset();
    Invalidate();
}

void TPictureView::Paint(HDC dc)
{
    RECT frame = bounds;
    DrawEdge(dc, &frame, BDR_SUNKENOUTER, BF_RECT);
    if (!shown)
        return;
    // One pixel of frame on each side: a box of 100 by 80 leaves 98 by 78 for the picture, drawn
    // from offset 1, 1.
    const int width = bounds.right - bounds.left - 2, height = bounds.bottom - bounds.top - 2;
    if (width <= 0 || height <= 0)
        return;
    const HDC source = CreateCompatibleDC(dc);
    if (!stretched) {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void *bits = nullptr;
        stretched.reset(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        // Without a bitmap this paint ends with the frame alone, and the next one tries again.
        if (!stretched) {
            DeleteDC(source);
            return;
        }
        const SIZE natural = shown->Size();
        StretchNearest(shown->Pixels(), natural.cx, natural.cy, static_cast<std::uint32_t *>(bits),
                       width, height);
    }
    const HGDIOBJ old = SelectObject(source, stretched.get());
    BitBlt(dc, bounds.left + 1, bounds.top + 1, width, height, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

// The sound player

bool sndPlaySound(TBytes sound, unsigned flags)
{
    // With no sound, the call stops what plays.
    const char *image = sound.empty() ? nullptr : sound.data();
    // A failed lookup is remembered too, and each call then returns false. With SND_ASYNC and
    // SND_MEMORY the system reads the caller's bytes while playing, so they must stay in place
    // until the sound ends or is stopped.
    static auto *const play = Lazy<decltype(::sndPlaySoundA)>(L"winmm.dll", "sndPlaySoundA");
    return play && play(image, flags) != FALSE;
}

unsigned waveOutGetNumDevs()
{
    // A missing function counts as no devices, so callers need only test for zero.
    static auto *const devices =
        Lazy<decltype(::waveOutGetNumDevs)>(L"winmm.dll", "waveOutGetNumDevs");
    return devices ? devices() : 0;
}

} // namespace platform
