/*
 * Puts labels, buttons, a drop-down selector and an edit field on top of Win32. Labels have no
 * window: the form calls their Paint and Click. The others wrap a system control, whose WM_COMMAND
 * notifications the form hands back to Command, which turns them into events through Raise. The
 * edit field also handles some window messages itself in Message. Text is wide at the system calls
 * and converted with Wide and Narrow on the way in and out.
 */
#include "platform/win32/controls.h"

#include "platform/glyphkey.h"
#include "platform/win32/application.h"
#include "platform/win32/lazy.h"
#include "platform/words.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <shellapi.h>
#include <vector>

namespace platform {

namespace {

std::wstring WindowText(HWND window)
{
    // The extra character is room for the terminator GetWindowTextW writes. The string is then cut
    // to the count really copied: "abc" gets a buffer of 4 and ends with size 3.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace

// TLabel

void TLabel::SetCaption(std::string_view text)
{
    if (text == caption)
        return;
    caption = text;
    Invalidate();
}

void TLabel::Paint(HDC dc)
{
    // DrawTextW takes a writable rectangle, so it gets a copy and bounds stays as it was. The form
    // has already selected the font and transparent background, and restores the DC afterwards, so
    // the colour set here does not reach the next control.
    RECT box = bounds;
    const std::wstring text = Wide(caption);
    SetTextColor(dc, colour);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
              DT_LEFT | DT_TOP | DT_NOPREFIX | DT_SINGLELINE);
}

void TLMDSimpleLabel::Click()
{
    if (link.empty())
        return;
    // Looked up at the first click and kept for later ones.
    static auto *const shellExecute =
        Lazy<decltype(ShellExecuteA)>(L"shell32.dll", "ShellExecuteA");
    const auto result =
        shellExecute ? reinterpret_cast<INT_PTR>(shellExecute(Owner.Handle(), nullptr, link.c_str(),
                                                              nullptr, nullptr, SW_SHOWNORMAL))
                     : 0;
    // ShellExecute reports success with a value above 32. The 0 used when the function could not
    // be found therefore counts as a failure too.
    if (result <= 32) {
        link.clear();
        SetEnabled(false);
    }
}

// TButton

TButton::TButton(TForm &owner)
    : TButton(owner, BS_PUSHBUTTON)
{
}

TButton::TButton(TForm &owner, DWORD style)
    : TWinControl(owner)
{
    CreateHandle(L"BUTTON", style | WS_TABSTOP);
}

void TButton::SetCaption(std::string_view caption)
{
    SetWindowTextW(Handle(), Wide(caption).c_str());
}

void TButton::Command(WORD code)
{
    if (code == BN_CLICKED && Click)
        Raise([this] { Click(this); });
}

// TBitBtn

TBitBtn::TBitBtn(TForm &owner)
    : TButton(owner, BS_PUSHBUTTON | BS_BITMAP)
{
}

TBitBtn::~TBitBtn()
{
    // BM_SETIMAGE leaves the bitmap in the program's ownership, so the button has to delete it.
    if (glyph)
        DeleteObject(glyph);
}

void TBitBtn::SetGlyph(std::string_view resource)
{
    // The resource is a BMP file; its bottom-left pixel's colour becomes the button face.
    const TBytes file = Resource(resource);
    // Each early return from here on leaves the glyph already shown in place.
    if (file.size() < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER))
        return;
    BITMAPFILEHEADER header;
    std::memcpy(&header, file.data(), sizeof header);
    // Points into the file rather than at a copy, because SetDIBits also reads the colour table
    // that follows the header in palette pictures.
    const auto *info = reinterpret_cast<const BITMAPINFO *>(file.data() + sizeof header);
    // A BMP stores a negative height when its rows run from the top down; only the size matters
    // here.
    const int width = info->bmiHeader.biWidth, height = std::abs(info->bmiHeader.biHeight);
    if (header.bfOffBits >= file.size())
        return;
    BITMAPINFO target{};
    // The negative height makes the rows run top-down, so pixels[0] is the top-left pixel and the
    // bottom-left one is at (height - 1) * width.
    target.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void *bits = nullptr;
    const HDC screen = GetDC(nullptr);
    HBITMAP picture = CreateDIBSection(screen, &target, DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (!picture)
        return;
    // Converts the file's colour depth and row order to the 32-bit top-down layout, so the loop
    // below handles one format only.
    SetDIBits(nullptr, picture, 0, static_cast<UINT>(height), file.data() + header.bfOffBits, info,
              DIB_RGB_COLORS);
    auto *pixels = static_cast<std::uint32_t *>(bits);
    const std::uint32_t transparent = GlyphKeyColour(pixels, width, height);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // A COLORREF has red in its lowest byte, a 32-bit DIB pixel has blue there. RGB(1, 2, 3) is
    // 0x030201 as a COLORREF and becomes 0x010203 here.
    const std::uint32_t faceBgr =
        (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
    for (int i = 0; i < width * height; ++i)
        if (IsGlyphBackground(pixels[i], transparent))
            pixels[i] = faceBgr;
    if (glyph)
        DeleteObject(glyph);
    glyph = picture;
    SendMessageW(Handle(), BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(glyph));
}

// TComboBox

TComboBox::TComboBox(TForm &owner)
    : TWinControl(owner)
{
    // Without CBS_SORT the list keeps the order of AddItem, so an index from CB_GETCURSEL is also
    // an index into entries.
    CreateHandle(L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP);
}

std::string TComboBox::Text() const
{
    return Narrow(WindowText(Handle()));
}

void TComboBox::SetText(std::string_view text)
{
    SetWindowTextW(Handle(), Wide(text).c_str());
}

void TComboBox::AddItem(std::string_view text)
{
    entries.push_back(Wide(text));
    if (Owner.Painted())
        Painted();
}

// With a field height of 21 and rows of 13 this gives 21 + 104 + 2 = 127.
int TComboBox::WindowHeight(int height) const
{
    // A drop-down's window reaches down over its open list: eight rows of it, once the rows'
    // height is known.
    return row > 0 ? height + 8 * row + 2 : height;
}

void TComboBox::Made()
{
    // The rows' height is the font's, which the window has only now: with a height given when
    // it was made, the list would show a row less.
    const auto made = static_cast<int>(SendMessageW(Handle(), CB_GETITEMHEIGHT, 0, 0));
    // Has to be set before WindowHeight is called below, which otherwise returns the bare field
    // height. 13 stands in when the control reports no usable height.
    row = made > 0 ? made : 13;
    MoveWindow(Handle(), bounds.left, bounds.top, bounds.right - bounds.left,
               WindowHeight(bounds.bottom - bounds.top), TRUE);
}

// Can be called repeatedly: listed marks how far entries has been copied. With 3 of 5 entries
// listed, only indexes 3 and 4 are added, but the width is measured over all five.
void TComboBox::Painted()
{
    if (listed == entries.size())
        return;
    SendMessageW(Handle(), CB_INITSTORAGE, entries.size() - listed, 0);
    for (; listed < entries.size(); ++listed)
        SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entries[listed].c_str()));
    // Wide enough for the longest entry, and never narrower than the field.
    const HDC dc = GetDC(Handle());
    // A DC from GetDC starts with the system's default font, so the control's own must be selected
    // for the measured widths to match the list.
    const HGDIOBJ old = SelectObject(dc, Font());
    int widest = 0;
    for (const std::wstring &entry : entries) {
        SIZE size{};
        GetTextExtentPoint32W(dc, entry.c_str(), static_cast<int>(entry.size()), &size);
        widest = std::max<int>(widest, size.cx);
    }
    SelectObject(dc, old);
    ReleaseDC(Handle(), dc);
    // Leaves room beside the text for the scroll bar and borders. A widest entry of 100 with a
    // 17-pixel scroll bar and 2-pixel edges gives 100 + 17 + 4 + 6 = 127; a field 145 wide would
    // keep the list at 145.
    const int width = widest + GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE) + 6;
    SendMessageW(Handle(), CB_SETDROPPEDWIDTH, std::max<int>(width, bounds.right - bounds.left), 0);
}

