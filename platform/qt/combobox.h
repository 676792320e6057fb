#pragma once

#include "platform/combobox.h"
#include "platform/qt/control.h"

#include <QComboBox>

namespace platform::qt {

// The selector's widget. Qt's combo box keeps its index while the person types and picks the
// entry matching the text when the field loses the focus or Enter is pressed; this one does
// neither.
class ComboBox : public QComboBox, public TControl::Peer {
    Q_OBJECT

public:
    ComboBox(TComboBox &api, QWidget &parent);
    QWidget &Widget() override { return *this; }

    void SetText(const QString &text);
    void Loaded() override;
    void showPopup() override;
    void hidePopup() override;

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Chosen();
    void Typed();
    void LeaveList();

    TComboBox &api;
    QString startText;
};

} // namespace platform::qt
