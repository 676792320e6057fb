#include "platform/form.h"

#include "platform/application.h"
#include "platform/builtin.h"
#include "platform/component.h"
#include "platform/designfont.h"

#include <QChildEvent>
#include <QIcon>
#include <QMouseEvent>

namespace platform {

TForm::TForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
{
}

void TForm::setIconFiles(const QStringList &files)
{
    iconFiles = files;
    QIcon icon;
    for (const QString &file : files) {
        if (const QImage picture = BuiltInImage(file); !picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    setWindowIcon(icon);
}

void TForm::Loaded()
{
    setFixedSize(size());
    move(designedPos);
    for (QObject *child : findChildren<QObject *>()) {
        if (auto *component = dynamic_cast<TComponent *>(child))
            component->Loaded();
    }
    if (auto *control = findChild<QWidget *>(activeControl))
        control->setFocus();
}

// A font the layout names is replaced the moment it is set, on the window or on one of its
// components, before any text is laid out in it: a missing family is looked for through every
// font on the system, and each font a text has been laid out in stays loaded.
bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FontChange && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (const QFont font = DesignFont(widget->font()); font != widget->font()) {
            widget->setFont(font);
            return true; // the widget has been told of its final font already
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm::changeEvent(QEvent *event)
{
    if (!eventFilter(this, event))
        QWidget::changeEvent(event);
}

void TForm::childEvent(QChildEvent *event)
{
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    QWidget::childEvent(event);
}

void TForm::mousePressEvent(QMouseEvent *event)
{
    pressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void TForm::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click =
        pressed && event->button() == Qt::LeftButton && rect().contains(event->pos());
    pressed = false;
    QWidget::mouseReleaseEvent(event);
    if (click)
        Raise([this] { emit Click(this); });
}

} // namespace platform
