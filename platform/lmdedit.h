#pragma once

#include "platform/caret.h"

#include <QLineEdit>
#include <string_view>

namespace platform {

// A single-line field with centred text on white, framed by a two-pixel Windows-style sunken
// bevel. Its caret is one pixel wide and blinks every 530 ms while the field has the focus; the
// desktop's blink rate is put back when it loses the focus. Its selection is hidden while it has
// no focus. Words are separated by spaces alone, so "(4404C)" is one word, parentheses and all.
// A double-click raises DblClick and then selects the word at the caret.
class TLMDEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TLMDEdit(QWidget *parent = nullptr);
    ~TLMDEdit() override;

    static constexpr int CaretBlinkTime = CaretBlinkMs; // ms the caret stays on, and off

    // Replaces the whole text, with the caret before the first character and nothing selected.
    // The text the field already holds changes nothing, not even the caret. While another
    // control has the focus, that control tells a screen reader of the new text.
    void SetText(const QString &text);
    void SetText(std::string_view text); // UTF-8

    // Selects the word at the caret: from the caret back and forth over characters that are not
    // spaces. Selects nothing in an empty field or between two spaces.
    void SelectWord();

    // Puts the selection on the clipboard as plain text. With nothing selected, or a password
    // character set, the clipboard keeps what it has. A screen reader is told of the copy.
    void CopyToClipboard();

signals:
    void DblClick(QObject *Sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void restoreBlinkTime();
    void showSelection(bool shown);

    int desktopFlashTime; // the desktop's full on-and-off cycle, read at creation
    bool blinkChanged = false;
    QPalette focused; // the palette while the field has the focus
};

} // namespace platform
