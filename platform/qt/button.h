#pragma once

#include "platform/bitbtn.h"
#include "platform/button.h"
#include "platform/qt/control.h"

#include <QPushButton>

namespace platform::qt {

// A push button raising its control's Click. Return and Enter press it while it has the focus,
// as Space does: a Qt button takes Return only as a dialog's default, drawn framed as one.
class Button : public QPushButton, public TControl::Peer {
    Q_OBJECT

public:
    Button(TButton &api, QWidget &parent);
    QWidget &Widget() override { return *this; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace platform::qt