void TComboBox::Changed()
{
    if (Change)
        Raise([this] { Change(this); });
}

// In each case itemIndex is updated before Changed, so a Change handler reading ItemIndex() sees
// the new value.
void TComboBox::Command(WORD code)
{
    switch (code) {
    case CBN_DROPDOWN:
        movedInList = false;
        break;
    case CBN_SELCHANGE:
        itemIndex = static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
        // Remembers that this move has been reported, so that a CBN_SELENDOK following it does not
        // raise Change again. Opening the list and confirming the same entry without a move leaves
        // the flag false, and CBN_SELENDOK raises the event instead.
        movedInList = SendMessageW(Handle(), CB_GETDROPPEDSTATE, 0, 0) != 0;
        Changed();
        break;
    case CBN_SELENDOK:
        // The entry already chosen, chosen again from the list, is a choice too.
        if (!movedInList && SendMessageW(Handle(), CB_GETDROPPEDSTATE, 0, 0)) {
            const auto chosen = static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
            // CB_GETCURSEL gives -1 when no entry is selected, which is not a choice.
            if (chosen >= 0) {
                itemIndex = chosen;
                Changed();
            }
        }
        movedInList = false;
        break;
    case CBN_EDITCHANGE:
        // Typed text counts as no entry, even when it spells one exactly.
        itemIndex = -1;
        Changed();
        break;
    default:
        break;
    }
}

