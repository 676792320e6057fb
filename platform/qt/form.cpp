#include "platform/form.h"

#include "platform/accessible.h"
#include "platform/application.h"
#include "platform/builtin.h"
#include "platform/component.h"
#include "platform/designfont.h"

#include <QApplication>
#include <QChildEvent>
#include <QIcon>
#include <QMouseEvent>
#include <utility>

namespace platform {

TForm::TForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
{
    InstallAccessibleInterfaces();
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
    loaded = true;
    RestoreDesktopFont();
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
    if (eventFilter(this, event))
        return;
    // While the components are made, the window's font stands in for the desktop's: Qt lays
    // out each new line edit in the application's font before its own, and the desktop's font
    // would be loaded for that alone. Loaded gives the desktop's back.
    if (event->type() == QEvent::FontChange && !loaded && !desktopFont) {
        desktopFont = QApplication::font();
        QApplication::setFont(font());
    }
    QWidget::changeEvent(event);
}

void TForm::childEvent(QChildEvent *event)
{
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    QWidget::childEvent(event);
}

void TForm::RestoreDesktopFont()
{
    if (desktopFont)
        QApplication::setFont(*std::exchange(desktopFont, std::nullopt));
}

TForm::~TForm()
{
    RestoreDesktopFont();
}

TComponent *TForm::FindComponent(std::string_view name) const
{
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    return dynamic_cast<TComponent *>(findChild<QObject *>(wanted));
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
