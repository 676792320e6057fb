#pragma once

#include <QPushButton>

namespace platform {

// A push button that raises Click with itself as the sender. Return and Enter press it while it
// has the focus, as Space does.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr);

    void SetEnabled(bool enabled) { setEnabled(enabled); }

signals:
    void Click(QObject *Sender);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace platform
