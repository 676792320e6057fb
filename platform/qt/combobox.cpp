#include "platform/qt/combobox.h"

#include "platform/application.h"
#include "platform/qt/form.h"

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

TComboBox::TComboBox(TForm &owner)
    : TControl(owner, std::make_unique<qt::ComboBox>(*this, qt::WindowOf(owner)))
{
}

int TComboBox::ItemIndex() const
{
    return qt::PeerOf<qt::ComboBox>(*this).currentIndex();
}

std::string TComboBox::Text() const
{
    return qt::ToString(qt::PeerOf<qt::ComboBox>(*this).lineEdit()->text());
}

void TComboBox::SetText(std::string_view text)
{
    qt::PeerOf<qt::ComboBox>(*this).SetText(qt::ToQString(text));
}

void TComboBox::AddItem(std::string_view text)
{
    qt::PeerOf<qt::ComboBox>(*this).addItem(qt::ToQString(text));
}

namespace qt {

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

ComboBox::ComboBox(TComboBox &api, QWidget &parent)
    : QComboBox(&parent)
    , api(api)
{
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    setView(new SelectorList([this](int index) {
        setCurrentIndex(index);
        Chosen();
    }));
    connect(this, &QComboBox::activated, this, &ComboBox::Chosen);
    connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::Typed);
}

// Losing the focus and Enter make Qt's combo box select the entry that matches the text (through
// its field's editingFinished and returnPressed); the selector hands both to its field with the
// field's signals held back, so that only an explicit choice selects. The field is the one Qt
// made: one of our own in its place would be a second field made at every start.
void ComboBox::focusOutEvent(QFocusEvent *event)
{
    const QSignalBlocker quiet(lineEdit());
    QComboBox::focusOutEvent(event);
}

void ComboBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const QSignalBlocker quiet(lineEdit());
        QComboBox::keyPressEvent(event);
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ComboBox::SetText(const QString &text)
{
    startText = text;
    const QSignalBlocker quiet(this);
    setCurrentIndex(-1);
    lineEdit()->setText(text);
}

void ComboBox::Loaded()
{
    // Filling the list selects its first entry; the layout's starting text stands instead.
    SetText(startText);
}

void ComboBox::showPopup()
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
void ComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // Qt reads the list's current entry to choose it after closing the list; leave it till then.
    QMetaObject::invokeMethod(this, &ComboBox::LeaveList, Qt::QueuedConnection);
}

void ComboBox::LeaveList()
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

void ComboBox::Chosen()
{
    Raise(api.Change, &api);
}

void ComboBox::Typed()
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
    Raise(api.Change, &api);
}

} // namespace qt
} // namespace platform
