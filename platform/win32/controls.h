#pragma once

// The standard controls of the layout, each over its system control or painted by the form.

#include "platform/caret.h"
#include "platform/win32/form.h"

namespace platform {

// A caption drawn from the top-left of its box, in its font, on whatever lies beneath.
class TLabel : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    std::string Caption() const { return caption; }
    void SetCaption(std::string_view text);

    void Paint(HDC dc) override;

protected:
    COLORREF colour = GetSysColor(COLOR_WINDOWTEXT);

private:
    std::string caption;
};

// A caption in its own font and colour that can carry a link. A click asks the system shell to
// open the link; when the shell reports a failure, the link is turned off for the rest of the
// run and the label disabled, keeping its look, so that later clicks fall through to the form.
class TLMDSimpleLabel : public TLabel {
public:
    using TLabel::TLabel;

    void SetFontColor(int red, int green, int blue) { colour = RGB(red, green, blue); }
    void SetLink(std::string_view target) { link = target; }
    std::string Link() const { return link; }

    void Click() override;

private:
    std::string link;
};

// A push button that raises Click with itself as the sender.
class TButton : public TWinControl {
public:
    explicit TButton(TForm &owner);

    void SetCaption(std::string_view caption);
    void Command(WORD code) override;

    TNotifyEvent Click;

protected:
    TButton(TForm &owner, DWORD style);
};

// A button showing a picture (its glyph). The colour of the glyph's bottom-left pixel is drawn
// as the button face.
class TBitBtn : public TButton {
public:
    explicit TBitBtn(TForm &owner);
    ~TBitBtn() override;

    void SetGlyph(std::string_view resource);

private:
    HBITMAP glyph = nullptr;
};

// An editable drop-down selector whose position says whether its text is a chosen entry:
// ItemIndex() is the chosen entry, or -1 while the text is the starting text or was typed. The
// open list is as wide as its longest entry. The entries the layout adds go into the list once
// the window has been painted, since its first paint shows only the field.
// Change is raised for each choice the person makes, even of the entry already chosen, for each
// move of the arrow keys to another entry, and for the text typed (CBN_SELCHANGE, CBN_SELENDOK,
// CBN_EDITCHANGE); never by code that fills or sets the selector.
class TComboBox : public TWinControl {
public:
    explicit TComboBox(TForm &owner);

    int ItemIndex() const { return itemIndex; }
    std::string Text() const;
    void SetText(std::string_view text);
    void AddItem(std::string_view text);

    void Command(WORD code) override;
    void Painted() override;

    TNotifyEvent Change;

protected:
    int WindowHeight(int height) const override;
    void Made() override;

private:
    void Changed();

    int itemIndex = -1;
    std::vector<std::wstring> entries; // every entry, for the list's width
    std::size_t listed = 0;            // how many of them are in the list
    int row = 0;                       // the height of the list's rows, once known
    bool movedInList = false;          // the selection changed while the list was open
};

// A single-line field with centred text on white in a sunken bevel. While it has the focus the
// system's caret blinks every 530 ms; the blink time read when the field was made is put back
// when it loses the focus and when it goes. Words are separated by spaces alone. A double-click
// raises DblClick and then selects the word at the caret.
class TLMDEdit : public TWinControl {
public:
    explicit TLMDEdit(TForm &owner);
    ~TLMDEdit() override;

    static constexpr UINT CaretBlinkTime = CaretBlinkMs;

    std::string Text() const;
    // Replaces the whole text, with the caret before the first character and nothing selected.
    // The text the field already holds changes nothing.
    void SetText(std::string_view text);
    void SelectWord();
    // Puts the selection on the clipboard as Unicode text, replacing what it holds. With nothing
    // selected the clipboard keeps what it has.
    void CopyToClipboard();

    TNotifyEvent DblClick;

protected:
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void RestoreBlinkTime();

    UINT systemBlinkTime;
    bool blinkChanged = false;
};

} // namespace platform
