// The selector (combo box): when it raises Change, what Up, Down, typing, Return, Escape, the
// mouse and the focus do to its choice, and its open list.

#include "media/lmdlimage.h"
#include "platform/button.h"
#include "platform/combobox.h"
#include "platform/lmdedit.h"
#include "selector_changes.h"
#include "window.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>
#include <QtTest>

using windowtest::ExpectedCode;
using windowtest::PictureCode;

using windowtest::Widget;

// QtTest calls a slot ending in _data first and then runs the test of that name once for each row.
// The tests drive the real widgets with keys and mouse, then read the result from the selector's
// ItemIndex and from the code field, edit1.
class ComboBoxTest : public windowtest::Fixture {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    // Runs after each data row too, so a choice made in one row does not reach the next.
    void cleanup() { form.reset(); }

    // After the open list closes, the selector alone has the focus for a reader: the entry last
    // current in the list no longer says it has it.
    void aClosedListLeavesTheFocusToTheSelector()
    {
        TForm1 &w = Open();
        Widget(w.ComboBox2)->setFocus();
        QTest::keyClick(Widget(w.ComboBox2), Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView *list = Widget(w.ComboBox2)->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        // With nothing chosen the first Down goes to entry 0, so four presses reach entry 3.
        Press(list, Qt::Key_Down, 4);
        Press(list, Qt::Key_Return);
        // The list may close a little after the key, so this waits; the events still pending are
        // then handled before the states are read.
        QTRY_VERIFY(!list->isVisible());
        QCoreApplication::processEvents();
        QCOMPARE(QString::fromStdString(w.ComboBox2->Text()), QStringLiteral("Oooh"));
        QAccessibleInterface *entries = QAccessible::queryAccessibleInterface(list);
        for (int row = 0; row < Widget(w.ComboBox2)->count(); ++row)
            QVERIFY2(!entries->tableInterface()->cellAt(row, 0)->state().focused,
                     qPrintable(Widget(w.ComboBox2)->itemText(row)));
        QVERIFY(QAccessible::queryAccessibleInterface(Widget(w.ComboBox2))->state().focused);
    }

    void upKeyMovesBackAndStopsAtTheFirstEntry()
    {
        TForm1 &w = Open();
        // With no entry chosen, Up chooses nothing and no code is written.
        Press(Widget(w.ComboBox1), Qt::Key_Up);
        QCOMPARE(w.ComboBox1->ItemIndex(), -1);
        QVERIFY(Widget(w.edit1)->text().isEmpty());
        Press(Widget(w.ComboBox1), Qt::Key_Down, 3);
        // Three Downs reach entry 2. Five Ups are more than needed, and the choice stops at 0
        // rather than going back to -1.
        Press(Widget(w.ComboBox1), Qt::Key_Up, 5);
        QCOMPARE(w.ComboBox1->ItemIndex(), 0);
        QCOMPARE(Widget(w.edit1)->text(), QStringLiteral("(00000)"));
    }

    // Presses are one more than the position: 6 gives Heart at 5 and 5 gives Tada at 4. Typing
    // empties that selector's code, so Heart without a sound is 44, 0 and check 8. In the last row
    // the picture part is empty but the untouched sound label still holds "0", which gives (000).
    void typingLeavesTheEntry_data()
    {
        QTest::addColumn<int>("picture"); // Down presses in the picture selector first
        QTest::addColumn<int>("sound");   // then in the sound selector
        QTest::addColumn<bool>("typeInPicture");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sound typed over with Heart chosen") << 6 << 0 << false << "x"
                                                            << "(4408)";
        QTest::newRow("sound typed over after Tada") << 6 << 5 << false << "x"
                                                     << "(4408)";
        QTest::newRow("picture typed over after Heart and Tada") << 6 << 5 << true << "x"
                                                                 << "(044)";
        QTest::newRow("typing an entry's text does not choose it") << 0 << 0 << true << "Heart"
                                                                   << "(000)";
    }

    void typingLeavesTheEntry()
    {
        QFETCH(int, picture);
        QFETCH(int, sound);
        QFETCH(bool, typeInPicture);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        TForm1 &w = Open();
        Press(Widget(w.ComboBox1), Qt::Key_Down, picture);
        Press(Widget(w.ComboBox2), Qt::Key_Down, sound);
        platform::TComboBox *selector = typeInPicture ? w.ComboBox1 : w.ComboBox2;
        // Selected so that the typed text replaces the old text instead of joining it.
        Widget(selector)->lineEdit()->selectAll();
        Type(selector, typed);
        QCOMPARE(selector->ItemIndex(), -1);
        QCOMPARE(QString::fromStdString(selector->Text()), typed);
        QCOMPARE(Widget(w.edit1)->text(), expected);
        // Typing over the sound must leave Button1 disabled; for the picture rows this line checks
        // nothing.
        QVERIFY(!Widget(w.Button1)->isEnabled() || typeInPicture);
    }

    void eachTypedCharacterRaisesChange()
    {
        TForm1 &w = Open();
        windowtest::EventSpy changes(w.ComboBox1->Change);
        Type(w.ComboBox1, QStringLiteral("abc"));
        QCOMPARE(changes.count(), 3);
        // The cast gives both sides the same pointer type, which QCOMPARE needs.
        QCOMPARE(changes.senders.front(), static_cast<platform::TObject *>(w.ComboBox1));
    }

    // An editable QComboBox can by itself make the entry matching its text current on Return or on
    // losing the focus. These steps show that this selector does not, either for its starting text
    // or for an entry's text put in the field.
    void startingTextIsNotChosenByFocusLossOrEnter()
    {
        TForm1 &w = Open();
        windowtest::EventSpy changes(w.ComboBox1->Change);
        Press(Widget(w.ComboBox1), Qt::Key_Tab);
        QCOMPARE(w.ComboBox1->ItemIndex(), -1);
        Widget(w.ComboBox1)->setFocus();
        Press(Widget(w.ComboBox1), Qt::Key_Return);
        QCOMPARE(w.ComboBox1->ItemIndex(), -1);
        QCOMPARE(QString::fromStdString(w.ComboBox1->Text()), QStringLiteral("No Picture"));

        Type(w.ComboBox2, QStringLiteral(" "));
        // Set directly, so the field holds an entry's exact text without its having been chosen
        // from the list.
        Widget(w.ComboBox2)->lineEdit()->setText(QStringLiteral("Tada"));
        Press(Widget(w.ComboBox2), Qt::Key_Return);
        Press(Widget(w.ComboBox2), Qt::Key_Tab);
        QCOMPARE(w.ComboBox2->ItemIndex(), -1);
        // The spy listens to the picture selector only; Change of the sound selector is not
        // counted here.
        QCOMPARE(changes.count(), 0);
        QVERIFY(!Widget(w.Button1)->isEnabled());
    }

    // The selector's change contract (selector_changes.h), step by step in the sound selector.
    void selectorRaisesChangeForEachChoice_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("position");
        // A row's steps are one string split at commas. Each is a word, with an entry number after
        // a space where one is needed, as in "hover 3".
        for (const selectorchanges::Row &row : selectorchanges::Rows)
            QTest::newRow(row.name)
                << row.given << QString::fromLatin1(row.steps).split(QLatin1Char(','))
                << row.changes << row.position;
    }

