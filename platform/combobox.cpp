#include "platform/combobox.h"

#include "platform/application.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace platform {

TComboBox::TComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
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
    lastReported = -1;
    const QSignalBlocker quiet(this);
    setCurrentIndex(-1);
    lineEdit()->setText(text);
}

void TComboBox::Loaded()
{
    // Filling the list selects its first entry; the layout's starting text stands instead.
    setText(startText);
}

void TComboBox::chosen(int index)
{
    if (index == lastReported)
        return;
    lastReported = index;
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
    lastReported = -1;
    Raise([this] { emit Change(this); });
}

} // namespace platform
