#include "platform/combobox.h"

#include "platform/application.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <functional>

namespace platform {

namespace {

// The open list. Qt's list only moves its highlight under the arrow keys until Return; here each
// key that moves it chooses the entry at once. The pointer moving over the list only highlights.
class SelectorList : public QListView {
public:
    explicit SelectorList(std::function<void(int)> moved)
        : moved(std::move(moved))
    {
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const int before = currentIndex().row();
        QListView::keyPressEvent(event);
        const int after = currentIndex().row();
        if (after >= 0 && after != before)
            moved(after);
    }

private:
    std::function<void(int)> moved;
};

} // namespace

TComboBox::TComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    setView(new SelectorList([this](int index) {
        setCurrentIndex(index);
        chosen(index);
    }));
    connect(this, &QComboBox::activated, this, &TComboBox::chosen);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::typed);
}

// Losing the focus and Enter make Qt's combo box select the entry that matches the text (through
// its field's editingFinished and returnPressed); the selector hands both to its field with the
// field's signals held back, so that only an explicit choice selects. The field is the one Qt
// made: one of our own in its place would be a second field made at every start.
void TComboBox::focusOutEvent(QFocusEvent *event)
{
    const QSignalBlocker quiet(lineEdit());
    QComboBox::focusOutEvent(event);
}

void TComboBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const QSignalBlocker quiet(lineEdit());
        QComboBox::keyPressEvent(event);
        return;
    }
    QComboBox::keyPressEvent(event);
}

QString TComboBox::Text() const
{
    return lineEdit()->text();
}

void TComboBox::setText(const QString &text)
{
    startText = text;
    const QSignalBlocker quiet(this);
    setCurrentIndex(-1);
    lineEdit()->setText(text);
}

void TComboBox::Loaded()
{
    // Filling the list selects its first entry; the layout's starting text stands instead.
    setText(startText);
}

void TComboBox::showPopup()
{
    // The list may be wider than the field, so that every entry shows its whole text.
    QAbstractItemView *list = view();
    int widest = list->sizeHintForColumn(0) + 2 * list->frameWidth();
    if (count() > maxVisibleItems())
        widest += list->verticalScrollBar()->sizeHint().width();
    list->setMinimumWidth(std::max(widest, width()));
    QComboBox::showPopup();
    // With nothing chosen nothing is highlighted, and Down goes to the first entry.
    if (currentIndex() == -1)
        list->setCurrentIndex(QModelIndex());
}

// The closed list's current entry would go on telling a screen reader that it has the focus, and
// the reader would present two focused controls; without a current entry only the selector is.
void TComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // Qt reads the list's current entry to choose it after closing the list; leave it till then.
    QMetaObject::invokeMethod(this, &TComboBox::leaveList, Qt::QueuedConnection);
}

void TComboBox::leaveList()
{
    QAbstractItemView *list = view();
    const QModelIndex current = list->currentIndex();
    if (list->isVisible() || !current.isValid())
        return;
    list->selectionModel()->clearCurrentIndex();
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *entries = QAccessible::queryAccessibleInterface(list);
    QAccessibleTableInterface *table = entries ? entries->tableInterface() : nullptr;
    if (QAccessibleInterface *entry = table ? table->cellAt(current.row(), 0) : nullptr) {
        QAccessible::State focused;
        focused.focused = true;
        QAccessibleStateChangeEvent left(entry, focused);
        QAccessible::updateAccessibility(&left);
    }
}

void TComboBox::chosen(int)
{
    Raise([this] { emit Change(this); });
}

void TComboBox::typed()
{
    if (currentIndex() != -1) {
        QLineEdit *field = lineEdit();
        const QString text = field->text();
        const int caret = field->cursorPosition();
        {
            // Leaving the entry clears the field in Qt; the typed text must stay.
            const QSignalBlocker quiet(this);
            setCurrentIndex(-1);
        }
        field->setText(text);
        field->setCursorPosition(caret);
    }
    Raise([this] { emit Change(this); });
}

} // namespace platform
