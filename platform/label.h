#pragma once

#include <QLabel>

namespace platform {

// A caption drawn from the top-left of its box. Unlike a plain QLabel it takes the clicks that
// land on it while it is visible and enabled, so they do not count as clicks on the window.
class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace platform
