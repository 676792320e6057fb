#pragma once

#include "platform/component.h"

#include <QFont>
#include <QWidget>
#include <optional>
#include <string_view>

namespace platform {

// A window built from a stored layout. It keeps the size it was designed with (single border,
// no resizing, no maximise button), opens at its designed place, and raises Click for a click
// on its bare client area, the part no enabled component covers.
class TForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE setLeft)
    Q_PROPERTY(int Top READ Top WRITE setTop)
    // The window's icon, one picture file a size.
    Q_PROPERTY(QStringList IconFiles READ IconFiles WRITE setIconFiles)
    // The object name of the control that has the focus when the window opens.
    Q_PROPERTY(QString ActiveControl READ ActiveControl WRITE setActiveControl)

public:
    explicit TForm(QWidget *parent = nullptr);
    ~TForm() override;

    int Left() const { return designedPos.x(); }
    void setLeft(int left) { designedPos.setX(left); }
    int Top() const { return designedPos.y(); }
    void setTop(int top) { designedPos.setY(top); }
    QStringList IconFiles() const { return iconFiles; }
    void setIconFiles(const QStringList &files);
    QString ActiveControl() const { return activeControl; }
    void setActiveControl(const QString &name) { activeControl = name; }

    // The component of the layout with this name, or nullptr.
    TComponent *FindComponent(std::string_view name) const;

signals:
    void Click(QObject *Sender);

protected:
    // Finishes the layout once every property has been read: the fixed frame, the designed
    // position, and each component's own set-up.
    void Loaded();

    void changeEvent(QEvent *event) override;
    void childEvent(QChildEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void RestoreDesktopFont();

    bool loaded = false;
    std::optional<QFont> desktopFont; // the application's, while the components are made
    QPoint designedPos;
    QStringList iconFiles;
    QString activeControl;
    bool pressed = false; // a left press began on the bare client area
};

// Binds an event of a component to a handler of the form. The layout's bindings are made of
// these calls, so the compiler checks that the component, its event and the handler exist.
template <class Form, class Component, class Owner>
void Bind(Form &form, Component &component, void (Owner::*event)(TObject *),
          void (Form::*handler)(TObject *))
{
    QObject::connect(&component, event, &form,
                     [&form, handler](TObject *sender) { (form.*handler)(sender); });
}

} // namespace platform
