#include "platform/qt/form.h"

#include "platform/application.h"
#include "platform/qt/accessible.h"
#include "platform/qt/bmp.h"
#include "platform/qt/control.h"
#include "platform/qt/designfont.h"

#include <QApplication>
#include <QChildEvent>
#include <QIcon>
#include <QMouseEvent>
#include <utility>

namespace platform {

TForm::TForm()
    : TComponent(*this)
    , peer(std::make_unique<qt::Window>(*this))
{
}

TForm::~TForm() = default;

void TForm::SetClassName(std::string_view)
{
    // Qt names every window after the program (X's WM_CLASS, Wayland's app id).
}

void TForm::SetName(std::string_view name)
{
    TComponent::SetName(name);
    qt::WindowOf(*this).setObjectName(qt::ToQString(name));
}

void TForm::SetCaption(std::string_view caption)
{
    qt::WindowOf(*this).setWindowTitle(qt::ToQString(caption));
}

void TForm::SetClientSize(int width, int height)
{
    qt::WindowOf(*this).resize(width, height);
}

void TForm::SetLeft(int left)
{
    qt::WindowOf(*this).designedPos.setX(left);
}

void TForm::SetTop(int top)
{
    qt::WindowOf(*this).designedPos.setY(top);
}

void TForm::SetFont(const TFontSpec &font)
{
    qt::WindowOf(*this).setFont(qt::ToQFont(font));
}

void TForm::SetIconFiles(std::initializer_list<std::string_view> files)
{
    qt::WindowOf(*this).SetIconFiles(files);
}

void TForm::SetActiveControl(std::string_view name)
{
    qt::WindowOf(*this).activeControl = qt::ToQString(name);
}

void TForm::SetTabOrder(std::initializer_list<TControl *> controls)
{
    const TControl *previous = nullptr;
    for (const TControl *control : controls) {
        if (previous)
            QWidget::setTabOrder(&previous->Native().Widget(), &control->Native().Widget());
        previous = control;
    }
}

void TForm::Loaded()
{
    for (const auto &component : components)
        component->Loaded();
    qt::WindowOf(*this).Loaded();
}

void TForm::Show()
{
    qt::WindowOf(*this).show();
}

namespace qt {

Window::Window(TForm &form)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint)
    , form(form)
{
    InstallAccessibleInterfaces();
}

Window::~Window()
{
    RestoreDesktopFont();
}

void Window::SetIconFiles(std::initializer_list<std::string_view> files)
{
    QIcon icon;
    for (const std::string_view file : files) {
        if (const QImage picture = BuiltInImage(ToQString(file)); !picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    setWindowIcon(icon);
}

void Window::Loaded()
{
    loaded = true;
    RestoreDesktopFont();
    setFixedSize(size());
    move(designedPos);
    if (auto *control = findChild<QWidget *>(activeControl))
        control->setFocus();
}

// A font the layout names is replaced the moment it is set, on the window or on one of its
// components, before any text is laid out in it: a missing family is looked for through every
// font on the system, and each font a text has been laid out in stays loaded.
bool Window::eventFilter(QObject *watched, QEvent *event)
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

void Window::changeEvent(QEvent *event)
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

void Window::childEvent(QChildEvent *event)
{
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    QWidget::childEvent(event);
}

void Window::RestoreDesktopFont()
{
    if (desktopFont)
        QApplication::setFont(*std::exchange(desktopFont, std::nullopt));
}

void Window::mousePressEvent(QMouseEvent *event)
{
    pressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void Window::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click =
        pressed && event->button() == Qt::LeftButton && rect().contains(event->pos());
    pressed = false;
    QWidget::mouseReleaseEvent(event);
    if (click)
        Raise(form.Click, &form);
}

} // namespace qt
} // namespace platform