// TLMDEdit

TLMDEdit::TLMDEdit(TForm &owner)
    : TWinControl(owner)
    , systemBlinkTime(GetCaretBlinkTime())
{
    CreateHandle(L"EDIT", ES_CENTER | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE);
    Subclass();
}

TLMDEdit::~TLMDEdit()
{
    RestoreBlinkTime();
}

// The caret blink time is a setting of the whole system, not of this field. Losing the focus,
// WM_DESTROY and the destructor all come here; the flag makes only the first of them after a
// change write the old value back.
void TLMDEdit::RestoreBlinkTime()
{
    if (blinkChanged)
        SetCaretBlinkTime(systemBlinkTime);
    blinkChanged = false;
}

std::string TLMDEdit::Text() const
{
    return Narrow(WindowText(Handle()));
}

void TLMDEdit::SetText(std::string_view text)
{
    if (text == Text())
        return;
    SetWindowTextW(Handle(), Wide(text).c_str());
    SendMessageW(Handle(), EM_SETSEL, 0, 0);
}

void TLMDEdit::SelectWord()
{
    const std::wstring content = WindowText(Handle());
    DWORD from = 0, to = 0;
    SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                 reinterpret_cast<LPARAM>(&to));
    // The caret is the end the selection was extended to; with none, both ends are the caret.
    const WordSpan word = WordAt(std::wstring_view(content), to);
    SendMessageW(Handle(), EM_SETSEL, word.Start, word.End);
}

void TLMDEdit::CopyToClipboard()
{
    DWORD from = 0, to = 0;
    SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                 reinterpret_cast<LPARAM>(&to));
    if (from == to)
        return;
    const std::wstring text = WindowText(Handle()).substr(from, to - from);
    // CF_UNICODETEXT must end in a null character, so it is counted in: three selected characters
    // take (3 + 1) * 2 = 8 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    // SetClipboardData requires movable memory, which is why it is locked just for the copy.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        return;
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    // Fails while another window has the clipboard open. The block still belongs to the program
    // then and must be freed.
    if (!OpenClipboard(Owner.Handle())) {
        GlobalFree(memory);
        return;
    }
    // Needed before SetClipboardData: it clears the old formats and makes the form's window the
    // clipboard's owner.
    EmptyClipboard();
    // The system owns the text from here on, and keeps it after the program ends.
    if (!SetClipboardData(CF_UNICODETEXT, memory))
        GlobalFree(memory);
    CloseClipboard();
}

// The focus and destroy cases break out to Default at the end, so the system control still does
// its own work. The double-click returns early because it has already called Default.
LRESULT TLMDEdit::Message(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETFOCUS:
        blinkChanged = true;
        SetCaretBlinkTime(CaretBlinkTime);
        break;
    case WM_KILLFOCUS:
    case WM_DESTROY:
        RestoreBlinkTime();
        break;
    case WM_LBUTTONDBLCLK: {
        // The control's own double-click selection has to come first, or it would override
        // SelectWord. SelectWord runs after the handler and reads the text afresh, so it works on
        // whatever the handler left in the field.
        const LRESULT result = Default(message, wParam, lParam);
        if (DblClick)
            Raise([this] { DblClick(this); });
        SelectWord();
        return result;
    }
    default:
        break;
    }
    return Default(message, wParam, lParam);
}

} // namespace platform
