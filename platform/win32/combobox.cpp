#include "platform/combobox.h"

#include "platform/application.h"
#include "platform/win32/control.h"
#include "platform/win32/form.h"
#include "platform/win32/text.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Posted by the selector to itself as its list opens.
constexpr UINT ListOpened = WM_APP;

// The system's drop-down combo box. The entries the layout adds go into its list once the
// window has been painted, since its first paint shows only the field.
//
// Change follows the person's choices rather than the system's notifications one for one:
// CBN_SELCHANGE comes for each arrow key, in the field or in the open list, even when the
// selection stays where it was (Down at the last entry), and again after a click has closed the
// list, following that click's CBN_SELENDOK; so a CBN_SELCHANGE is a choice only when it reaches
// another entry. A CBN_SELENDOK while the list is open is a click or Return in it, a choice even
// of the entry already chosen; the one wine also sends for an arrow key in the closed field,
// before its CBN_SELCHANGE, comes with the list closed. CBN_SELENDCANCEL (Escape, or the focus
// gone) keeps the choice, though the pointer over the list may have moved its selection.
class ComboBoxPeer : public WindowedPeer {
public:
    ComboBoxPeer(TComboBox &comboBox, TForm &owner)
        : WindowedPeer(owner)
        , api(comboBox)
    {
        SetWindowClass(L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP);
        Subclass();
    }

    int ItemIndex() const { return itemIndex; }
    std::string Text() const { return Narrow(WindowText(Handle())); }
    void SetText(std::string_view text) { SetWindowTextW(Handle(), Wide(text).c_str()); }
    void AddItem(std::string_view text)
    {
        entries.push_back(Wide(text));
        if (form.FirstPaintDone())
            FillList();
    }

    void Command(WORD code) override;
    void AfterFirstPaint() override { FillList(); }

protected:
    int WindowHeight(int height) const override;
    void HandleCreated() override;
    void FontChanged() override;
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void FillList();
    void SetDroppedWidth();
    void FitField();
    void OpenedUnchosen();
    bool Dropped() const { return SendMessageW(Handle(), CB_GETDROPPEDSTATE, 0, 0) != 0; }
    int Selected() const { return static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0)); }
    HWND List() const;
    void Changed() { Raise(api.Change, &api); }

    TComboBox &api;
    int itemIndex = -1;
    std::vector<std::wstring> entries; // every entry, for the list's width
    std::size_t listed = 0;            // how many of them are in the list
    int row = 0;                       // the height of the list's rows, once known
    // The list was opened with no entry chosen, and nothing has been chosen in it yet; the
    // field's text from before.
    bool openedUnchosen = false;
    std::wstring textBeforeList;
};

HWND ComboBoxPeer::List() const
{
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    return GetComboBoxInfo(Handle(), &info) ? info.hwndList : nullptr;
}

int ComboBoxPeer::WindowHeight(int height) const
{
    // A drop-down's window reaches down over its open list: eight rows of it, once the rows'
    // height is known.
    return row > 0 ? height + 8 * row + 2 : height;
}

void ComboBoxPeer::HandleCreated()
{
    // The rows' height is the font's, which the window has only now: with a height given when
    // it was created, the list would show a row less.
    const auto made = static_cast<int>(SendMessageW(Handle(), CB_GETITEMHEIGHT, 0, 0));
    row = made > 0 ? made : 13;
    FitField();
    MoveWindow(Handle(), bounds.left, bounds.top, bounds.right - bounds.left,
               WindowHeight(bounds.bottom - bounds.top), TRUE);
}

void ComboBoxPeer::FontChanged()
{
    const auto made = static_cast<int>(SendMessageW(Handle(), CB_GETITEMHEIGHT, 0, 0));
    if (made > 0)
        row = made;
    FitField();
    if (listed > 0)
        SetDroppedWidth();
}

