/*
 * Shows push buttons as the system's BUTTON windows, with a caption or with a picture alone. The
 * API's calls go through PeerOf to a peer, which only records the window's class, style and text
 * until Handle() is first needed. Clicks come back as Command and are raised as the component's
 * Click event. A glyph goes from BMP bytes to 32-bit pixels, has its background recoloured and is
 * stretched to the display's scale. The peer keeps the resource's name so that it can redo this
 * when the scale changes.
 */
#include "platform/button.h"

#include "platform/application.h"
#include "platform/bitbtn.h"
#include "platform/glyphkey.h"
#include "platform/resources.h"
#include "platform/stretch.h"
#include "platform/win32/control.h"
#include "platform/win32/form.h"
#include "platform/win32/text.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace platform {

namespace {

class ButtonPeer : public WindowedPeer {
public:
    ButtonPeer(TButton &button, TForm &owner, DWORD style = BS_PUSHBUTTON)
        : WindowedPeer(owner)
        , api(button)
    {
        // Only records the class and style. The window is made later, once the whole peer has been
        // constructed, so the virtual calls made at its creation reach the derived class.
        SetWindowClass(L"BUTTON", style | WS_TABSTOP);
    }

    void SetCaption(std::string_view caption) { SetWindowString(Wide(caption)); }

    void Command(WORD code) override
    {
        if (code == BN_CLICKED)
            Raise(api.Click, &api);
    }

private:
    TButton &api;
};

// A button that shows its glyph alone (BS_BITMAP): its window text is the name the system's
// screen readers give it.
class BitBtnPeer : public ButtonPeer {
public:
    BitBtnPeer(TBitBtn &button, TForm &owner)
        : ButtonPeer(button, owner, BS_PUSHBUTTON | BS_BITMAP)
    {
    }
    ~BitBtnPeer() override
    {
        // BM_SETIMAGE does not hand the bitmap over to the button, so the peer that made it
        // deletes it.
        if (glyph)
            DeleteObject(glyph);
    }

    void SetAccessibleName(std::string_view name) override { SetCaption(name); }
    void SetGlyph(std::string_view resource);
    void Rescale() override
    {
        ButtonPeer::Rescale();
        // Passes a copy because SetGlyph assigns glyphResource while still using the view it was
        // given.
        if (!glyphResource.empty())
            SetGlyph(std::string(glyphResource));
    }

private:
    std::string glyphResource;
    HBITMAP glyph = nullptr;
};

void BitBtnPeer::SetGlyph(std::string_view resource)
{
    // The resource is a BMP file; its bottom-left pixel's colour becomes the button face. It is
    // drawn at the display's scale by the preview's rule, its pixels kept sharp.
    glyphResource = resource;
    const TBytes file = Resource(resource);
    if (file.size() < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER))
        return;
    BITMAPFILEHEADER header;
    std::memcpy(&header, file.data(), sizeof header);
    const auto *info = reinterpret_cast<const BITMAPINFO *>(file.data() + sizeof header);
    const int width = info->bmiHeader.biWidth, height = std::abs(info->bmiHeader.biHeight);
    // Like the other early returns, this leaves any glyph already shown in place. A negative
    // height is valid in a BMP, where it marks rows stored top down, but a width must be positive.
    if (header.bfOffBits >= file.size() || width <= 0 || height <= 0)
        return;
    BITMAPINFO target{};
    // The negative height asks for rows from the top down, the order in which the pixels are
    // handled from here on.
    target.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    {
        // The file's rows, whatever their depth, as 32-bit pixels top down.
        void *bits = nullptr;
        HBITMAP decoded = CreateDIBSection(nullptr, &target, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!decoded)
            return;
        SetDIBits(nullptr, decoded, 0, static_cast<UINT>(height), file.data() + header.bfOffBits,
                  info, DIB_RGB_COLORS);
        // Rows of 32-bit pixels need no padding, so the whole picture can be copied in one block.
        std::memcpy(pixels.data(), bits, pixels.size() * sizeof(std::uint32_t));
        DeleteObject(decoded);
    }
    const std::uint32_t transparent = GlyphKeyColour(pixels.data(), width, height);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // A COLORREF has red in its low byte, a 32-bit DIB pixel has blue there. A face of red 212,
    // green 208, blue 200 is 0x00C8D0D4 as a COLORREF and becomes 0x00D4D0C8 here.
    const std::uint32_t faceBgr =
        (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
    for (std::uint32_t &pixel : pixels)
        if (IsGlyphBackground(pixel, transparent))
            pixel = faceBgr;
    const int shownWidth = form.Scaled(width), shownHeight = form.Scaled(height);
    target.bmiHeader.biWidth = shownWidth;
    target.bmiHeader.biHeight = -shownHeight;
    void *bits = nullptr;
    HBITMAP picture = CreateDIBSection(nullptr, &target, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!picture)
        return;
    StretchNearest(pixels.data(), width, height, static_cast<std::uint32_t *>(bits), shownWidth,
                   shownHeight);
    if (glyph)
        DeleteObject(glyph);
    glyph = picture;
    SendMessageW(Handle(), BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(glyph));
}

} // namespace

TButton::TButton(TForm &owner)
    : TButton(owner, std::make_unique<ButtonPeer>(*this, owner))
{
}

// Lets a derived button supply its own peer, which must be a ButtonPeer or derive from it, since
// SetCaption casts to that without a check.
TButton::TButton(TForm &owner, std::unique_ptr<Peer> peer)
    : TControl(owner, std::move(peer))
{
}

void TButton::SetCaption(std::string_view caption)
{
    PeerOf<ButtonPeer>(*this).SetCaption(caption);
}

TBitBtn::TBitBtn(TForm &owner)
    : TButton(owner, std::make_unique<BitBtnPeer>(*this, owner))
{
}

void TBitBtn::SetGlyph(std::string_view resource)
{
    PeerOf<BitBtnPeer>(*this).SetGlyph(resource);
}

} // namespace platform
