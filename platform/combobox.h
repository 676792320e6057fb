#pragma once

#include "platform/component.h"

#include <QComboBox>

namespace platform {

// An editable drop-down selector whose position says whether its text is a chosen entry.
//
// ItemIndex() is the chosen entry, or -1 while the text is the starting text or was typed. Qt's
// combo box keeps its index while the person types and picks the entry matching the text when
// the field loses the focus or Enter is pressed; this one does neither: only a choice from the
// list, the arrow keys (in the field or in the open list) or the wheel select an entry, and from
// no selection Down selects the first. The open list is as wide as its longest entry.
//
// Change is raised for each choice the person makes, even of the entry already chosen, for each
// move of the arrow keys to another entry, and for the text typed, pasted or cut. It is never
// raised by code that fills or sets the selector.
class TComboBox : public QComboBox, public TComponent {
    Q_OBJECT
    // The text shown before anything is chosen; it selects no entry, even when it equals one.
    Q_PROPERTY(QString Text READ Text WRITE setText)

public:
    explicit TComboBox(QWidget *parent = nullptr);

    int ItemIndex() const { return currentIndex(); }
    QString Text() const;
    void setText(const QString &text);

    void Loaded() override;
    void showPopup() override;

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

signals:
    void Change(QObject *Sender);

private:
    void chosen(int index);
    void typed();

    QString startText;
};

} // namespace platform
