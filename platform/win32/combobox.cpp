#include "platform/combobox.h"

#include "platform/application.h"
#include "platform/win32/control.h"
#include "platform/win32/form.h"
#include "platform/win32/text.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// The system's drop-down combo box. The entries the layout adds go into its list once the
// window has been painted, since its first paint shows only the field. Change follows
// CBN_SELCHANGE, CBN_SELENDOK and CBN_EDITCHANGE.
class ComboBoxPeer : public WindowedPeer {
public:
    ComboBoxPeer(TComboBox &comboBox, TForm &owner)
        : WindowedPeer(owner)
        , api(comboBox)
    {
        SetWindowClass(L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP);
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

private:
    void FillList();
    void SetDroppedWidth();
    void Changed() { Raise(api.Change, &api); }

    TComboBox &api;
    int itemIndex = -1;
    std::vector<std::wstring> entries; // every entry, for the list's width
    std::size_t listed = 0;            // how many of them are in the list
    int row = 0;                       // the height of the list's rows, once known
    bool movedInList = false;          // the selection changed while the list was open
};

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
    MoveWindow(Handle(), bounds.left, bounds.top, bounds.right - bounds.left,
               WindowHeight(bounds.bottom - bounds.top), TRUE);
}

void ComboBoxPeer::FontChanged()
{
    const auto made = static_cast<int>(SendMessageW(Handle(), CB_GETITEMHEIGHT, 0, 0));
    if (made > 0)
        row = made;
    if (listed > 0)
        SetDroppedWidth();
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
        movedInList = false;
        break;
    case CBN_SELCHANGE:
        itemIndex = static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
        movedInList = SendMessageW(Handle(), CB_GETDROPPEDSTATE, 0, 0) != 0;
        Changed();
        break;
    case CBN_SELENDOK:
        // The entry already chosen, chosen again from the list, is a choice too.
        if (!movedInList && SendMessageW(Handle(), CB_GETDROPPEDSTATE, 0, 0)) {
            const auto chosen = static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
            if (chosen >= 0) {
                itemIndex = chosen;
                Changed();
            }
        }
        movedInList = false;
        break;
    case CBN_EDITCHANGE:
        itemIndex = -1;
        Changed();
        break;
    default:
        break;
    }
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
