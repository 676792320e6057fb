// The window's handlers: the code after each change of the selectors made with the keyboard or
// the mouse, the copy, clicks on the background, the keyboard alone, and a failing handler.

#include "platform/bitbtn.h"
#include "platform/button.h"
#include "platform/combobox.h"
#include "platform/lmdedit.h"
#include "window.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

using windowtest::ExpectedCode;
using windowtest::PictureCode;
using windowtest::SoundCode;

using windowtest::Widget;

// Opens a window for each case, drives it with synthetic key presses and mouse events, and reads
// the result back from the code field, the play button and the clipboard. Open returns the form
// that the fixture keeps in form, and cleanup releases it when a test function or data row ends. A
// slot whose name ends in _data fills the table that the slot of the same name fetches its row
// from. The code in the field depends on both selectors, so most cases set a picture first, then a
// sound, and compare the text after each step.
class HandlersTest : public windowtest::Fixture {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test. With the C locale as default, results do not
    // depend on the language settings of the machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    // Runs after each test function and each data row, after a failed one too, so no selection,
    // focus or edited text is carried into the next case.
    void cleanup() { form.reset(); }

    // The whole job with the keyboard alone: arrows in the selectors, Tab, Space and Return on
    // the buttons.
    void theKeyboardAloneDoesTheWholeJob()
    {
        // Most keys go to whatever holds the focus, not to a named component, so a wrong tab order
        // sends them astray and the comparisons below fail.
        TForm1 &w = Open();
        QGuiApplication::clipboard()->clear();
        // The first press goes from no selection to entry 0, so six presses end on entry 5.
        Press(QApplication::focusWidget(), Qt::Key_Down, 6); // Heart
        Press(QApplication::focusWidget(), Qt::Key_Tab);     // the code field
        Press(QApplication::focusWidget(), Qt::Key_Tab);     // the copy button
        Press(QApplication::focusWidget(), Qt::Key_Tab);     // the sound selector
        QCOMPARE(QApplication::focusWidget(), Widget(w.ComboBox2));
        Press(QApplication::focusWidget(), Qt::Key_Down, 5); // Tada
        // Tab wraps round from the sound selector to the picture selector, then the code field,
        // then the play button. The play button is a stop now only because the sound just chosen
        // enabled it.
        Press(QApplication::focusWidget(), Qt::Key_Tab);
        Press(QApplication::focusWidget(), Qt::Key_Tab);
        Press(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Widget(w.Button1));
        // The spy is attached just before the first press, so its count starts from zero: one for
        // Space, then two more for Return and the keypad's Enter, which are separate keys in Qt.
        windowtest::EventSpy plays(w.Button1->Click);
        Press(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(plays.count(), 1);
        Press(QApplication::focusWidget(), Qt::Key_Return);
        Press(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(plays.count(), 3);
        Press(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Widget(w.BitBtn1));
        Press(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("(4404C)"));
        // Space has already put the same code there. Without this clearing the last comparison
        // would pass even if Return copied nothing.
        QGuiApplication::clipboard()->clear();
        Press(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("(4404C)"));
    }

    // A disabled widget takes no focus, so the play button is missing from the cycle until a sound
    // enables it; then it stands between the code field and the copy button.
    void tabOrderSkipsTheDisabledPlayButton()
    {
        TForm1 &w = Open();
        QCOMPARE(QApplication::focusWidget(), Widget(w.ComboBox1));
        // The list ends with the component that has the focus at the start, so the loop also
        // proves that the cycle closes.
        const QList<QWidget *> expected{Widget(w.edit1), Widget(w.BitBtn1), Widget(w.ComboBox2), Widget(w.ComboBox1)};
        for (QWidget *next : expected) {
            Press(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // Two presses reach entry 1, the lowest one that enables the play button.
        Press(Widget(w.ComboBox2), Qt::Key_Down, 2);
        QVERIFY(Widget(w.Button1)->isEnabled());
        // The loop left the focus on the picture selector. It is set on the field here so that a
        // single Tab shows what follows the field.
        Widget(w.edit1)->setFocus();
        Press(Widget(w.edit1), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Widget(w.Button1));
    }

    // Every pair of positions, chosen with the arrow keys as a person would: Down from no
    // selection chooses the first entry, and each further press the next.
    void arrowKeysComposeEveryPair()
    {
        // Covers 12 times 21, or 252 pairs. A window is opened for each picture because the count
        // of key presses holds only from an empty selection; the sounds are then walked through in
        // one go.
        for (int picture = 0; picture < 12; ++picture) {
            TForm1 &w = Open();
            Press(Widget(w.ComboBox1), Qt::Key_Down, picture + 1);
            QCOMPARE(w.ComboBox1->ItemIndex(), picture);
            // No sound entry chosen yet: the sound label's "0" stands and counts as no sound.
            QCOMPARE(Widget(w.edit1)->text(), ExpectedCode(PictureCode(picture), QStringLiteral("0")));
            for (int sound = 0; sound < 21; ++sound) {
                Press(Widget(w.ComboBox2), Qt::Key_Down);
                QCOMPARE(w.ComboBox2->ItemIndex(), sound);
                QCOMPARE(Widget(w.edit1)->text(), ExpectedCode(PictureCode(picture), SoundCode(sound)));
                // Entry 0 of the sounds leaves the button disabled, and entries 1 to 20 enable it.
                QCOMPARE(Widget(w.Button1)->isEnabled(), sound > 0);
            }
        }
    }

    // ChooseWithMouse takes the position counted from zero, so 5 here is the entry that takes six
    // presses of Down. Adding the sound changes only the last two digits of the code, from 08 to
    // 4C.
    void mouseChoiceComposesTheTypicalCode()
    {
        TForm1 &w = Open();
        windowtest::ChooseWithMouse(w.ComboBox1, 5);
        QCOMPARE(QString::fromStdString(w.ComboBox1->Text()), QStringLiteral("Heart"));
        QCOMPARE(Widget(w.edit1)->text(), QStringLiteral("(44008)"));
        windowtest::ChooseWithMouse(w.ComboBox2, 4);
        QCOMPARE(QString::fromStdString(w.ComboBox2->Text()), QStringLiteral("Tada"));
        QCOMPARE(Widget(w.edit1)->text(), QStringLiteral("(4404C)"));
        QVERIFY(Widget(w.Button1)->isEnabled());
    }

    // After a hand edit, a change of either selector writes a fresh code, even when it is the
    // picture already shown chosen once more.
    void selectorChangeReplacesAHandEdit_data()
    {
        // The first column picks the branch the test takes, the second is the whole text the field
        // must hold afterwards.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a sound chosen") << "sound"
                                        << "(4404C)";
        QTest::newRow("the shown picture chosen again") << "picture"
                                                        << "(44008)";
    }

    void selectorChangeReplacesAHandEdit()
    {
        QFETCH(QString, how);
        QFETCH(QString, expected);
        TForm1 &w = Open();
        Press(Widget(w.ComboBox1), Qt::Key_Down, 6);
        Widget(w.edit1)->setFocus();
        // Moves the caret behind the last character without selecting anything, so the typed text
        // is appended and does not replace the code.
        Widget(w.edit1)->end(false);
        QTest::keyClicks(Widget(w.edit1), QStringLiteral(" hello"));
        QCOMPARE(Widget(w.edit1)->text(), QStringLiteral("(44008) hello"));
        // In the other branch entry 5 is already the current one, so the index does not change.
        // The code must be written afresh all the same.
        if (how == QLatin1String("sound"))
            Press(Widget(w.ComboBox2), Qt::Key_Down, 5);
        else
            windowtest::ChooseWithMouse(w.ComboBox1, 5);
        QCOMPARE(Widget(w.edit1)->text(), expected);
    }

    // The typical use: "Heart", then "Tada", then the copy button.
    void copyButtonPutsTheCodeOnTheClipboard()
    {
        TForm1 &w = Open();
        QClipboard *clipboard = QGuiApplication::clipboard();
        // A known text that differs from the code, so the comparison after the click cannot pass
        // on old contents.
        clipboard->setText(QStringLiteral("before"));
        windowtest::ChooseWithMouse(w.ComboBox1, 5);
        windowtest::ChooseWithMouse(w.ComboBox2, 4);
        QCOMPARE(Widget(w.edit1)->text(), QStringLiteral("(4404C)"));
        QTest::mouseClick(Widget(w.BitBtn1), Qt::LeftButton);
        QCOMPARE(clipboard->text(), QStringLiteral("(4404C)"));
        // The whole list of formats is compared, so an extra one such as rich text would fail.
        QCOMPARE(clipboard->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
        QCOMPARE(Widget(w.edit1)->selectedText(), QStringLiteral("(4404C)"));
    }

    void copyTakesTheSpaceDelimitedWordAtTheCaret_data()
    {
        QTest::addColumn<QString>("text");
        // A caret position counts the characters to its left: 0 is before the first one, and 7 is
        // behind the last of the seven in "(4404C)".
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("copied"); // empty: the clipboard keeps what it had
        QTest::newRow("code, caret at start") << "(4404C)" << 0 << "(4404C)";
        QTest::newRow("code, caret inside") << "(4404C)" << 3 << "(4404C)";
        QTest::newRow("code, caret at end") << "(4404C)" << 7 << "(4404C)";
        // The space is character 5 and the code takes characters 6 to 12, so position 9 is inside
        // the second word.
        QTest::newRow("second of two words") << "hello (4404C)" << 9 << "(4404C)";
        QTest::newRow("first of two words") << "hello (4404C)" << 2 << "hello";
        QTest::newRow("caret right after a word") << "hello (4404C)" << 5 << "hello";
        // The spaces are characters 1 and 2. Position 2 lies between them and touches neither
        // word, so there is nothing to copy.
        QTest::newRow("caret between two spaces") << "a  b" << 2 << "";
        QTest::newRow("empty field") << "" << 0 << "";
    }

    void copyTakesTheSpaceDelimitedWordAtTheCaret()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, copied);
        TForm1 &w = Open();
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        Widget(w.edit1)->setFocus();
        Widget(w.edit1)->setText(text);
        // Must follow setText, which moves the caret to the end of the new text.
        Widget(w.edit1)->setCursorPosition(caret);
        // The handler is called directly, so no click or key press can move the focus or the caret
        // that was just set.
        w.BitBtn1Click(w.BitBtn1);
        QCOMPARE(Widget(w.edit1)->selectedText(), copied);
        // When no word is found, the clipboard must keep its old text and not be emptied.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 copied.isEmpty() ? QStringLiteral("kept") : copied);
    }

    void doubleClickCopiesTheWholeCode()
    {
        TForm1 &w = Open();
        Press(Widget(w.ComboBox1), Qt::Key_Down, 6);
        Press(Widget(w.ComboBox2), Qt::Key_Down, 5);
        QGuiApplication::clipboard()->clear();
        // The rectangle is in the field's own coordinates, as mouseDClick expects. The text is
        // centred, so it begins after half of the free width: a text 80 px wide in the 108 px
        // field begins at 14, and the click lands at 16.
        const QRect field = Widget(w.edit1)->rect();
        // On a parenthesis, where Qt's own word selection would take the parenthesis alone.
        const int left =
            (field.width() - Widget(w.edit1)->fontMetrics().horizontalAdvance(Widget(w.edit1)->text())) / 2 + 2;
        QTest::mouseDClick(Widget(w.edit1), Qt::LeftButton, {}, QPoint(left, field.center().y()));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("(4404C)"));
        QCOMPARE(Widget(w.edit1)->selectedText(), QStringLiteral("(4404C)"));
    }

    // Clicks that land on no enabled component are the window's own.
    void clicksOnTheBackgroundRaiseTheFormsClick_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("formClick");
        // The preview begins at y 4, so a point at y 2 is above it.
        QTest::newRow("bare background") << QPoint(300, 2) << true;
        QTest::newRow("hidden picture-code label") << QPoint(203, 19) << true;
        // This point is inside the hidden label but one pixel above the play button, whose top
        // edge is at y 39. One pixel lower would test the button instead.
        QTest::newRow("hidden sound-code label") << QPoint(200, 38) << true;
        QTest::newRow("visible label") << QPoint(20, 46) << false;
        QTest::newRow("preview") << QPoint(320, 30) << false;
        QTest::newRow("credit without a link") << QPoint(120, 134) << false;
        QTest::newRow("code field") << QPoint(130, 85) << false;
    }

    // Clicks go where the window system sends them: to the component under the pointer.
    void clicksOnTheBackgroundRaiseTheFormsClick()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, formClick);
        TForm1 &w = Open();
        windowtest::EventSpy clicks(w.Click);
        QTest::mouseClick(Widget(w)->windowHandle(), Qt::LeftButton, {}, at);
        // Compares the exact number, so a click that raised the event twice would fail too.
        QCOMPARE(clicks.count(), formClick ? 1 : 0);
    }

    // A failing handler is reported in a message box and the window carries on.
    void exceptionInAHandlerIsShownAndTheWindowCarriesOn()
    {
        TForm1 &w = Open();
        bool fail = true;
        windowtest::After(w.ComboBox1->Change, [&fail] {
            if (fail)
                throw std::runtime_error("Injected failure");
        });
        QString title, text;
        // Starts as a value the box must not have, so the comparison below fails if the timer
        // found no box to read.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // The box is modal and holds up the key press until it is closed. The timer is therefore
        // started beforehand; it fires in the box's own event loop, reads the box and accepts it.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->accept();
        });
        Press(Widget(w.ComboBox1), Qt::Key_Down);
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(title, QStringLiteral("handlers_test"));
        // The thrown text has no full stop; the one expected here is added on the way to the box.
        QCOMPARE(text, QStringLiteral("Injected failure."));

        // The handler holds this flag by reference, so clearing it stops the failures. The failed
        // press still chose entry 0, which is why five more presses, not six, reach entry 5.
        fail = false;
        Press(Widget(w.ComboBox1), Qt::Key_Down, 5);
        Press(Widget(w.ComboBox2), Qt::Key_Down, 5);
        QCOMPARE(Widget(w.edit1)->text(), QStringLiteral("(4404C)"));
    }
};

int main(int argc, char *argv[])
{
    // The object is built before Run receives the arguments, so windows are opened inside the
    // tests and not while it is constructed.
    HandlersTest tests;
    return windowtest::Run(tests, argc, argv);
}

#include "handlers_test.moc"