    void selectorRaisesChangeForEachChoice()
    {
        QFETCH(int, given);
        QFETCH(QStringList, steps);
        QFETCH(int, changes);
        QFETCH(int, position);
        TForm1 &w = Open();
        platform::TComboBox *selector = w.ComboBox2;
        // A starting position of -1 means no presses, and 0 means one.
        Press(Widget(selector), Qt::Key_Down, given + 1);
        QCOMPARE(selector->ItemIndex(), given);
        // Attached after the starting presses, so their changes are not counted.
        windowtest::EventSpy spy(selector->Change);
        QAbstractItemView *list = Widget(selector)->view();
        for (const QString &step : steps) {
            // Takes what follows the first space: "click 7" gives 7. A step without a number gives
            // 0, which its branch does not use.
            const int entry = step.section(QLatin1Char(' '), 1).toInt();
            // Worked out anew for each step, since the list may have scrolled or opened since the
            // last one.
            const QRect item = list->visualRect(list->model()->index(entry, 0));
            if (step == QLatin1String("open")) {
                // Opens the list without the mouse, unlike "press", which goes through the arrow
                // button.
                Widget(selector)->showPopup();
                QVERIFY(QTest::qWaitForWindowExposed(list->window()));
            } else if (step == QLatin1String("press")) {
                // The arrow button, at the field's right end.
                QWidget *field = Widget(selector);
                QTest::mouseClick(field, Qt::LeftButton, {},
                                  QPoint(field->width() - 4, field->height() / 2));
                QVERIFY(QTest::qWaitForWindowExposed(list->window()));
            } else if (step == QLatin1String("down")) {
                QTest::keyClick(list, Qt::Key_Down);
            } else if (step == QLatin1String("up")) {
                QTest::keyClick(list, Qt::Key_Up);
            } else if (step == QLatin1String("return")) {
                QTest::keyClick(list, Qt::Key_Return);
            } else if (step == QLatin1String("escape")) {
                QTest::keyClick(list, Qt::Key_Escape);
            } else if (step.startsWith(QLatin1String("click"))) {
                windowtest::ChooseWithMouse(selector, entry);
            } else if (step.startsWith(QLatin1String("hover"))) {
                // From the item's corner first: the pointer may rest on its centre already, from
                // an earlier case, and a move to where it is makes no event.
                QTest::mouseMove(list->viewport(), item.topLeft() + QPoint(1, 1));
                QTest::mouseMove(list->viewport(), item.center());
                QTRY_COMPARE(list->currentIndex().row(), entry); // the highlight moved
            } else if (step == QLatin1String("field down")) {
                // Sent to the field, where "down" and "up" go to the open list.
                Press(Widget(selector), Qt::Key_Down);
            } else if (step == QLatin1String("type")) {
                Type(selector, QStringLiteral("x"));
            } else {
                // A step with an unknown name fails the row instead of being skipped.
                QFAIL(qPrintable(step));
            }
        }
        QCOMPARE(spy.count(), changes);
        QCOMPARE(selector->ItemIndex(), position);
        // At -1 no entry is chosen, so there is no entry text to compare with.
        if (position >= 0)
            QCOMPARE(QString::fromStdString(selector->Text()),
                     Widget(selector)->itemText(position));
        // The steps may end with the list still open.
        Widget(selector)->hidePopup();
    }

