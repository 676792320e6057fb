#pragma once

#include "platform/control.h"

namespace platform {

// An editable drop-down selector whose position says whether its text is a chosen entry.
//
// ItemIndex() is the chosen entry, or -1 while the text is the starting text or was typed. Only
// a choice from the list, the arrow keys (in the field or in the open list) or the wheel select
// an entry; from no selection Down selects the first. Losing the focus or Return never selects
// the entry that matches the text. The open list shows 8 rows and is as wide as its longest
// entry.
//
// Change is raised for each choice the person makes, even of the entry already chosen, for each
// move of the arrow keys to another entry, and for the text typed, pasted or cut. It is never
// raised by code that fills or sets the selector.
class TComboBox : public TControl {
public:
    explicit TComboBox(TForm &owner);

    int ItemIndex() const;
    std::string Text() const;
    // The text shown before anything is chosen; it selects no entry, even when it equals one.
    void SetText(std::string_view text);
    void AddItem(std::string_view text);

    TNotifyEvent Change;
};

} // namespace platform
