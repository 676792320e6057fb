#include "platform/form.h"

#include "platform/application.h"
#include "platform/component.h"
#include "platform/designfont.h"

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
    for (const QString &file : files)
        icon.addFile(file);
    setWindowIcon(icon);
}

void TForm::Loaded()
{
    ApplyDesignFonts(this);
    setFixedSize(size());
    move(designedPos);
    for (QObject *child : findChildren<QObject *>()) {
        if (auto *component = dynamic_cast<TComponent *>(child))
            component->Loaded();
    }
    if (auto *control = findChild<QWidget *>(activeControl))
        control->setFocus();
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
