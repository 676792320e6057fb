// The main window as the person meets it: its initial state, and the code after each change of
// the selectors made with the keyboard, the mouse or by typing.

#include "checkdigits.h"
#include "code/composer.h"
#include "code/tables.h"
#include "main/form1.h"
#include "media/lmdlimage.h"
#include "platform/application.h"
#include "platform/bitbtn.h"
#include "platform/button.h"
#include "platform/combobox.h"
#include "platform/label.h"
#include "platform/lmdedit.h"
#include "platform/lmdsimplelabel.h"
#include "platform/shell.h"
#include "window.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <stdexcept>

namespace {

// A step a person takes before the reader looks at the window.
using Step = void (*)(TForm1 &);

// The code field's double-click, where the caret stands in the code.
void DoubleClickCode(TForm1 &w)
{
    // The field centres its text, so the middle of its rectangle falls inside the code and the
    // double-click starts from a caret within that word.
    QTest::mouseDClick(w.edit1, Qt::LeftButton, {}, w.edit1->rect().center());
}

// The code a person expects for chosen entries, checked by digit sum as a receiver would.
QString ExpectedCode(const QString &pictureCode, const QString &soundCode)
{
    // The layout is picture code, a fixed 0, sound code, then one check character for the digits
    // before it. Heart is 44 and Tada is 4, which gives 4404; the sum 4+4+0+4 is 12, written as C,
    // so the result is (4404C). With sound 0 the sum is 8 and the result is (44008). An empty code
    // simply adds no digits.
    const QString digits = pictureCode + QLatin1Char('0') + soundCode;
    const char check = checkdigits::Character(checkdigits::Sum(digits.toStdString()));
    return QLatin1Char('(') + digits + QLatin1Char(check) + QLatin1Char(')');
}

// The position is the selector's zero-based ItemIndex of a chosen entry, 0 to 11. The -1 that
// stands for no entry must not be passed, because the cast would turn it into a huge index.
QString PictureCode(int position)
{
    return QString::fromLatin1(code::PictureTable()[static_cast<std::size_t>(position)].Code);
}

// Works like PictureCode, with positions 0 to 20. Position 0 is the entry for no sound, and its
// code is a 0 rather than an empty string.
QString SoundCode(int position)
{
    return QString::fromLatin1(code::SoundTable()[static_cast<std::size_t>(position)].Code);
}

} // namespace

// Lets QtTest store a Step in a data column and fetch it again. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace, and ahead of the
// class that uses addColumn and QFETCH with the type.
Q_DECLARE_METATYPE(Step)

class Form1Test : public windowtest::Fixture {
    Q_OBJECT

private:
    // The widget is settled once, before the loop, so repeated keys go to the same widget even
    // when the first of them moves the focus. That is why a walk along the tab order calls Press
    // again for each Tab with a fresh focusWidget(). A count of 0 sends nothing, which the data
    // rows use for "leave this selector alone".
    static void Press(QWidget *widget, Qt::Key key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(widget, key);
    }

    // The characters go to the selector's inner line edit at its cursor and replace whatever is
    // selected there. A caller who wants the old text gone has to select it first, as
    // typingLeavesTheEntry does.
    static void Type(platform::TComboBox *selector, const QString &text)
    {
        selector->setFocus();
        QTest::keyClicks(selector->lineEdit(), text);
    }

private slots:
    // QtTest finds this slot by its name and runs it once before the first test, so that
    // default-constructed locales do not follow the language of the machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    // QtTest runs this after each test function and each data row, also when a failed check has
    // returned early, so no window outlives the row that opened it.
    void cleanup() { form.reset(); }

    void windowIsFixedAtItsDesignedSize()
    {
        TForm1 &w = Open();
        QCOMPARE(w.windowTitle(), QStringLiteral("Plim-Sms codegenerator"));
        QCOMPARE(w.size(), QSize(405, 145));
        // Equal minimum and maximum sizes are what keep the window from being resized; the missing
        // maximise button alone would not.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        const Qt::WindowFlags flags = w.windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(QPoint(w.Left(), w.Top()), QPoint(275, 215));
        QVERIFY(!w.windowIcon().isNull());
        // The lists are compared in order, so the 32 pixel image has to come before the 16 pixel
        // one.
        QCOMPARE(w.windowIcon().availableSizes(), (QList<QSize>{{32, 32}, {16, 16}}));
    }

