#pragma once

#include "platform/control.h"

namespace platform {

// A single-line field with centred text on white, framed by a sunken bevel. While it has the
// focus the caret blinks every CaretBlinkMs; the system's blink time is put back when it
// loses the focus and when it goes. Words are separated by spaces alone, so "(4404C)" is one
// word, parentheses and all. A double-click raises DblClick and then selects the word at the
// caret.
class TLMDEdit : public TControl {
public:
    explicit TLMDEdit(TForm &owner);

    std::string Text() const;
    // Replaces the whole text, with the caret before the first character and nothing selected.
    // The text the field already holds changes nothing, not even the caret. While another
    // control has the focus, that control tells a screen reader of the new text.
    void SetText(std::string_view text);

    // Selects the word at the caret (see WordAt); selects nothing in an empty field or between
    // two spaces.
    void SelectWord();

    // Puts the selection on the clipboard as plain text, replacing what it holds. With nothing
    // selected the clipboard keeps what it has. A screen reader is told of the copy.
    void CopyToClipboard();

    TNotifyEvent DblClick;
};

} // namespace platform
