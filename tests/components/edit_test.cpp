// The code field (edit): its caret, its selection and its blink time.

#include "platform/bitbtn.h"
#include "platform/combobox.h"
#include "platform/lmdedit.h"
#include "window.h"

#include <QStyleHints>
#include <QtTest>

class EditTest : public windowtest::Fixture {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { form.reset(); }

    // The field blinks its caret at its own rate while focused and gives the desktop's back.
    void fieldSetsTheBlinkTimeOnlyWhileFocused()
    {
        QStyleHints *hints = QGuiApplication::styleHints();
        const int desktop = 900;
        hints->setCursorFlashTime(desktop);
        TForm1 &w = Open();
        w.edit1->setFocus();
        QCOMPARE(hints->cursorFlashTime(), 2 * platform::TLMDEdit::CaretBlinkTime);
        w.ComboBox1->setFocus();
        QCOMPARE(hints->cursorFlashTime(), desktop);
        w.edit1->setFocus();
        form.reset();
        QCOMPARE(hints->cursorFlashTime(), desktop);
    }

    void writingACodePutsTheCaretFirstAndTheSameCodeChangesNothing()
    {
        TForm1 &w = Open();
        Press(w.ComboBox1, Qt::Key_Down, 6);
        QCOMPARE(w.edit1->cursorPosition(), 0);
        QVERIFY(!w.edit1->hasSelectedText());
        w.edit1->setCursorPosition(4);
        w.edit1->SetText(QStringLiteral("(44008)"));
        QCOMPARE(w.edit1->cursorPosition(), 4);
        Press(w.ComboBox2, Qt::Key_Down);
        QCOMPARE(w.edit1->cursorPosition(), 4); // "No Sound " composes the same code
        w.edit1->setSelection(1, 3);
        Press(w.ComboBox2, Qt::Key_Down);
        QCOMPARE(w.edit1->text(), QStringLiteral("(44019)"));
        QCOMPARE(w.edit1->cursorPosition(), 0);
        QVERIFY(!w.edit1->hasSelectedText());
    }

    // Without the focus the field draws neither its caret nor its selection: after the copy
    // button took the focus, the field looks as it did before it ever had it.
    void caretAndSelectionAreDrawnOnlyWithTheFocus()
    {
        TForm1 &w = Open();
        Press(w.ComboBox1, Qt::Key_Down, 6);
        const QImage unfocused = w.edit1->grab().toImage();
        const auto looks = [&](const QImage &expected, int ms) {
            QImage drawn;
            for (int waited = 0; waited <= ms; waited += 100) {
                drawn = w.edit1->grab().toImage();
                if (drawn != expected)
                    return false;
                QTest::qWait(100);
            }
            return true;
        };

        QTest::mouseClick(w.edit1, Qt::LeftButton);
        QVERIFY(w.edit1->hasFocus());
        QVERIFY(!looks(unfocused, 1200)); // the caret blinks
        QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
        QVERIFY(!w.edit1->hasFocus());
        QCOMPARE(w.edit1->selectedText(), QStringLiteral("(44008)"));
        QCOMPARE(w.edit1->cursorPosition(), 7);
        QVERIFY(looks(unfocused, 1200));
        w.edit1->setFocus();
        QVERIFY(w.edit1->grab().toImage() != unfocused); // the selection shows again
    }
};

int main(int argc, char *argv[])
{
    EditTest tests;
    return windowtest::Run(tests, argc, argv);
}

#include "edit_test.moc"
