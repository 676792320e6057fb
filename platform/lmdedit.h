#pragma once

#include <QLineEdit>

namespace platform {

// A single-line field with centred text on white, framed by a two-pixel Windows-style sunken
// bevel. Its caret is one pixel wide and blinks every 530 ms while the field has the focus; the
// desktop's blink rate is put back when it loses the focus. A double-click raises DblClick.
class TLMDEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TLMDEdit(QWidget *parent = nullptr);
    ~TLMDEdit() override;

    static constexpr int CaretBlinkTime = 530; // ms the caret stays on, and off

signals:
    void DblClick(QObject *Sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void restoreBlinkTime();

    int desktopFlashTime; // the desktop's full on-and-off cycle, read at creation
    bool blinkChanged = false;
};

} // namespace platform