    // The arrow keys in the open list choose as they go: the text, the preview and the code
    // follow each press, before the list is closed.
    void openListFollowsEachArrowKey()
    {
        TForm1 &w = Open();
        Widget(w.ComboBox1)->showPopup();
        QAbstractItemView *list = Widget(w.ComboBox1)->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        // Goes down to 3 and back up to 1, one entry a press.
        for (int step : {0, 1, 2, 3, 2, 1}) {
            // The key follows from the current choice: from -1 to 0 is Down, and from 3 to 2 is
            // Up.
            QTest::keyClick(list, step >= w.ComboBox1->ItemIndex() ? Qt::Key_Down : Qt::Key_Up);
            QVERIFY(list->isVisible());
            QCOMPARE(w.ComboBox1->ItemIndex(), step);
            QCOMPARE(QString::fromStdString(w.ComboBox1->Text()),
                     Widget(w.ComboBox1)->itemText(step));
            QCOMPARE(w.image1->ListIndex(), step);
            // The sound selector is untouched, so its part of the code is "0".
            QCOMPARE(Widget(w.edit1)->text(), ExpectedCode(PictureCode(step), QStringLiteral("0")));
        }
        QTest::keyClick(list, Qt::Key_Escape);
        // Escape closes the list but keeps the last entry reached; it does not bring back the
        // choice from before the list opened.
        QCOMPARE(w.ComboBox1->ItemIndex(), 1);
    }

    // The open list is as wide as its longest entry; the field keeps its designed width.
    void openListShowsEveryEntryWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("pictures") << "ComboBox1";
        QTest::newRow("sounds") << "ComboBox2";
    }

    void openListShowsEveryEntryWhole()
    {
        QFETCH(QString, name);
        TForm1 &w = Open();
        // Found by object name, so that one test serves both selectors.
        auto *selector = Widget(w)->findChild<platform::qt::ComboBox *>(name);
        Widget(selector)->showPopup();
        QAbstractItemView *list = Widget(selector)->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        for (int i = 0; i < Widget(selector)->count(); ++i) {
            const QModelIndex index = list->model()->index(i, 0);
            // Measured on the viewport rather than the window, because a frame or scroll bar takes
            // width from the entries.
            QVERIFY2(list->viewport()->width() >= list->sizeHintForIndex(index).width(),
                     qPrintable(Widget(selector)->itemText(i)));
        }
        QVERIFY(list->window()->width() >= Widget(selector)->width());
        Widget(selector)->hidePopup();
        // Opening a wider list must not have stretched the field.
        QCOMPARE(Widget(selector)->size(), QSize(145, 21));
    }
};

int main(int argc, char *argv[])
{
    ComboBoxTest tests;
    return windowtest::Run(tests, argc, argv);
}

#include "combobox_test.moc"
