/*
 * Turns the compressed bytes of a JPEG into a TBitmap of 32-bit pixels, using the system's picture
 * decoder. The bytes travel through a global memory block, a stream over it and an IPicture, which
 * is rendered onto a white DIB section whose pixels are then copied out. The stream, the picture
 * and the bitmap sit in owning pointers, so an Error thrown on the way releases them.
 */
#include "platform/jpegimage.h"

#include "platform/win32/lazy.h"

#include <cstring>
#include <memory>
#include <ocidl.h>
#include <olectl.h>

namespace platform {

namespace {

template <class Interface> struct Released {
    void operator()(Interface *object) const { object->Release(); }
};
template <class Interface> using ComPtr = std::unique_ptr<Interface, Released<Interface>>;

struct BitmapDeleter {
    void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
};

} // namespace

// Decoded by the system (OleLoadPicture).
TBitmap TJPEGImage::Decode(TBytes data)
{
    // A moveable block of zero bytes has no memory to lock, so empty data is refused before the
    // copy.
    if (data.empty())
        throw Error("JPEG error: the picture cannot be decoded");
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, data.size());
    if (!memory)
        throw Error("Out of memory");
    std::memcpy(GlobalLock(memory), data.data(), data.size());
    GlobalUnlock(memory);
    // COM is started for the first picture, and stays until the program ends.
    static auto *const initialize = Lazy<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
    static const bool started =
        initialize && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
    static auto *const createStream =
        Lazy<decltype(CreateStreamOnHGlobal)>(L"ole32.dll", "CreateStreamOnHGlobal");
    static auto *const loadPicture =
        Lazy<decltype(OleLoadPicture)>(L"oleaut32.dll", "OleLoadPicture");
    (void)started;
    IStream *rawStream = nullptr;
    // TRUE gives the memory block to the stream, which frees it at its last release. Only when no
    // stream was made is it freed here.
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
    // The size is taken in pixels from the bitmap; get_Width and get_Height answer in HIMETRIC
    // units, which Render needs for its source rectangle.
    BITMAP natural{};
    if (FAILED(picture->get_Handle(&handle)) ||
        !GetObjectW(reinterpret_cast<HGDIOBJ>(static_cast<UINT_PTR>(handle)), sizeof natural,
                    &natural))
        throw Error("JPEG error: the picture cannot be decoded");
    OLE_XSIZE_HIMETRIC hmWidth = 0;
    OLE_YSIZE_HIMETRIC hmHeight = 0;
    picture->get_Width(&hmWidth);
    picture->get_Height(&hmHeight);

    BITMAPINFO info{};
    info.bmiHeader = {
        sizeof(BITMAPINFOHEADER), natural.bmWidth, -natural.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void *bits = nullptr;
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const std::unique_ptr<std::remove_pointer_t<HBITMAP>, BitmapDeleter> white(
        CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    ReleaseDC(nullptr, screen);
    if (!white) {
        DeleteDC(dc);
        throw Error("Out of memory");
    }
    const std::size_t count = static_cast<std::size_t>(natural.bmWidth) * natural.bmHeight;
    std::memset(bits, 0xff, count * 4);
    const HGDIOBJ old = SelectObject(dc, white.get());
    // HIMETRIC y runs upwards, so the source starts at hmHeight and extends by -hmHeight;
    // otherwise the picture would come out upside down.
    picture->Render(dc, 0, 0, natural.bmWidth, natural.bmHeight, 0, hmHeight, hmWidth, -hmHeight,
                    nullptr);
    // A bitmap cannot be deleted while selected into a DC, so it is taken out first.
    SelectObject(dc, old);
    DeleteDC(dc);

    // A 32-bit DIB's pixel is 0x..RRGGBB already, top row first as it was made.
    TBitmap decoded{natural.bmWidth, natural.bmHeight, {}};
    const auto *pixels = static_cast<const std::uint32_t *>(bits);
    decoded.Pixels.assign(pixels, pixels + count);
    // The DIB's top byte carries no colour, so it is set to opaque: 0x00336699 becomes 0xff336699.
    for (std::uint32_t &pixel : decoded.Pixels)
        pixel |= 0xff000000;
    return decoded;
}

} // namespace platform