    // One row per component: its object name, its rectangle as left, top, width and height within
    // the window, the text it shows at the start and whether it is visible. The names are the keys
    // by which the test finds the components, so renaming one in the window breaks its row here.
    void componentsStandWhereDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("visible");
        // The values are streamed in the order in which the columns were added above; QtTest
        // matches them by position and type, not by name.
        const auto row = [](const char *name, QRect geometry, const char *text, bool visible) {
            QTest::newRow(name) << QString::fromLatin1(name) << geometry
                                << QString::fromLatin1(text) << visible;
        };
        // This caption lies wholly inside the rectangle of image1 below (248 to 400 across, 4 to
        // 140 down), which is why the preview has to let it show through.
        row("Label6", {279, 60, 92, 13}, "No picture selected", true);
        row("Label1", {5, 40, 34, 13}, "Sound:", true);
        row("Label2", {6, 16, 36, 13}, "Picture:", true);
        // Label3 and this row's neighbour Label4 are hidden, yet their text matters: they hold the
        // picture code and the sound code the window starts from, 00 and 0.
        row("Label3", {198, 13, 12, 13}, "00", false);
        row("Label4", {198, 37, 6, 13}, "0", false);
        row("LMDSimpleLabel1", {73, 111, 109, 15}, "Program by K.Morvaan", true);
        row("Label5", {5, 80, 69, 13}, "Code for SMS:", true);
        row("LMDSimpleLabel2", {68, 127, 117, 15}, "Pictures made by Varrow", true);
        row("image1", {248, 4, 153, 137}, "", true);
        row("ComboBox2", {47, 37, 145, 21}, "No Sound", true);
        row("ComboBox1", {47, 13, 145, 21}, "No Picture", true);
        row("edit1", {83, 69, 108, 35}, "", true);
        row("Button1", {195, 39, 49, 17}, "Play", true);
        row("BitBtn1", {198, 73, 33, 25}, "", true);
    }

    void componentsStandWhereDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(bool, visible);
        TForm1 &w = Open();
        // findChild gives null for an unknown name, and the check after it ends the row before the
        // pointer is used.
        auto *component = w.findChild<QWidget *>(name);
        QVERIFY(component);
        QCOMPARE(component->geometry(), geometry);
        QCOMPARE(component->isVisible(), visible);
        // Each kind of component keeps its text in a different place, so the casts try one kind
        // after another. A component that matches none of them leaves the string empty, and its
        // row expects an empty text.
        QString shown;
        if (auto *label = qobject_cast<QLabel *>(component))
            shown = label->text();
        else if (auto *selector = qobject_cast<platform::TComboBox *>(component))
            shown = selector->Text();
        else if (auto *field = qobject_cast<QLineEdit *>(component))
            shown = field->text();
        else if (auto *button = qobject_cast<QPushButton *>(component))
            shown = button->text();
        QCOMPARE(shown, text);
        // Every component draws in the window's family, the ones with fonts of their own too:
        // none is left with a missing family for fontconfig to fall back from.
        QCOMPARE(QFontInfo(component->font()).family(), QFontInfo(w.font()).family());
        // The substitute font must keep every caption inside its designed box.
        if (qobject_cast<QLabel *>(component) && visible)
            QVERIFY2(component->fontMetrics().horizontalAdvance(text) <= geometry.width(),
                     qPrintable(QStringLiteral("%1 px").arg(
                         component->fontMetrics().horizontalAdvance(text))));
    }

    // At the start the selectors show the texts "No Picture" and "No Sound" while their ItemIndex
    // is -1: the words are there, but no entry has been chosen. The code field therefore stays
    // empty until the first change.
    void initialStateSelectsNothing()
    {
        TForm1 &w = Open();
        QCOMPARE(w.ComboBox1->ItemIndex(), -1);
        QCOMPARE(w.ComboBox2->ItemIndex(), -1);
        QVERIFY(w.edit1->text().isEmpty());
        QVERIFY(!w.Button1->isEnabled());
        // Image 0 serves both for no selection and for the first picture entry, so this value
        // alone does not tell the two states apart.
        QCOMPARE(w.image1->ListIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), w.ComboBox1);
        // The page starts from the composer's starting state; the window's design must agree.
        QCOMPARE(w.Label3->Caption(), std::string(code::StartingPictureCode));
        QCOMPARE(w.Label4->Caption(), std::string(code::StartingSoundCode));

        // The count is checked before the loop, which would otherwise pass over surplus entries.
        // The texts must match the table position by position, because the tests turn an ItemIndex
        // straight into a table index.
        QCOMPARE(w.ComboBox1->count(), 12);
        for (int i = 0; i < 12; ++i)
            QCOMPARE(w.ComboBox1->itemText(i).toStdString(),
                     code::PictureTable()[static_cast<std::size_t>(i)].Text);
        QCOMPARE(w.ComboBox2->count(), 21);
        for (int i = 0; i < 21; ++i)
            QCOMPARE(w.ComboBox2->itemText(i).toStdString(),
                     code::SoundTable()[static_cast<std::size_t>(i)].Text);
        QCOMPARE(w.ComboBox1->maxVisibleItems(), 8);
        QCOMPARE(w.ComboBox2->maxVisibleItems(), 8);
    }

    void fieldAndLinksCarryTheirLook()
    {
        TForm1 &w = Open();
        QCOMPARE(w.edit1->alignment(), Qt::AlignCenter);
        QCOMPARE(w.edit1->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(w.edit1->cursor().shape(), Qt::IBeamCursor);
        // Qt reports -1 as the point size of a font that was sized in pixels, so this also holds
        // the field to a size given in points.
        QCOMPARE(w.edit1->font().pointSize(), 14);
        QVERIFY(w.edit1->font().pointSize() > w.font().pointSize());

        QVERIFY(w.LMDSimpleLabel1->font().underline());
        QCOMPARE(w.LMDSimpleLabel1->FontColor(), QColor(Qt::blue));
        QCOMPARE(w.LMDSimpleLabel1->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!w.LMDSimpleLabel2->font().underline());
        QCOMPARE(w.LMDSimpleLabel2->FontColor(), w.Label1->palette().color(QPalette::WindowText));
    }

    // The window's font is the window's: tooltips and message boxes keep the desktop's.
    void desktopFontIsLeftToTheDesktop()
    {
        // Taken before the window opens, so that a change made to the application's font while
        // opening would show in the comparison below.
        const QFont desktop = QApplication::font();
        TForm1 &w = Open();
        QVERIFY(w.font() != desktop);
        QCOMPARE(QApplication::font(), desktop);
    }

    // The field blinks its caret at its own rate while focused and gives the desktop's back.
    void fieldSetsTheBlinkTimeOnlyWhileFocused()
    {
        QStyleHints *hints = QGuiApplication::styleHints();
        // Any value other than the field's own 1060 ms would do. With an equal one, a field that
        // never changed the time, or never gave it back, could not be told from a correct one.
        const int desktop = 900;
        hints->setCursorFlashTime(desktop);
        TForm1 &w = Open();
        w.edit1->setFocus();
        QCOMPARE(hints->cursorFlashTime(), 2 * 530); // 530 ms on, then 530 ms off
        w.ComboBox1->setFocus();
        QCOMPARE(hints->cursorFlashTime(), desktop);
        w.edit1->setFocus();
        // Destroys the window while the field still has the focus, so the time must be given back
        // without relying on the user moving to another component. The hints belong to the
        // application, so the pointer stays usable.
        form.reset();
        QCOMPARE(hints->cursorFlashTime(), desktop);
    }

    // What a screen reader announces, found by walking the accessibility tree as it does.
    void componentsCarryAccessibleNamesAndDescriptions()
    {
        TForm1 &w = Open();
        // Keyed by object name, with the name and the description as the value. Nodes whose
        // objects have no name share the empty key and overwrite one another, which does no harm
        // because only the names listed below are looked up.
        QMap<QString, QPair<QString, QString>> found;
        // A work list instead of recursion: nodes are taken from the front and their children
        // added at the back, so the tree is walked level by level until nothing is left.
        QList<QAccessibleInterface *> pending{QAccessible::queryAccessibleInterface(&w)};
        while (!pending.isEmpty()) {
            QAccessibleInterface *node = pending.takeFirst();
            // The children are queued before the object check, so that a node without a QObject is
            // left out itself but does not hide what lies beneath it.
            for (int i = 0; i < node->childCount(); ++i)
                pending.append(node->child(i));
            if (!node->object())
                continue;
            // A selector's name is its value on this desktop; the caption beside it labels it.
            QString name = node->text(QAccessible::Name);
            // A labelling component takes precedence over the node's own name. ComboBox1 would
            // otherwise be called by its value, "No Picture", where the table below expects
            // "Picture:". For the code field this yields the caption with its colon, while the
            // field's own name, read in aReaderIsToldWhatChanged, has none.
            for (const auto &[label, relation] : node->relations(QAccessible::Label))
                name = label->text(QAccessible::Name);
            found.insert(node->object()->objectName(),
                         {name, node->text(QAccessible::Description)});
        }
        const QMap<QString, QPair<QString, QString>> expected{
            {QStringLiteral("ComboBox1"), {"Picture:", "The picture the code names"}},
            {QStringLiteral("ComboBox2"), {"Sound:", "The sound the code names"}},
            {QStringLiteral("edit1"),
             {"Code for SMS:", "Put this code at the end of a SMS message"}},
            {QStringLiteral("Button1"), {"Play", "Play sound"}},
            {QStringLiteral("BitBtn1"), {"Copy", "Copy code to clipboard"}},
            {QStringLiteral("image1"), {"No picture selected", "The chosen picture"}},
            {QStringLiteral("LMDSimpleLabel1"), {"Program by K.Morvaan", "Write to the author"}},
            {QStringLiteral("LMDSimpleLabel2"),
             {"Pictures made by Varrow", "Credit for the pictures"}},
        };
        // Goes from the expected entries to the found ones, so extra nodes in the tree, such as
        // the inner parts of a selector, do not fail the test.
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            QVERIFY2(found.contains(it.key()), qPrintable(it.key()));
            QCOMPARE(found.value(it.key()), it.value());
        }
    }

    // What a reader presents of each component after what the person did. (The events that tell
    // it of each change are read through the desktop's accessibility bus, by the AT-SPI test.)
    void aReaderIsToldWhatChanged_data()
    {
        // The step is a plain function pointer. The rows wrap their lambdas in Step(...) because
        // the stream operator would otherwise store the closure's own type, which does not match
        // this column; for the same reason the lambdas can capture nothing.
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("actions");

        QTest::newRow("the window is a frame named by its caption")
            << Step([](TForm1 &) {}) << "Form1" << int(QAccessible::Window)
            << "Plim-Sms codegenerator"
            << "" << QStringList();
        QTest::newRow("the empty preview is an image named by the caption beneath")
            << Step([](TForm1 &) {}) << "image1" << int(QAccessible::Graphic)
            << "No picture selected"
            << "The chosen picture" << QStringList();
        // Six presses from no selection reach position 5, because the first press chooses position
        // 0.
        QTest::newRow("the preview is named by the picture it shows")
            << Step([](TForm1 &w) { Press(w.ComboBox1, Qt::Key_Down, 6); }) << "image1"
            << int(QAccessible::Graphic) << "Heart"
            << "The chosen picture" << QStringList();
        QTest::newRow("no picture again: the caption beneath names the preview")
            << Step([](TForm1 &w) {
                   // Down six times ends at position 5, and Up five times goes back to position 0.
                   // That is a chosen entry, not the untouched state of the previous rows, and the
                   // name has to come out the same.
                   Press(w.ComboBox1, Qt::Key_Down, 6);
                   Press(w.ComboBox1, Qt::Key_Up, 5);
               })
            << "image1" << int(QAccessible::Graphic) << "No picture selected"
            << "The chosen picture" << QStringList();
        const QStringList selectorActions{QAccessibleActionInterface::showMenuAction(),
                                          QAccessibleActionInterface::pressAction()};
        // While the selector has the focus, its description carries the code just composed in
        // place of its usual text, so a person hears the result without leaving the selector. The
        // next row holds the other half of the rule.
        QTest::newRow("the focused selector tells the new code") << Step([](TForm1 &w) {
            Press(w.ComboBox1, Qt::Key_Down, 6);
            w.ComboBox2->setFocus();
            Press(w.ComboBox2, Qt::Key_Down, 5);
        }) << "ComboBox2" << int(QAccessible::ComboBox) << "Tada"
                                                                 << "Code for SMS: (4404C)"
                                                                 << selectorActions;
        QTest::newRow("the selector's own description is back once the focus leaves")
            << Step([](TForm1 &w) {
                   // Composes a code first, so that the description has been replaced, and then
                   // leaves with Tab to see it put back.
                   Press(w.ComboBox1, Qt::Key_Down, 6);
                   Press(w.ComboBox1, Qt::Key_Tab, 1);
               })
            << "ComboBox1" << int(QAccessible::ComboBox) << "Heart"
            << "The picture the code names" << selectorActions;
        QTest::newRow("the copy button tells of the copy, naming the code")
            << Step([](TForm1 &w) {
                   // The full path to (4404C): Heart at position 5, Tada at position 4, then Space
                   // on the button. The description must name the copied word and not merely say
                   // that something was copied.
                   Press(w.ComboBox1, Qt::Key_Down, 6);
                   w.ComboBox2->setFocus();
                   Press(w.ComboBox2, Qt::Key_Down, 5);
                   w.BitBtn1->setFocus();
                   Press(w.BitBtn1, Qt::Key_Space, 1);
               })
            << "BitBtn1" << int(QAccessible::Button) << "Copy"
            << "Copied (4404C)"
            << QStringList{QAccessibleActionInterface::pressAction(),
                           QAccessibleActionInterface::setFocusAction()};
        QTest::newRow("a double-click copy is told in the field")
            << Step([](TForm1 &w) {
                   // No sound is chosen here, so the starting 0 stands in for it and the copied
                   // code is (44008).
                   Press(w.ComboBox1, Qt::Key_Down, 6);
                   DoubleClickCode(w);
               })
            << "edit1" << int(QAccessible::EditableText) << "Code for SMS"
            << "Copied (44008)" << QStringList{QAccessibleActionInterface::setFocusAction()};
        QTest::newRow("the author credit is a link that opens")
            << Step([](TForm1 &) {}) << "LMDSimpleLabel1" << int(QAccessible::Link)
            << "Program by K.Morvaan"
            << "Write to the author" << QStringList{QAccessibleActionInterface::pressAction()};
        // A link that is off keeps its role, name and description and loses its action, so a
        // reader still calls it a link but offers nothing to press.
        QTest::newRow("the link that could not open is off")
            << Step([](TForm1 &w) { w.LMDSimpleLabel1->SetEnabled(false); }) << "LMDSimpleLabel1"
            << int(QAccessible::Link) << "Program by K.Morvaan"
            << "Write to the author" << QStringList();
        QTest::newRow("the picture credit is text")
            << Step([](TForm1 &) {}) << "LMDSimpleLabel2" << int(QAccessible::StaticText)
            << "Pictures made by Varrow"
            << "Credit for the pictures" << QStringList();
    }

    void aReaderIsToldWhatChanged()
    {
        QFETCH(Step, step);
        QFETCH(QString, object);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QStringList, actions);
        TForm1 &w = Open();
        step(w);
        // Lets anything that the step left in the event queue take effect before the node is read.
        QCoreApplication::processEvents();
        // findChild looks through the descendants and does not consider the window itself, so the
        // row about the window has to be recognised by name.
        QObject *component = object == w.objectName() ? &w : w.findChild<QObject *>(object);
        QVERIFY(component);
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(component);
        QVERIFY(node);
        QCOMPARE(int(node->role()), role);
        QCOMPARE(node->text(QAccessible::Name), name);
        QCOMPARE(node->text(QAccessible::Description), description);
        // A component without an action interface counts as one with an empty list of actions,
        // which lets both cases be written the same way in the rows.
        QAccessibleActionInterface *doable = node->actionInterface();
        QCOMPARE(doable ? doable->actionNames() : QStringList(), actions);
        // Nothing changes on screen: the code field holds the code alone.
        QVERIFY(!w.edit1->text().contains(QLatin1String("Copied")));
    }

    // The state holders, the media lists and the caption under the preview are not presented
    // on their own; every other component is.
    void aReaderMeetsOnlyWhatIsShown()
    {
        TForm1 &w = Open();
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&w);
        QStringList presented;
        // Asks in both directions: the child at an index must give that same index back and must
        // name the window as its parent. A reader moves between siblings by these numbers, so
        // leaving components out must not leave gaps in them.
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface *child = window->child(i);
            QCOMPARE(window->indexOfChild(child), i);
            QCOMPARE(child->parent()->object(), &w);
            presented.append(child->object()->objectName());
        }
        // The order counts as well as the selection. It is the order of the rows in
        // componentsStandWhereDesigned_data without Label6, Label3 and Label4.
        QCOMPARE(presented,
                 (QStringList{"Label1", "Label2", "LMDSimpleLabel1", "Label5", "LMDSimpleLabel2",
                              "image1", "ComboBox2", "ComboBox1", "edit1", "Button1", "BitBtn1"}));
        // Asks about a hidden component directly: it must be unknown to the window and not merely
        // skipped while counting.
        QCOMPARE(window->indexOfChild(QAccessible::queryAccessibleInterface(w.Label3)), -1);
    }

    // The link's action is the click: it asks the desktop's opener, and turns the link off when
    // there is none.
    void theLinksActionOpensItAsAClickDoes()
    {
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
        // With PATH pointing at an empty directory there is no opener to be found, whatever is
        // installed on the machine.
        qputenv("PATH", empty.path().toUtf8());
        TForm1 &w = Open();
        QAccessibleInterface *link = QAccessible::queryAccessibleInterface(w.LMDSimpleLabel1);
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The path is restored ahead of the checks because a failing one returns from the function
        // at once and would leave the later tests with the empty path.
        qputenv("PATH", path);
        // Retried instead of checked once, since the link may be turned off only after the event
        // loop has run.
        QTRY_VERIFY(!w.LMDSimpleLabel1->Enabled());
        QVERIFY(link->state().disabled);
        QVERIFY(link->actionInterface()->actionNames().isEmpty());
        QCOMPARE(link->role(), QAccessible::Link);
    }

    // After the open list closes, the selector alone has the focus for a reader: the entry last
    // current in the list no longer says it has it.
    void aClosedListLeavesTheFocusToTheSelector()
    {
        TForm1 &w = Open();
        w.ComboBox2->setFocus();
        // Alt with Down opens the list without choosing an entry, so the four presses that follow
        // go from no entry to position 3, "Oooh".
        QTest::keyClick(w.ComboBox2, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView *list = w.ComboBox2->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        Press(list, Qt::Key_Down, 4);
        Press(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        // The focus may still be on its way back when the list has just disappeared; pending
        // events are handled before the states are read.
        QCoreApplication::processEvents();
        QCOMPARE(w.ComboBox2->Text(), QStringLiteral("Oooh"));
        QAccessibleInterface *entries = QAccessible::queryAccessibleInterface(list);
        // Looks at every entry and not just at the last current one, so a focus mark left on any
        // of them is reported by that entry's text.
        for (int row = 0; row < w.ComboBox2->count(); ++row)
            QVERIFY2(!entries->tableInterface()->cellAt(row, 0)->state().focused,
                     qPrintable(w.ComboBox2->itemText(row)));
        QVERIFY(QAccessible::queryAccessibleInterface(w.ComboBox2)->state().focused);
    }

    // The whole job with the keyboard alone: arrows in the selectors, Tab, Space and Return on
    // the buttons.
    void theKeyboardAloneDoesTheWholeJob()
    {
        TForm1 &w = Open();
        QGuiApplication::clipboard()->clear();
        Press(QApplication::focusWidget(), Qt::Key_Down, 6); // Heart
        Press(QApplication::focusWidget(), Qt::Key_Tab);     // the code field
        Press(QApplication::focusWidget(), Qt::Key_Tab);     // the copy button
        Press(QApplication::focusWidget(), Qt::Key_Tab);     // the sound selector
        // Confirms where three Tabs have led before more keys are sent, so a changed tab order
        // fails here and not as a puzzling wrong code further on.
        QCOMPARE(QApplication::focusWidget(), w.ComboBox2);
        Press(QApplication::focusWidget(), Qt::Key_Down, 5); // Tada
        Press(QApplication::focusWidget(), Qt::Key_Tab);
        Press(QApplication::focusWidget(), Qt::Key_Tab);
        Press(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.Button1);
        // The spy is attached after the choices, so it counts presses of this button alone: one
        // for Space, then one each for Return and Enter, three in total.
        QSignalSpy plays(w.Button1, &platform::TButton::Click);
        Press(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(plays.count(), 1);
        Press(QApplication::focusWidget(), Qt::Key_Return);
        Press(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(plays.count(), 3);
        Press(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.BitBtn1);
        Press(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("(4404C)"));
        // Emptied between the two copies. Without this the text left by Space would satisfy the
        // check for Return.
        QGuiApplication::clipboard()->clear();
        Press(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("(4404C)"));
    }

    void onlyThreeComponentsShowHints()
    {
        TForm1 &w = Open();
        const QMap<QString, QString> expected{
            {QStringLiteral("edit1"), QStringLiteral("Put this code at the end of a SMS message")},
            {QStringLiteral("Button1"), QStringLiteral("Play sound")},
            {QStringLiteral("BitBtn1"), QStringLiteral("Copy code to clipboard")}};
        QMap<QString, QString> hints;
        // The search goes through nested children too, so a hint on an inner part of a component
        // would appear in the map and fail the comparison.
        for (QWidget *child : w.findChildren<QWidget *>()) {
            if (!child->toolTip().isEmpty())
                hints.insert(child->objectName(), child->toolTip());
        }
        QCOMPARE(hints, expected);
    }

    void tabOrderSkipsTheDisabledPlayButton()
    {
        TForm1 &w = Open();
        QCOMPARE(QApplication::focusWidget(), w.ComboBox1);
        // One full round back to the starting selector. The play button belongs between the code
        // field and the copy button, but a disabled widget takes no focus, so Tab passes over it.
        const QList<QWidget *> expected{w.edit1, w.BitBtn1, w.ComboBox2, w.ComboBox1};
        for (QWidget *next : expected) {
            Press(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // Two presses, because the first reaches position 0, the entry for no sound, which leaves
        // the play button off.
        Press(w.ComboBox2, Qt::Key_Down, 2);
        QVERIFY(w.Button1->isEnabled());
        w.edit1->setFocus();
        Press(w.edit1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.Button1);
    }

    void captionShowsThroughTheEmptyPreview()
    {
        TForm1 &w = Open();
        const QImage shot = w.grab().toImage();
        // Counts dark pixels inside the caption's box of 92 by 13, or 1196 pixels. An opaque
        // preview on top would cover the letters. The limit of 50 is far below that area, so the
        // result does not hang on how the font is smoothed.
        int dark = 0;
        const QRect caption = w.Label6->geometry();
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
        // comparisons with <=.
        for (int y = caption.top(); y <= caption.bottom(); ++y)
            for (int x = caption.left(); x <= caption.right(); ++x)
                dark += qGray(shot.pixel(x, y)) < 100;
        QVERIFY2(dark > 50, qPrintable(QString::number(dark)));
    }

    void copyButtonGlyphIsTransparentWhereItsCornerColourIs()
    {
        TForm1 &w = Open();
        const QImage glyph = w.BitBtn1->Glyph().toImage();
        QCOMPARE(glyph.size(), QSize(20, 20));
        const QImage shown = w.BitBtn1->icon().pixmap(QSize(20, 20)).toImage();
        // Row 19 is the last of the 20 rows, so this is the bottom left pixel, whose colour marks
        // the background of the glyph.
        const QRgb corner = glyph.pixel(0, 19);
        int transparent = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const bool background = glyph.pixel(x, y) == corner;
                // Holds both ways: a pixel in the corner's colour must be fully transparent, and a
                // pixel of any other colour must not be.
                QCOMPARE(qAlpha(shown.pixel(x, y)) == 0, background);
                transparent += background;
            }
        }
        // Guards the loop against passing on an empty drawing: if all 400 pixels had the corner's
        // colour, each comparison could succeed with nothing to see on the button.
        QVERIFY(transparent > 0 && transparent < 400);
    }

    // Every pair of positions, chosen with the arrow keys as a person would: Down from no
    // selection chooses the first entry, and each further press the next.
    void arrowKeysComposeEveryPair()
    {
        for (int picture = 0; picture < 12; ++picture) {
            // A fresh window for each picture, because the number of Down presses is counted from
            // no selection and the sound selector has to start from none as well.
            TForm1 &w = Open();
            Press(w.ComboBox1, Qt::Key_Down, picture + 1);
            QCOMPARE(w.ComboBox1->ItemIndex(), picture);
            // No sound entry chosen yet: the sound label's "0" stands and counts as no sound.
            QCOMPARE(w.edit1->text(), ExpectedCode(PictureCode(picture), QStringLiteral("0")));
            for (int sound = 0; sound < 21; ++sound) {
                Press(w.ComboBox2, Qt::Key_Down);
                QCOMPARE(w.ComboBox2->ItemIndex(), sound);
                QCOMPARE(w.edit1->text(), ExpectedCode(PictureCode(picture), SoundCode(sound)));
                // Position 0 is the entry for no sound, so there is nothing to play and the button
                // stays off; every later entry turns it on.
                QCOMPARE(w.Button1->isEnabled(), sound > 0);
            }
        }
    }

    void upKeyMovesBackAndStopsAtTheFirstEntry()
    {
        TForm1 &w = Open();
        Press(w.ComboBox1, Qt::Key_Up);
        QCOMPARE(w.ComboBox1->ItemIndex(), -1);
        QVERIFY(w.edit1->text().isEmpty());
        // Three presses reach position 2 and five presses back are three more than needed; the
        // surplus must neither wrap around nor return to -1. Position 0 has picture code 00, so
        // with the starting sound the digits are 0000, their sum is 0 and the code is (00000).
        Press(w.ComboBox1, Qt::Key_Down, 3);
        Press(w.ComboBox1, Qt::Key_Up, 5);
        QCOMPARE(w.ComboBox1->ItemIndex(), 0);
        QCOMPARE(w.edit1->text(), QStringLiteral("(00000)"));
    }

    void mouseChoiceComposesTheTypicalCode()
    {
        TForm1 &w = Open();
        // Entries are counted from zero here, so 5 is the entry that six Down presses reach in the
        // keyboard tests.
        windowtest::ChooseWithMouse(w.ComboBox1, 5);
        QCOMPARE(w.ComboBox1->Text(), QStringLiteral("Heart"));
        QCOMPARE(w.edit1->text(), QStringLiteral("(44008)"));
        windowtest::ChooseWithMouse(w.ComboBox2, 4);
        QCOMPARE(w.ComboBox2->Text(), QStringLiteral("Tada"));
        QCOMPARE(w.edit1->text(), QStringLiteral("(4404C)"));
        QVERIFY(w.Button1->isEnabled());
    }

    void typingLeavesTheEntry_data()
    {
        QTest::addColumn<int>("picture"); // Down presses in the picture selector first
        QTest::addColumn<int>("sound");   // then in the sound selector
        QTest::addColumn<bool>("typeInPicture");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // Typing leaves the selector without an entry, and its code becomes empty instead of going
        // back to the starting 0. Heart with an emptied sound gives the digits 440 and the sum 8,
        // hence (4408), one character shorter than a usual code.
        QTest::newRow("sound typed over with Heart chosen") << 6 << 0 << false << "x"
                                                            << "(4408)";
        QTest::newRow("sound typed over after Tada") << 6 << 5 << false << "x"
                                                     << "(4408)";
        // Now the picture code is the empty one: the fixed 0 and Tada's 4 give the digits 04 and
        // the sum 4, hence (044).
        QTest::newRow("picture typed over after Heart and Tada") << 6 << 5 << true << "x"
                                                                 << "(044)";
        // Nothing was chosen before, so the sound still has its starting 0. The empty picture
        // code, the fixed 0 and that 0 give 00 with the check character 0, hence (000), although
        // the text is that of an entry.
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
        Press(w.ComboBox1, Qt::Key_Down, picture);
        Press(w.ComboBox2, Qt::Key_Down, sound);
        platform::TComboBox *selector = typeInPicture ? w.ComboBox1 : w.ComboBox2;
        // Selecting the whole text makes the typed characters replace it. Without this they would
        // join the text already there and the comparison with the typed text would fail.
        selector->lineEdit()->selectAll();
        Type(selector, typed);
        QCOMPARE(selector->ItemIndex(), -1);
        QCOMPARE(selector->Text(), typed);
        QCOMPARE(w.edit1->text(), expected);
        // The button's state is checked just when the sound selector was typed in. Typing in the
        // picture selector leaves the sound as it was, so the button may rightly be on, as it is
        // after Tada.
        QVERIFY(!w.Button1->isEnabled() || typeInPicture);
    }

    void eachTypedCharacterRaisesChange()
    {
        TForm1 &w = Open();
        QSignalSpy changes(w.ComboBox1, &platform::TComboBox::Change);
        Type(w.ComboBox1, QStringLiteral("abc"));
        QCOMPARE(changes.count(), 3);
        // The signal's first argument is the component that raised it, passed as a QObject, so one
        // handler can tell which selector changed.
        QCOMPARE(changes.first().first().value<QObject *>(), w.ComboBox1);
    }

    void startingTextIsNotChosenByFocusLossOrEnter()
    {
        TForm1 &w = Open();
        // Watches the picture selector alone, so the character typed into the sound selector below
        // does not add to its count.
        QSignalSpy changes(w.ComboBox1, &platform::TComboBox::Change);
        Press(w.ComboBox1, Qt::Key_Tab);
        QCOMPARE(w.ComboBox1->ItemIndex(), -1);
        w.ComboBox1->setFocus();
        Press(w.ComboBox1, Qt::Key_Return);
        QCOMPARE(w.ComboBox1->ItemIndex(), -1);
        QCOMPARE(w.ComboBox1->Text(), QStringLiteral("No Picture"));

        // The typed space takes the selector out of its starting state. The exact text of an entry
        // is then put in by program, followed by the two keys that end editing. Qt's editable
        // combo box looks for an entry with the same text at that moment, and here no such match
        // may become a choice.
        Type(w.ComboBox2, QStringLiteral(" "));
        w.ComboBox2->lineEdit()->setText(QStringLiteral("Tada"));
        Press(w.ComboBox2, Qt::Key_Return);
        Press(w.ComboBox2, Qt::Key_Tab);
        QCOMPARE(w.ComboBox2->ItemIndex(), -1);
        QCOMPARE(changes.count(), 0);
        QVERIFY(!w.Button1->isEnabled());
    }

    // The selector's change contract, step by step in the sound selector. Steps: "open" the
    // list; "down", "up", "return", "escape" in the open list; "click N" or "hover N" on entry N
    // of the open list; "field down" in the closed selector; "type" a character.
    void selectorRaisesChangeForEachChoice_data()
    {
        QTest::addColumn<int>("given"); // the entry chosen before, -1 for none
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("position");
        // The steps are written as one string and split at the commas, so a step's name may
        // contain a space, as in "hover 7", but no comma.
        const auto row = [](const char *name, int given, const char *steps, int changes,
                            int position) {
            QTest::newRow(name) << given << QString::fromLatin1(steps).split(QLatin1Char(','))
                                << changes << position;
        };
        row("another entry clicked in the list", 4, "click 3", 1, 3);
        // Choosing the same entry again still counts as a change. The window relies on this to
        // write a fresh code over a hand edit.
        row("the chosen entry clicked again in the list", 4, "click 4", 1, 4);
        row("Down in the open list chooses at once", 4, "open,down", 1, 5);
        // From 4 the steps go to 5, 6 and back to 5, which makes three changes and ends at 5.
        row("each Down and Up in the open list", 4, "open,down,down,up", 3, 5);
        row("Down in the open list from no entry", -1, "open,down", 1, 0);
        // Down has already chosen 5, so the Return that closes the list chooses the same entry a
        // second time: two changes and one position.
        row("Return after Down chooses once more", 4, "open,down,return", 2, 5);
        row("Escape after Down keeps the choice", 4, "open,down,escape", 1, 5);
        row("the pointer over the open list only highlights", 4, "open,hover 7,escape", 0, 4);
        // With 21 entries the last position is 20. A key that cannot move the choice raises no
        // change.
        row("Down past the last entry in the open list", 20, "open,down,escape", 0, 20);
        row("Down in the closed field", 4, "field down", 1, 5);
        row("Down past the last entry in the closed field", 20, "field down", 0, 20);
        row("typing", 4, "type", 1, -1);
    }

    void selectorRaisesChangeForEachChoice()
    {
        QFETCH(int, given);
        QFETCH(QStringList, steps);
        QFETCH(int, changes);
        QFETCH(int, position);
        TForm1 &w = Open();
        platform::TComboBox *selector = w.ComboBox2;
        // One press more than the position, since counting starts at no entry: -1 needs no press
        // at all and 20 needs 21.
        Press(selector, Qt::Key_Down, given + 1);
        QCOMPARE(selector->ItemIndex(), given);
        // Attached after the starting entry has been reached, so those presses are not counted as
        // changes.
        QSignalSpy spy(selector, &platform::TComboBox::Change);
        QAbstractItemView *list = selector->view();
        for (const QString &step : steps) {
            // The part after the first space, read as a number. Steps without a number give 0 here
            // and do not use it.
            const int entry = step.section(QLatin1Char(' '), 1).toInt();
            // Worked out anew for each step, because the list has its final place and scroll
            // position only after the "open" step.
            const QRect item = list->visualRect(list->model()->index(entry, 0));
            if (step == QLatin1String("open")) {
                selector->showPopup();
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
                // The helper does the whole choice by itself, which is why the "click" rows have
                // no "open" step before them.
                windowtest::ChooseWithMouse(selector, entry);
            } else if (step.startsWith(QLatin1String("hover"))) {
                QTest::mouseMove(list->viewport(), item.center());
                QTRY_COMPARE(list->currentIndex().row(), entry); // the highlight moved
            } else if (step == QLatin1String("field down")) {
                Press(selector, Qt::Key_Down);
            } else if (step == QLatin1String("type")) {
                Type(selector, QStringLiteral("x"));
            } else {
                // A misspelt step ends the row with its name; passing over it in silence could
                // leave a row that expects no change looking correct.
                QFAIL(qPrintable(step));
            }
        }
        QCOMPARE(spy.count(), changes);
        QCOMPARE(selector->ItemIndex(), position);
        // Without an entry the text is whatever was typed, so there is no entry text to compare it
        // with.
        if (position >= 0)
            QCOMPARE(selector->Text(), selector->itemText(position));
        // Some rows, such as "open,down", end with the list still open.
        selector->hidePopup();
    }

    // The arrow keys in the open list choose as they go: the text, the preview and the code
    // follow each press, before the list is closed.
    void openListFollowsEachArrowKey()
    {
        TForm1 &w = Open();
        w.ComboBox1->showPopup();
        QAbstractItemView *list = w.ComboBox1->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        // The positions expected after each key, starting from -1: Down four times to 3, then Up
        // twice to 1. The key is found by comparing the next position with the present one.
        for (int step : {0, 1, 2, 3, 2, 1}) {
            QTest::keyClick(list, step >= w.ComboBox1->ItemIndex() ? Qt::Key_Down : Qt::Key_Up);
            // The list must still be open at this point, otherwise the choice could have been made
            // by closing it.
            QVERIFY(list->isVisible());
            QCOMPARE(w.ComboBox1->ItemIndex(), step);
            QCOMPARE(w.ComboBox1->Text(), w.ComboBox1->itemText(step));
            QCOMPARE(w.image1->ListIndex(), step);
            QCOMPARE(w.edit1->text(), ExpectedCode(PictureCode(step), QStringLiteral("0")));
        }
        QTest::keyClick(list, Qt::Key_Escape);
        // Escape closes the list but does not take the last choice back.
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
        auto *selector = w.findChild<platform::TComboBox *>(name);
        selector->showPopup();
        QAbstractItemView *list = selector->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        for (int i = 0; i < selector->count(); ++i) {
            const QModelIndex index = list->model()->index(i, 0);
            // Compares the width available for entries with the width each entry asks for, so an
            // entry cut short is reported by its text.
            QVERIFY2(list->viewport()->width() >= list->sizeHintForIndex(index).width(),
                     qPrintable(selector->itemText(i)));
        }
        QVERIFY(list->window()->width() >= selector->width());
        selector->hidePopup();
        // Widening the list must not have widened the selector itself, whose size is 145 by 21 in
        // both cases.
        QCOMPARE(selector->size(), QSize(145, 21));
    }

    // After a hand edit, a change of either selector writes a fresh code, even when it is the
    // picture already shown chosen once more.
    void selectorChangeReplacesAHandEdit_data()
    {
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
        Press(w.ComboBox1, Qt::Key_Down, 6);
        w.edit1->setFocus();
        // Moves the caret to the end without selecting. Writing a code leaves the caret at the
        // front, so the typed text would otherwise land before the parenthesis.
        w.edit1->end(false);
        QTest::keyClicks(w.edit1, QStringLiteral(" hello"));
        QCOMPARE(w.edit1->text(), QStringLiteral("(44008) hello"));
        // The sound is changed with the keyboard, five presses to Tada. The picture already shown
        // can be chosen once more by clicking its entry, because an arrow key would move on to
        // another one.
        if (how == QLatin1String("sound"))
            Press(w.ComboBox2, Qt::Key_Down, 5);
        else
            windowtest::ChooseWithMouse(w.ComboBox1, 5);
        QCOMPARE(w.edit1->text(), expected);
    }

    // The typical use: "Heart", then "Tada", then the copy button.
    void copyButtonPutsTheCodeOnTheClipboard()
    {
        TForm1 &w = Open();
        QClipboard *clipboard = QGuiApplication::clipboard();
        // Some other text, so that the comparison below cannot pass on what an earlier test left
        // behind.
        clipboard->setText(QStringLiteral("before"));
        windowtest::ChooseWithMouse(w.ComboBox1, 5);
        windowtest::ChooseWithMouse(w.ComboBox2, 4);
        QCOMPARE(w.edit1->text(), QStringLiteral("(4404C)"));
        QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
        QCOMPARE(clipboard->text(), QStringLiteral("(4404C)"));
        // The code goes out as plain text alone, so a program that receives it cannot pick a
        // styled form instead.
        QCOMPARE(clipboard->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
        QCOMPARE(w.edit1->selectedText(), QStringLiteral("(4404C)"));
    }

    // A caret position is a gap between characters, counted from 0. In "hello (4404C)" the first
    // word spans 0 to 5 and the code 6 to 13, so 9 is inside the code and 5 still touches "hello".
    // In "a  b" position 2 has a space on both sides and belongs to no word.
    void copyTakesTheSpaceDelimitedWordAtTheCaret_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("copied"); // empty: the clipboard keeps what it had
        QTest::newRow("code, caret at start") << "(4404C)" << 0 << "(4404C)";
        QTest::newRow("code, caret inside") << "(4404C)" << 3 << "(4404C)";
        QTest::newRow("code, caret at end") << "(4404C)" << 7 << "(4404C)";
        QTest::newRow("second of two words") << "hello (4404C)" << 9 << "(4404C)";
        QTest::newRow("first of two words") << "hello (4404C)" << 2 << "hello";
        QTest::newRow("caret right after a word") << "hello (4404C)" << 5 << "hello";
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
        w.edit1->setFocus();
        w.edit1->setText(text);
        w.edit1->setCursorPosition(caret);
        // The handler is called directly, which keeps the focus and the caret exactly as set above
        // and leaves a single thing under test: the word that is picked.
        w.BitBtn1Click(w.BitBtn1);
        QCOMPARE(w.edit1->selectedText(), copied);
        // When there is no word at the caret, the clipboard must not be emptied: it still holds
        // the text put there at the start.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 copied.isEmpty() ? QStringLiteral("kept") : copied);
    }

    void doubleClickCopiesTheWholeCode()
    {
        TForm1 &w = Open();
        Press(w.ComboBox1, Qt::Key_Down, 6);
        Press(w.ComboBox2, Qt::Key_Down, 5);
        QGuiApplication::clipboard()->clear();
        // The text is centred, so half of the unused width leads to its left edge and 2 more
        // pixels land on the first character. A code 70 pixels wide in the 108 pixel field would
        // give 19 + 2 = 21.
        const QRect field = w.edit1->rect();
        // On a parenthesis, where Qt's own word selection would take the parenthesis alone.
        const int left =
            (field.width() - w.edit1->fontMetrics().horizontalAdvance(w.edit1->text())) / 2 + 2;
        QTest::mouseDClick(w.edit1, Qt::LeftButton, {}, QPoint(left, field.center().y()));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("(4404C)"));
        QCOMPARE(w.edit1->selectedText(), QStringLiteral("(4404C)"));
    }

    void writingACodePutsTheCaretFirstAndTheSameCodeChangesNothing()
    {
        TForm1 &w = Open();
        Press(w.ComboBox1, Qt::Key_Down, 6);
        QCOMPARE(w.edit1->cursorPosition(), 0);
        QVERIFY(!w.edit1->hasSelectedText());
        w.edit1->setCursorPosition(4);
        // Writing the text that is already there has to leave the caret at 4; a real rewrite would
        // have put it at 0.
        w.edit1->SetText(QStringLiteral("(44008)"));
        QCOMPARE(w.edit1->cursorPosition(), 4);
        Press(w.ComboBox2, Qt::Key_Down);
        QCOMPARE(w.edit1->cursorPosition(), 4); // "No Sound " composes the same code
        // A selection is made first, so that the next write has something to clear. The second
        // sound entry has code 1, which gives the digits 4401, the sum 9 and a code that really
        // differs.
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
        // The reference picture: the code is in the field, but the field has not yet had the
        // focus.
        const QImage unfocused = w.edit1->grab().toImage();
        // Compares the field with the given picture every 100 ms and stops at the first
        // difference. With 1200 ms it takes 13 samples, longer than one full blink of 1060 ms, so
        // both the lit and the dark half of the caret's cycle are seen.
        const auto looks = [&](const QImage &expected, int ms) {
            QImage drawn;
            for (int waited = 0; waited <= ms; waited += 100) {
                drawn = w.edit1->grab().toImage();
                if (drawn != expected)
                    return false;
                // The wait runs the event loop, without which the blink timer would not fire and
                // each sample would look the same.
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
        // Copying selected the whole word, which leaves the caret at its end, after the seven
        // characters of (44008).
        QCOMPARE(w.edit1->cursorPosition(), 7);
        QVERIFY(looks(unfocused, 1200));
        w.edit1->setFocus();
        QVERIFY(w.edit1->grab().toImage() != unfocused); // the selection shows again
    }

    // Clicks that land on no enabled component are the window's own.
    void clicksOnTheBackgroundRaiseTheFormsClick_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("formClick");
        QTest::newRow("bare background") << QPoint(300, 2) << true;
        QTest::newRow("hidden picture-code label") << QPoint(203, 19) << true;
        // The point is just above the play button, which starts at row 39; one row lower and the
        // click would belong to the button's area.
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
        QSignalSpy clicks(&w, &TForm1::Click);
        // Sent to the native window and not to a widget, so that Qt itself decides which component
        // lies under the point. A click sent to a widget would skip the very choice being tested.
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(clicks.count(), formClick ? 1 : 0);
    }

    // The credit opens its mail link with the desktop's opener, here a stand-in on PATH that
    // notes what it was given, waits until the test releases it, and answers with the status it
    // is told to. While it has not answered, more clicks start no other opener.
    void authorLinkAsksTheDesktopToOpenTheMailLink_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("stillLinked");
        QTest::newRow("opened") << 0 << true;
        QTest::newRow("no handler for mail links") << 3 << false;
        QTest::newRow("opener crashed") << -1 << false;
        QTest::newRow("opener never answers") << -2 << true; // the window does not wait for it
    }

    void authorLinkAsksTheDesktopToOpenTheMailLink()
    {
        QFETCH(int, status);
        QFETCH(bool, stillLinked);
        QTemporaryDir bin;
        const QString noted = bin.filePath(QStringLiteral("opened"));
        const QString release = bin.filePath(QStringLiteral("release"));
        QFile opener(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        // The script appends each argument as a line of its own, so one line stands for one opener
        // given one link, then sleeps in short steps until the release file exists. The
        // three-argument arg() fills the places in a single pass, so a percent sign in a path is
        // not taken for another place. A negative status ends the script by a signal, which counts
        // as a crash and not as an exit code.
        opener.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1'\n"
                                    "while [ ! -e '%2' ]; do sleep 0.02; done\n%3\n")
                         .arg(noted, release,
                              status < 0 ? QStringLiteral("kill -SEGV $$")
                                         : QStringLiteral("exit %1").arg(status))
                         .toUtf8());
        // Closed before it is run, since Linux refuses to execute a file that is still open for
        // writing.
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Whatever happens below, the opener is let go and the PATH given back.
        struct Restore {
            QString release;
            // Read while the object is being built, which has to happen before PATH is changed
            // below. The object is declared after the temporary directory and is therefore
            // destroyed before it, so the release file can still be created there.
            QByteArray path = qgetenv("PATH");
            ~Restore()
            {
                QFile(release).open(QIODevice::WriteOnly);
                // Waits for the opener to end, because whether one is running is kept outside the
                // window and would carry over into the next row, where a click would then start
                // nothing.
                if (!QTest::qWaitFor([] { return !platform::ShellOpening(); }, 5000))
                    qWarning("the stand-in opener did not answer");
                qputenv("PATH", path);
            }
        } restore{release};
        qputenv("PATH", bin.path().toUtf8() + ':' + restore.path);
        // Gives the arguments noted so far, or an empty list while the file does not exist yet,
        // which lets the checks poll it until the script has started.
        const auto openers = [&noted] {
            QFile file(noted);
            return file.open(QIODevice::ReadOnly)
                       ? QString::fromUtf8(file.readAll())
                             .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                       : QStringList();
        };
        // The number of open descriptors of this process, read from Linux's /proc. Starting
        // another process with channels to it would raise the number, so two equal counts show
        // that no further opener was started. Only the comparison matters, not the value.
        const auto openFiles = [] { return QDir(QStringLiteral("/proc/self/fd")).count(); };

        TForm1 &w = Open();
        platform::TLMDSimpleLabel *label = w.LMDSimpleLabel1;
        const QString link = label->Link();
        QVERIFY(link.startsWith(QStringLiteral("mailto:")));
        QSignalSpy clicks(&w, &TForm1::Click);
        QTest::mouseClick(label, Qt::LeftButton);
        QTRY_COMPARE(openers(), QStringList{link});
        QVERIFY(platform::ShellOpening());
        const auto files = openFiles();
        for (int i = 0; i < 50; ++i)
            QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(openFiles(), files);
        // The label keeps its clicks to itself while it is a link, even those that start nothing.
        QCOMPARE(clicks.count(), 0);
        Press(w.ComboBox1, Qt::Key_Down, 6); // the window goes on meanwhile
        QCOMPARE(w.edit1->text(), QStringLiteral("(44008)"));

        // In the row where the opener never answers, the release is left to Restore, so the checks
        // below see the window while the request is still pending.
        if (status != -2) {
            QVERIFY(QFile(release).open(QIODevice::WriteOnly));
            QTRY_VERIFY(!platform::ShellOpening());
        }
        QCOMPARE(label->Enabled(), stillLinked);
        QCOMPARE(label->Link().isEmpty(), !stillLinked);
        // The look stays the same whether or not the link still works; what changes is whether it
        // reacts.
        QCOMPARE(label->FontColor(), QColor(Qt::blue));
        QVERIFY(label->font().underline());
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        if (status == -2)
            return;
        // Once answered, a click opens the link again, or falls through to the window.
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, label->geometry().center());
        QCOMPARE(clicks.count(), stillLinked ? 0 : 1);
        QCOMPARE(platform::ShellOpening(), stillLinked);
        // The release file still exists, so the second opener notes its argument and ends without
        // waiting. Two noted lines after more than fifty clicks show that the clicks in between
        // were dropped and not saved up.
        if (stillLinked)
            QTRY_COMPARE(openers().size(), 2);
    }

    void authorLinkWithoutAnyOpenerTurnsOff()
    {
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
        // Replaces the whole path, unlike the test before, so that the desktop's own opener cannot
        // be found either.
        qputenv("PATH", empty.path().toUtf8());
        TForm1 &w = Open();
        QTest::mouseClick(w.LMDSimpleLabel1, Qt::LeftButton);
        qputenv("PATH", path);
        QTRY_VERIFY(!w.LMDSimpleLabel1->Enabled());
        QVERIFY(w.LMDSimpleLabel1->Link().isEmpty());
        QVERIFY(!platform::ShellOpening());
    }

    // A failing handler is reported in a message box and the window carries on.
    void exceptionInAHandlerIsShownAndTheWindowCarriesOn()
    {
        TForm1 &w = Open();
        bool fail = true;
        connect(w.ComboBox1, &platform::TComboBox::Change, &w, [&fail] {
            if (fail)
                throw std::runtime_error("Injected failure");
        });
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Set up before the key press, because the press does not return until the message box is
        // closed. The timer fires in the box's own event loop, reads what it shows and closes it;
        // without it the test would hang there.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->accept();
        });
        Press(w.ComboBox1, Qt::Key_Down);
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(title, QStringLiteral("form1_test"));
        // The thrown text has no full stop, and the box adds one.
        QCOMPARE(text, QStringLiteral("Injected failure."));

        fail = false;
        // Five more presses reach Heart at position 5, so the press whose handler threw had
        // already moved the selector to position 0 and that choice was kept.
        Press(w.ComboBox1, Qt::Key_Down, 5);
        Press(w.ComboBox2, Qt::Key_Down, 5);
        QCOMPARE(w.edit1->text(), QStringLiteral("(4404C)"));
    }
};

int main(int argc, char *argv[])
{
    // No application object has been made in main at this point, so building the test object must
    // not create any widget; the windows are opened inside the tests.
    Form1Test tests;
    return windowtest::Run(tests, argc, argv);
}

#include "form1_test.moc"
