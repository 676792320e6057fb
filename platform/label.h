#pragma once

#include <QLabel>
#include <string>
#include <string_view>

namespace platform {

// A caption drawn from the top-left of its box. Unlike a plain QLabel it takes the clicks that
// land on it while it is visible and enabled, so they do not count as clicks on the window.
class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget *parent = nullptr);

    // The caption as UTF-8 text.
    std::string Caption() const;
    void SetCaption(std::string_view caption);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace platform
