#include "platform/label.h"

#include "platform/lmdsimplelabel.h"
#include "platform/win32/control.h"
#include "platform/win32/form.h"
#include "platform/win32/lazy.h"
#include "platform/win32/text.h"

#include <optional>
#include <shellapi.h>

namespace platform {

namespace {

// A caption drawn from the top-left of its box, in its font, on whatever lies beneath.
class LabelPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

    std::string Caption() const { return caption; }
    void SetCaption(std::string_view text)
    {
        if (text == caption)
            return;
        caption = text;
        width.reset();
        Fit();
    }
    void SetBounds(int left, int top, int width, int height) override
    {
        PaintedPeer::SetBounds(left, top, width, height);
        Fit();
    }
    void SetFont(const TFontSpec &spec) override
    {
        PaintedPeer::SetFont(spec);
        width.reset();
        Fit();
    }
    void Rescale() override
    {
        width.reset(); // the form's font may be another now
        PaintedPeer::Rescale();
    }

    void Paint(HDC dc) override
    {
        RECT box = bounds;
        const std::wstring text = Wide(caption);
        SetTextColor(dc, colour);
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
                  DT_LEFT | DT_TOP | DT_NOPREFIX | DT_SINGLELINE);
    }

protected:
    COLORREF colour = GetSysColor(COLOR_WINDOWTEXT);

private:
    // As wide as the caption in the font it is drawn in: the layout's widths were measured in
    // the designer's font, which the system may replace with a wider one. Measured again only
    // when the caption or the font changes, not when the label moves.
    void Fit()
    {
        Invalidate();
        if (!width)
            width = Measure();
        bounds.right = bounds.left + *width;
        Moved();
        Invalidate();
    }
    int Measure() const
    {
        if (caption.empty())
            return 0;
        const std::wstring text = Wide(caption);
        const HDC dc = GetDC(nullptr);
        const HGDIOBJ old = SelectObject(dc, Font());
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
        return size.cx;
    }

    std::string caption;
    std::optional<int> width; // the caption's, once measured in its font
};

// A caption that carries a link, which a click asks the system shell to open. When the shell
// reports a failure, the link is turned off for the rest of the run and the label disabled,
// keeping its look, so that later clicks fall through to the form.
class LinkLabelPeer : public LabelPeer {
public:
    using LabelPeer::LabelPeer;

    void SetFontColor(TColor c) { colour = RGB(c.Red, c.Green, c.Blue); }
    std::string Link() const { return link; }
    void SetLink(std::string_view target) { link = target; }

    void Open()
    {
        if (link.empty() || !Enabled())
            return;
        static auto *const shellExecute =
            Lazy<decltype(ShellExecuteA)>(L"shell32.dll", "ShellExecuteA");
        const auto result =
            shellExecute
                ? reinterpret_cast<INT_PTR>(shellExecute(form.Handle(), nullptr, link.c_str(),
                                                         nullptr, nullptr, SW_SHOWNORMAL))
                : 0;
        if (result <= 32) {
            link.clear();
            SetEnabled(false);
            SetCursor(crDefault); // a link no longer
        }
    }

    void Click() override { Open(); }

private:
    std::string link;
};

} // namespace

TLabel::TLabel(TForm &owner)
    : TLabel(owner, std::make_unique<LabelPeer>(owner))
{
}

TLabel::TLabel(TForm &owner, std::unique_ptr<Peer> peer)
    : TControl(owner, std::move(peer))
{
}

std::string TLabel::Caption() const
{
    return PeerOf<LabelPeer>(*this).Caption();
}

void TLabel::SetCaption(std::string_view caption)
{
    PeerOf<LabelPeer>(*this).SetCaption(caption);
}

void TLabel::SetFocusControl(TControl *control)
{
    // A painted control without a name of its own is named by the label that stands for it; the
    // system names its own controls.
    if (!control)
        return;
    if (auto *painted = dynamic_cast<PaintedPeer *>(&control->Native()))
        painted->SetLabelText(Caption());
}

TLMDSimpleLabel::TLMDSimpleLabel(TForm &owner)
    : TLabel(owner, std::make_unique<LinkLabelPeer>(owner))
{
}

void TLMDSimpleLabel::SetFontColor(TColor colour)
{
    PeerOf<LinkLabelPeer>(*this).SetFontColor(colour);
}

std::string TLMDSimpleLabel::Link() const
{
    return PeerOf<LinkLabelPeer>(*this).Link();
}

void TLMDSimpleLabel::SetLink(std::string_view target)
{
    PeerOf<LinkLabelPeer>(*this).SetLink(target);
}

void TLMDSimpleLabel::Open()
{
    PeerOf<LinkLabelPeer>(*this).Open();
}

} // namespace platform
