#pragma once

#include "platform/form.h"

#include <QFont>
#include <QWidget>
#include <optional>

namespace platform {

class TForm::Peer {
public:
    virtual ~Peer() = default;
    virtual QWidget &Widget() = 0;
};

namespace qt {

// The form's window. It keeps the size it was designed with, opens at its designed place, and
// raises the form's Click for a click on its bare client area. A font the layout names is
// replaced by its substitute the moment it is set, on the window or on one of its components.
class Window : public QWidget, public TForm::Peer {
    Q_OBJECT

public:
    explicit Window(TForm &form);
    ~Window() override;

    QWidget &Widget() override { return *this; }
    TForm &Form() const { return form; }

    void SetIconFiles(std::initializer_list<std::string_view> files);
    QPoint designedPos;
    QString activeControl;

    // Finishes the layout: the fixed frame at the designed place, the desktop's font given back.
    void Loaded();

protected:
    void changeEvent(QEvent *event) override;
    void childEvent(QChildEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void RestoreDesktopFont();

    TForm &form;
    bool loaded = false;
    std::optional<QFont> desktopFont; // the application's, while the components are made
    bool pressed = false;             // a left press began on the bare client area
};

inline Window &WindowOf(const TForm &form)
{
    return static_cast<Window &>(form.Native());
}

} // namespace qt
} // namespace platform
