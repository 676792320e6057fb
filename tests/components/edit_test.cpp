// The code field (edit): its caret, its selection and its blink time.

#include "platform/bitbtn.h"
#include "platform/combobox.h"
#include "platform/lmdedit.h"
#include "window.h"

#include <QStyleHints>
#include <QtTest>

using windowtest::Widget;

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
        Widget(w.edit1)->setFocus();
        QCOMPARE(hints->cursorFlashTime(), 2 * 530); // 530 ms on, then 530 ms off
        Widget(w.ComboBox1)->setFocus();
        QCOMPARE(hints->cursorFlashTime(), desktop);
        Widget(w.edit1)->setFocus();
        form.reset();
        QCOMPARE(hints->cursorFlashTime(), desktop);
    }

    void writingACodePutsTheCaretFirstAndTheSameCodeChangesNothing()
    {
        TForm1 &w = Open();
        Press(Widget(w.ComboBox1), Qt::Key_Down, 6);
        QCOMPARE(Widget(w.edit1)->cursorPosition(), 0);
        QVERIFY(!Widget(w.edit1)->hasSelectedText());
        Widget(w.edit1)->setCursorPosition(4);
        w.edit1->SetText("(44008)");
        QCOMPARE(Widget(w.edit1)->cursorPosition(), 4);
        Press(Widget(w.ComboBox2), Qt::Key_Down);
        QCOMPARE(Widget(w.edit1)->cursorPosition(), 4); // "No Sound " composes the same code
        Widget(w.edit1)->setSelection(1, 3);
        Press(Widget(w.ComboBox2), Qt::Key_Down);
        QCOMPARE(Widget(w.edit1)->text(), QStringLiteral("(44019)"));
        QCOMPARE(Widget(w.edit1)->cursorPosition(), 0);
        QVERIFY(!Widget(w.edit1)->hasSelectedText());
    }

    // Without the focus the field draws neither its caret nor its selection: after the copy
    // button took the focus, the field looks as it did before it ever had it.
    void caretAndSelectionAreDrawnOnlyWithTheFocus()
    {
        TForm1 &w = Open();
        Press(Widget(w.ComboBox1), Qt::Key_Down, 6);
        const QImage unfocused = Widget(w.edit1)->grab().toImage();
        const auto looks = [&](const QImage &expected, int ms) {
            QImage drawn;
            for (int waited = 0; waited <= ms; waited += 100) {
                drawn = Widget(w.edit1)->grab().toImage();
                if (drawn != expected)
                    return false;
                QTest::qWait(100);
            }
            return true;
        };

        QTest::mouseClick(Widget(w.edit1), Qt::LeftButton);
        QVERIFY(Widget(w.edit1)->hasFocus());
        QVERIFY(!looks(unfocused, 1200)); // the caret blinks
        QTest::mouseClick(Widget(w.BitBtn1), Qt::LeftButton);
        QVERIFY(!Widget(w.edit1)->hasFocus());
        QCOMPARE(Widget(w.edit1)->selectedText(), QStringLiteral("(44008)"));
        QCOMPARE(Widget(w.edit1)->cursorPosition(), 7);
        QVERIFY(looks(unfocused, 1200));
        Widget(w.edit1)->setFocus();
        QVERIFY(Widget(w.edit1)->grab().toImage() != unfocused); // the selection shows again
    }
};

int main(int argc, char *argv[])
{
    EditTest tests;
    return windowtest::Run(tests, argc, argv);
}

#include "edit_test.moc"
