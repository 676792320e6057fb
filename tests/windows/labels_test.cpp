// The window's labels: the author link's pointer, and each caption's width in its font.

#include "driver.h"
#include "groups.h"
#include "platform/label.h"
#include "platform/lmdsimplelabel.h"
#include "platform/win32/control.h"
#include "platform/win32/form.h"
#include "platform/win32/text.h"

#include <string>

namespace formtest {

// The pointer over the author link: a hand, and the arrow once the link has failed to open.
void LinkPointer()
{
    OnFreshWindow("the link's pointer", [](Driver &d) {
        const HWND form = d.form.Native().Handle();
        const auto pointerOverLink = [&] {
            HCURSOR shown = nullptr;
            d.OnMain([&] {
                const RECT box =
                    platform::PeerOf<platform::PaintedPeer>(*d.form.LMDSimpleLabel1).BoundsRect();
                POINT at{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
                ClientToScreen(form, &at);
                SetCursorPos(at.x, at.y);
                SetCursor(nullptr);
                SendMessageW(form, WM_SETCURSOR, reinterpret_cast<WPARAM>(form),
                             MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
                shown = GetCursor();
            });
            return shown;
        };
        const HCURSOR hand = LoadCursorW(nullptr, MAKEINTRESOURCEW(32649));
        Check(pointerOverLink() == hand, "a hand over the link");
        // A target no handler opens.
        d.OnMain([&] {
            d.form.LMDSimpleLabel1->SetLink("Z:\\no\\such\\folder\\file.plimsms-none");
            d.form.LMDSimpleLabel1->Open();
        });
        Check(pointerOverLink() != hand, "no hand over the link once it failed to open");
    });
}

// A caption's box is as wide as the caption in the font it is drawn in, whichever changes, and
// keeps that width when the label moves.
void LabelWidths()
{
    OnFreshWindow("the labels' widths", [](Driver &d) {
        platform::TLabel &label = *d.form.Label5;
        const struct {
            const char *name;
            std::function<void()> change;
        } steps[] = {
            {"as laid out", [] {}},
            {"a longer caption", [&] { label.SetCaption("Code for the SMS message:"); }},
            {"moved", [&] { label.SetBounds(9, 84, 40, 13); }},
            {"a larger font",
             [&] {
                 label.SetFont(platform::TFontSpec{"MS Sans Serif", 14, false});
             }},
            {"moved in that font", [&] { label.SetBounds(5, 80, 69, 13); }},
            {"no caption", [&] { label.SetCaption(""); }},
            {"a shorter caption", [&] { label.SetCaption("Code:"); }},
        };
        for (const auto &step : steps) {
            d.OnMain([&] {
                step.change();
                const platform::PaintedPeer &peer = platform::PeerOf<platform::PaintedPeer>(label);
                const std::wstring text = platform::Wide(label.Caption());
                const HDC dc = GetDC(nullptr);
                const HGDIOBJ old = SelectObject(dc, peer.Font());
                SIZE size{};
                GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
                SelectObject(dc, old);
                ReleaseDC(nullptr, dc);
                const RECT box = peer.BoundsRect();
                Check(box.right - box.left == size.cx, std::string(step.name) + ": the label is " +
                                                           std::to_string(box.right - box.left) +
                                                           " px wide, its caption " +
                                                           std::to_string(size.cx));
            });
        }
    });
}

} // namespace formtest