void ComboBoxPeer::FitField()
{
    // The closed field is as high as the layout's bounds, which the font alone leaves it short
    // of (a pixel at 96 DPI). Its height is that of its selection area, set with CB_SETITEMHEIGHT
    // -1, plus the borders the system adds; Windows and wine add the same, but wine's
    // CB_GETITEMHEIGHT answers 2 more than it was set to. So one height is set, the field measured,
    // and the height set again by the difference. It is set before the window is placed: the list's
    // height is what the window's height leaves below the field.
    if (!Handle())
        return;
    const int wanted = bounds.bottom - bounds.top;
    auto selection =
        static_cast<int>(SendMessageW(Handle(), CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
    for (int i = 0; i < 2; ++i) {
        SendMessageW(Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), selection);
        RECT field{};
        GetWindowRect(Handle(), &field);
        if (field.bottom - field.top == wanted)
            break;
        selection += wanted - (field.bottom - field.top);
    }
}

void ComboBoxPeer::FillList()
{
    if (listed == entries.size())
        return;
    SendMessageW(Handle(), CB_INITSTORAGE, entries.size() - listed, 0);
    for (; listed < entries.size(); ++listed)
        SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entries[listed].c_str()));
    SetDroppedWidth();
}

void ComboBoxPeer::SetDroppedWidth()
{
    // Wide enough for the longest entry, and never narrower than the field.
    const HDC dc = GetDC(Handle());
    const HGDIOBJ old = SelectObject(dc, Font());
    int widest = 0;
    for (const std::wstring &entry : entries) {
        SIZE size{};
        GetTextExtentPoint32W(dc, entry.c_str(), static_cast<int>(entry.size()), &size);
        widest = std::max<int>(widest, size.cx);
    }
    SelectObject(dc, old);
    ReleaseDC(Handle(), dc);
    const int width = widest + GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE) + 6;
    SendMessageW(Handle(), CB_SETDROPPEDWIDTH, std::max<int>(width, bounds.right - bounds.left), 0);
}

void ComboBoxPeer::Command(WORD code)
{
    switch (code) {
    case CBN_DROPDOWN:
        openedUnchosen = itemIndex < 0;
        if (openedUnchosen) {
            textBeforeList = WindowText(Handle());
            PostMessageW(Handle(), ListOpened, 0, 0);
        }
        break;
    case CBN_SELCHANGE: {
        openedUnchosen = false;
        const int selected = Selected();
        if (selected >= 0 && selected != itemIndex) {
            itemIndex = selected;
            Changed();
        }
        break;
    }
    case CBN_SELENDOK:
        openedUnchosen = false;
        if (Dropped()) {
            const int selected = Selected();
            if (selected >= 0) {
                itemIndex = selected;
                Changed();
            }
        }
        break;
    case CBN_SELENDCANCEL:
        openedUnchosen = false;
        if (Selected() != itemIndex)
            SendMessageW(List(), LB_SETCURSEL, static_cast<WPARAM>(itemIndex), 0);
        break;
    case CBN_CLOSEUP:
        openedUnchosen = false;
        break;
    case CBN_EDITCHANGE:
        itemIndex = -1;
        Changed();
        break;
    default:
        break;
    }
}

void ComboBoxPeer::OpenedUnchosen()
{
    // As its list opens, the system selects the first entry that the field's text begins with
    // and puts that entry's text in the field; opened by the mouse, it does so again as the
    // button is released. With no entry chosen that selection is the system's, not the
    // person's: the starting text "No Sound" begins entry 0's "No Sound ", and Down would move
    // on from it to entry 1. So the list is left with no selection and its caret on the first
    // entry, from which Down chooses the first, and the field keeps its text.
    if (!openedUnchosen || !Dropped())
        return;
    if (WindowText(Handle()) != textBeforeList) {
        SetWindowTextW(Handle(), textBeforeList.c_str());
        SendMessageW(Handle(), CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    }
    const HWND list = List();
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SendMessageW(list, LB_SETCARETINDEX, 0, 0);
    SendMessageW(list, LB_SETTOPINDEX, 0, 0);
}

LRESULT ComboBoxPeer::Message(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == ListOpened) {
        OpenedUnchosen();
        return 0;
    }
    const LRESULT result = Default(message, wParam, lParam);
    if (message == WM_LBUTTONUP)
        OpenedUnchosen();
    return result;
}

} // namespace

TComboBox::TComboBox(TForm &owner)
    : TControl(owner, std::make_unique<ComboBoxPeer>(*this, owner))
{
}

int TComboBox::ItemIndex() const
{
    return PeerOf<ComboBoxPeer>(*this).ItemIndex();
}

std::string TComboBox::Text() const
{
    return PeerOf<ComboBoxPeer>(*this).Text();
}

void TComboBox::SetText(std::string_view text)
{
    PeerOf<ComboBoxPeer>(*this).SetText(text);
}

void TComboBox::AddItem(std::string_view text)
{
    PeerOf<ComboBoxPeer>(*this).AddItem(text);
}

} // namespace platform
