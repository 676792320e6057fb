#pragma once

#include "platform/lmdedit.h"
#include "platform/qt/control.h"

#include <QLineEdit>

namespace platform::qt {

// The code field's widget: framed by a two-pixel Windows-style sunken bevel, its caret one pixel
// wide, its selection hidden while it has no focus.
class Edit : public QLineEdit, public TControl::Peer {
    Q_OBJECT

public:
    Edit(TLMDEdit &api, QWidget &parent);
    ~Edit() override;
    QWidget &Widget() override { return *this; }

    void SetText(const QString &text);
    void SelectWord();
    void CopyToClipboard();

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void RestoreBlinkTime();
    void ShowSelection(bool shown);

    TLMDEdit &api;
    int desktopFlashTime; // the desktop's full on-and-off cycle, read at creation
    bool blinkChanged = false;
    QPalette focused; // the palette while the field has the focus
};

} // namespace platform::qt
