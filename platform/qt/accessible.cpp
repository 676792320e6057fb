#include "platform/qt/accessible.h"

#include "platform/qt/form.h"
#include "platform/qt/label.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QVariant>

namespace platform::qt {

namespace {

constexpr const char *KeeperProperty = "plimsmsDescriptionKept";

// Gives a control its own description back when it loses the focus after an announcement.
class DescriptionKeeper : public QObject {
public:
    explicit DescriptionKeeper(QWidget *control)
        : QObject(control)
        , own(control->accessibleDescription())
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            auto *control = static_cast<QWidget *>(watched);
            if (control->accessibleDescription() != own)
                control->setAccessibleDescription(own);
        }
        return false;
    }

private:
    QString own;
};

// The window: a frame named by its caption. Components that are hidden (the state holders and
// the media lists), and labels covered by the component they name, are not among its children.
class FormInterface : public QAccessibleWidget {
public:
    explicit FormInterface(QWidget *form)
        : QAccessibleWidget(form, QAccessible::Window)
    {
    }

    int childCount() const override { return static_cast<int>(Presented().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = Presented();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return static_cast<int>(Presented().indexOf(child->object()));
    }

private:
    QList<QWidget *> Presented() const
    {
        QList<QWidget *> presented;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (!child || child->isWindow() || child->isHidden())
                continue;
            auto *label = qobject_cast<QLabel *>(child);
            if (label && label->buddy() && label->buddy()->parentWidget() == widget() &&
                label->buddy()->geometry().contains(label->geometry()))
                continue;
            presented.append(child);
        }
        return presented;
    }
};

// A link label: while it has a link, or after its link failed to open, a link named by its
// caption whose one action opens it as a click does. A label without a link is plain text.
class LinkInterface : public QAccessibleWidget {
public:
    explicit LinkInterface(SimpleLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QAccessible::Role role() const override
    {
        return IsLink() ? QAccessible::Link : QAccessible::StaticText;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (IsLink()) {
            state.linked = true;
            state.disabled = !Label()->Enabled();
        }
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = Label()->text();
        return text;
    }

    QStringList actionNames() const override
    {
        if (IsLink() && Label()->Enabled())
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            Label()->Api().Open();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    SimpleLabel *Label() const { return static_cast<SimpleLabel *>(widget()); }
    bool IsLink() const { return !Label()->link.isEmpty() || !Label()->Enabled(); }
};

QAccessibleInterface *Interface(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<SimpleLabel *>(object))
        return new LinkInterface(label);
    if (auto *form = qobject_cast<Window *>(object); form && form->isWindow())
        return new FormInterface(form);
    return nullptr;
}

} // namespace

void Announce(QWidget *from, const QString &text)
{
    QWidget *control = from->window()->focusWidget();
    if (!control)
        return;
    if (!control->property(KeeperProperty).toBool()) {
        control->setProperty(KeeperProperty, true);
        new DescriptionKeeper(control);
    }
    control->setAccessibleDescription(text);
}

void InstallAccessibleInterfaces()
{
    static const bool installed = (QAccessible::installFactory(Interface), true);
    (void)installed;
}

} // namespace platform::qt
