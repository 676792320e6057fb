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

// The system's edit control, subclassed for the caret's blink time and the double-click.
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

private:
    void RestoreBlinkTime();

    TLMDEdit &api;
    UINT systemBlinkTime; // read when the field was made
    bool blinkChanged = false;
};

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
        // The control makes its caret as it takes the focus, which sets the system's blink time.
        const LRESULT result = Default(message, wParam, lParam);
        blinkChanged = true;
        SetCaretBlinkTime(CaretBlinkMs);
        return result;
    }
    case WM_KILLFOCUS:
    case WM_DESTROY:
        RestoreBlinkTime();
        break;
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
