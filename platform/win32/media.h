#pragma once

// The system's picture decoding, built-in data lists, the picture view and the simple sound
// player, as the media of the layout use them.

#include "platform/win32/form.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {

// A JPEG picture kept in its compressed form and decoded by the system (OleLoadPicture) when
// first needed.
class TJPEGImage {
public:
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    explicit TJPEGImage(TBytes data);

    TBytes Data() const { return data; }

    // The picture drawn onto a white bitmap of its natural size. Throws Error for a stream the
    // system cannot decode.
    HBITMAP Bitmap() const;
    SIZE Size() const;
    // The decoded picture's pixels, top row first, 0x00RRGGBB.
    const std::uint32_t *Pixels() const;

private:
    struct BitmapDeleter {
        void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
    };
    TBytes data;
    mutable std::shared_ptr<std::remove_pointer_t<HBITMAP>> bitmap; // decoded on first use
    mutable SIZE size{};
    mutable const std::uint32_t *pixels = nullptr; // the bitmap's own memory
};

// A component of the layout that is never shown and holds built-in data: one resource name an
// item, "" for an item without data; an item's data is used where the executable holds it.
class TResourceList : public TComponent {
public:
    using TComponent::TComponent;

    void setItems(std::initializer_list<std::string_view> items);
    void setCaptions(std::initializer_list<std::string_view> texts)
    {
        captions.assign(texts.begin(), texts.end());
    }
    void SetBounds(int, int, int, int) {}

protected:
    int ItemCount() const { return static_cast<int>(names.size()); }
    // An item's bytes, empty for an item without data or a name that is not built in.
    TBytes ItemData(int index) const;
    // What an item is called, empty outside the list or without a caption.
    std::string ItemCaption(int index) const
    {
        return index >= 0 && index < static_cast<int>(captions.size())
                   ? captions[static_cast<std::size_t>(index)]
                   : std::string();
    }
    // Called when the items have been replaced.
    virtual void ItemsChanged() {}

private:
    std::vector<std::string> names;
    std::vector<std::string> captions;
};

// A view of one picture inside a one-pixel sunken frame, stretched over the whole inner area
// whatever its proportions, nearest-neighbour: each pixel takes the picture's pixel under its
// centre, the rule of the colour-on-colour stretch mode. The stretch is our own: under wine,
// StretchBlt in that mode was measured to give neither that rule nor any other plain one.
// Transparent: without a picture only the frame is drawn.
class TPictureView : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    void SetGraphicList(std::string_view name) { listName = name; }

    void Paint(HDC dc) override;

protected:
    std::string GraphicListName() const { return listName; }
    TComponent *FindComponent(std::string_view name) const { return Owner.FindComponent(name); }
    // Shows a picture, or none; decodes it first, so that one the system cannot decode throws
    // TJPEGImage::Error and leaves the view as it was.
    void ShowPicture(const TJPEGImage *picture, std::string_view name = {});

private:
    std::string listName;
    const TJPEGImage *shown = nullptr;
    struct BitmapDeleter {
        void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
    };
    std::unique_ptr<std::remove_pointer_t<HBITMAP>, BitmapDeleter> stretched; // at the inner size
};

inline constexpr unsigned SND_SYNC = 0x0000;
inline constexpr unsigned SND_ASYNC = 0x0001;
inline constexpr unsigned SND_NODEFAULT = 0x0002;
inline constexpr unsigned SND_MEMORY = 0x0004;

// The system's simple sound player (winmm): plays a WAVE image held in memory, or with an empty
// one stops what plays.
bool sndPlaySound(TBytes sound, unsigned flags);
unsigned waveOutGetNumDevs();

} // namespace platform
