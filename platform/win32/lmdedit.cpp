#include "platform/lmdedit.h"

#include "platform/application.h"
#include "platform/caret.h"
#include "platform/win32/control.h"
#include "platform/win32/form.h"
#include "platform/win32/text.h"
#include "platform/words.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// The system's edit control, subclassed for the caret's blink time, the double-click and the
// line's place. A single-line edit control draws its line at the top of its client area, and the
// field is taller than that: its client area is one line high, in the middle, and the rows above
// and below it join the frame, painted as the field's background and acting as the line does
// under the pointer.
class EditPeer : public WindowedPeer {
public:
    EditPeer(TLMDEdit &edit, TForm &owner)
        : WindowedPeer(owner)
        , api(edit)
        , systemBlinkTime(GetCaretBlinkTime())
    {
        SetWindowClass(L"EDIT", ES_CENTER | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE);
        Subclass();
    }
    ~EditPeer() override { RestoreBlinkTime(); }

    std::string Text() const { return Narrow(WindowText(Handle())); }
    void SetText(std::string_view text);
    void SelectWord();
    void CopyToClipboard();

protected:
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;
    void HandleCreated() override { MeasureLine(Font()); }

private:
    void RestoreBlinkTime();
    // The font's line and the code's ink in it, and the frame again around the line.
    void MeasureLine(HFONT font);
    void CentreLine(RECT &client);
    // The rows above and below the line, in the window's coordinates.
    void Margins(RECT &top, RECT &bottom) const;
    void PaintMargins();

    TLMDEdit &api;
    UINT systemBlinkTime; // read when the field was made
    bool blinkChanged = false;
    int lineHeight = 0;            // the font's, as the control draws its line
    int inkTop = 0, inkHeight = 0; // of the code's characters, within the line
    int above = 0, below = 0;      // the rows of the frame above and below the line
};

void EditPeer::MeasureLine(HFONT font)
{
    const HDC dc = GetDC(Handle());
    const HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    lineHeight = metrics.tmHeight;
    // The code's ink, its parentheses the tallest of it: their black box where the font has
    // outlines, else the em below the internal leading.
    GLYPHMETRICS glyph{};
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    if (GetGlyphOutlineW(dc, L'(', GGO_METRICS, &glyph, 0, nullptr, &identity) != GDI_ERROR &&
        glyph.gmBlackBoxY > 0) {
        inkTop = metrics.tmAscent - glyph.gmptGlyphOrigin.y;
        inkHeight = static_cast<int>(glyph.gmBlackBoxY);
    } else {
        inkTop = metrics.tmInternalLeading;
        inkHeight = metrics.tmHeight - metrics.tmInternalLeading;
    }
    SelectObject(dc, old);
    ReleaseDC(Handle(), dc);
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void EditPeer::CentreLine(RECT &client)
{
    // The ink in the middle, the line within the field.
    const int height = client.bottom - client.top;
    above = lineHeight > 0 && lineHeight < height
                ? std::clamp((height - inkHeight) / 2 - inkTop, 0, height - lineHeight)
                : 0;
    below = lineHeight > 0 && lineHeight < height ? height - lineHeight - above : 0;
    client.top += above;
    client.bottom -= below;
}

void EditPeer::Margins(RECT &top, RECT &bottom) const
{
    RECT window{}, client{};
    GetWindowRect(Handle(), &window);
    GetClientRect(Handle(), &client);
    MapWindowPoints(Handle(), nullptr, reinterpret_cast<POINT *>(&client), 2);
    OffsetRect(&client, -window.left, -window.top);
    top = {client.left, client.top - above, client.right, client.top};
    bottom = {client.left, client.bottom, client.right, client.bottom + below};
}

void EditPeer::PaintMargins()
{
    if (above == 0 && below == 0)
        return;
    RECT top, bottom;
    Margins(top, bottom);
    const HDC dc = GetWindowDC(Handle());
    // The brush the control paints its own background with, its parent's answer.
    const bool asStatic =
        !IsWindowEnabled(Handle()) || (GetWindowLongW(Handle(), GWL_STYLE) & ES_READONLY);
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(GetParent(Handle()), asStatic ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                     reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(Handle())));
    if (!brush)
        brush = GetSysColorBrush(COLOR_WINDOW);
    FillRect(dc, &top, brush);
    FillRect(dc, &bottom, brush);
    ReleaseDC(Handle(), dc);
}

void EditPeer::RestoreBlinkTime()
{
    if (blinkChanged)
        SetCaretBlinkTime(systemBlinkTime);
    blinkChanged = false;
}

void EditPeer::SetText(std::string_view text)
{
    if (text == Text())
        return;
    SetWindowTextW(Handle(), Wide(text).c_str());
    SendMessageW(Handle(), EM_SETSEL, 0, 0);
}

void EditPeer::SelectWord()
{
    const std::wstring content = WindowText(Handle());
    DWORD from = 0, to = 0;
    SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                 reinterpret_cast<LPARAM>(&to));
    // The caret is the end the selection was extended to; with none, both ends are the caret.
    const WordSpan word = WordAt(std::wstring_view(content), to);
    SendMessageW(Handle(), EM_SETSEL, word.Start, word.End);
}

void EditPeer::CopyToClipboard()
{
    DWORD from = 0, to = 0;
    SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                 reinterpret_cast<LPARAM>(&to));
    if (from == to)
        return;
    const std::wstring text = WindowText(Handle()).substr(from, to - from);
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        return;
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    if (!OpenClipboard(form.Handle())) {
        GlobalFree(memory);
        return;
    }
    EmptyClipboard();
    // The system owns the text from here on, and keeps it after the program ends.
    if (!SetClipboardData(CF_UNICODETEXT, memory))
        GlobalFree(memory);
    CloseClipboard();
}

LRESULT EditPeer::Message(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETFOCUS: {
        // The field makes its caret here, with the system's blink time: ours is set after.
        const LRESULT result = Default(message, wParam, lParam);
        blinkChanged = true;
        SetCaretBlinkTime(CaretBlinkMs);
        // A caret shown again takes up the new time; one already blinking keeps its timer.
        HideCaret(Handle());
        ShowCaret(Handle());
        return result;
    }
    case WM_KILLFOCUS:
    case WM_DESTROY:
        RestoreBlinkTime();
        break;
    case WM_SETFONT: {
        const LRESULT result = Default(message, wParam, lParam);
        MeasureLine(reinterpret_cast<HFONT>(wParam));
        return result;
    }
    case WM_NCCALCSIZE: {
        const LRESULT result = Default(message, wParam, lParam);
        CentreLine(wParam ? reinterpret_cast<NCCALCSIZE_PARAMS *>(lParam)->rgrc[0]
                          : *reinterpret_cast<RECT *>(lParam));
        return result;
    }
    case WM_NCPAINT: {
        const LRESULT result = Default(message, wParam, lParam);
        PaintMargins();
        return result;
    }
    case WM_NCHITTEST: {
        RECT top, bottom, window{};
        Margins(top, bottom);
        GetWindowRect(Handle(), &window);
        const POINT at{static_cast<short>(LOWORD(lParam)) - window.left,
                       static_cast<short>(HIWORD(lParam)) - window.top};
        if (PtInRect(&top, at) || PtInRect(&bottom, at))
            return HTCLIENT;
        break;
    }
    case WM_LBUTTONDBLCLK: {
        const LRESULT result = Default(message, wParam, lParam);
        Raise(api.DblClick, &api);
        SelectWord();
        return result;
    }
    default:
        break;
    }
    return Default(message, wParam, lParam);
}

} // namespace

TLMDEdit::TLMDEdit(TForm &owner)
    : TControl(owner, std::make_unique<EditPeer>(*this, owner))
{
}

std::string TLMDEdit::Text() const
{
    return PeerOf<EditPeer>(*this).Text();
}

void TLMDEdit::SetText(std::string_view text)
{
    PeerOf<EditPeer>(*this).SetText(text);
}

void TLMDEdit::SelectWord()
{
    PeerOf<EditPeer>(*this).SelectWord();
}

void TLMDEdit::CopyToClipboard()
{
    PeerOf<EditPeer>(*this).CopyToClipboard();
}

} // namespace platform
