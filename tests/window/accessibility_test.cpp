// What a screen reader meets in the window: the components' names and descriptions, and what it
// is told after each thing the person does.

#include "platform/bitbtn.h"
#include "platform/button.h"
#include "platform/combobox.h"
#include "platform/label.h"
#include "platform/lmdedit.h"
#include "platform/lmdsimplelabel.h"
#include "window.h"

#include <QAccessible>
#include <QtTest>

namespace {

using windowtest::Widget;

// A step a person takes before the reader looks at the window.
using Step = void (*)(TForm1 &);

// The code field's double-click, where the caret stands in the code.
void DoubleClickCode(TForm1 &w)
{
    // A point is given in the field's own coordinates, and its centre lies over the code only as
    // long as the text reaches that far.
    QTest::mouseDClick(Widget(w.edit1), Qt::LeftButton, {}, Widget(w.edit1)->rect().center());
}

} // namespace

// Lets a QVariant carry a Step, which the test table needs to store it in a column and fetch it
// again. The macro specialises a Qt template, so it must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Step)

class AccessibilityTest : public windowtest::Fixture {
    Q_OBJECT

private slots:
    // Runs once before the first test, so each window opens under the C locale whatever the
    // machine is set to.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    // Runs after each test and each table row, even a failed one. The test object outlives the
    // application that Run creates, so a window left in form would be destroyed after its
    // application was gone.
    void cleanup() { form.reset(); }

    // What a screen reader announces, found by walking the accessibility tree as it does.
    void componentsCarryAccessibleNamesAndDescriptions()
    {
        TForm1 &w = Open();
        QMap<QString, QPair<QString, QString>> found;
        // The queue makes the walk breadth-first from the window: nodes are taken from the front
        // and their children added at the back.
        QList<QAccessibleInterface *> pending{QAccessible::queryAccessibleInterface(Widget(w))};
        while (!pending.isEmpty()) {
            QAccessibleInterface *node = pending.takeFirst();
            // Children are queued before the check for an object, so a node without a QObject
            // still leads to its descendants.
            for (int i = 0; i < node->childCount(); ++i)
                pending.append(node->child(i));
            if (!node->object())
                continue;
            // A selector's name is its value on this desktop; the caption beside it labels it.
            QString name = node->text(QAccessible::Name);
            // A label found here replaces the node's own name, and with several labels the last
            // one wins.
            for (const auto &[label, relation] : node->relations(QAccessible::Label))
                name = label->text(QAccessible::Name);
            // Objects without a name all share the empty key and overwrite one another, which does
            // no harm because only named components are looked up below.
            found.insert(node->object()->objectName(),
                         {name, node->text(QAccessible::Description)});
        }
        // These are the values of a freshly opened window. Components found but not listed here do
        // not fail the test.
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
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            // Checked first, with the key as the message, because value() would give an empty pair
            // for a missing component and hide which one it was.
            QVERIFY2(found.contains(it.key()), qPrintable(it.key()));
            QCOMPARE(found.value(it.key()), it.value());
        }
    }

    // What a reader presents of each component after what the person did. (The events that tell
    // it of each change are read through the desktop's accessibility bus, by the AT-SPI test.)
    void aReaderIsToldWhatChanged_data()
    {
        // Each row must stream its values in this order and with these exact types, hence the
        // explicit Step and int conversions in the rows.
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
        QTest::newRow("the preview is named by the picture it shows")
            << Step([](TForm1 &w) { Press(Widget(w.ComboBox1), Qt::Key_Down, 6); }) << "image1"
            << int(QAccessible::Graphic) << "Heart"
            << "The chosen picture" << QStringList();
        // Six Downs and five Ups leave the selector one Down away from where it opened, on an
        // entry that must name the preview just as an untouched selector does.
        QTest::newRow("no picture again: the caption beneath names the preview")
            << Step([](TForm1 &w) {
                   Press(Widget(w.ComboBox1), Qt::Key_Down, 6);
                   Press(Widget(w.ComboBox1), Qt::Key_Up, 5);
               })
            << "image1" << int(QAccessible::Graphic) << "No picture selected"
            << "The chosen picture" << QStringList();
        // The lists are compared in order, so the menu action must come before the press.
        const QStringList selectorActions{QAccessibleActionInterface::showMenuAction(),
                                          QAccessibleActionInterface::pressAction()};
        // The focus moves to the second selector before its keys are sent, since the code is told
        // in the focused selector's description. The code's digits 4404 add up to 12, whose
        // character is C, giving (4404C).
        QTest::newRow("the focused selector tells the new code") << Step([](TForm1 &w) {
            Press(Widget(w.ComboBox1), Qt::Key_Down, 6);
            Widget(w.ComboBox2)->setFocus();
            Press(Widget(w.ComboBox2), Qt::Key_Down, 5);
        }) << "ComboBox2" << int(QAccessible::ComboBox) << "Tada"
                                                                 << "Code for SMS: (4404C)"
                                                                 << selectorActions;
        // Tab takes the focus away after the choice: the name stays the chosen entry while the
        // description returns to the fixed one.
        QTest::newRow("the selector's own description is back once the focus leaves")
            << Step([](TForm1 &w) {
                   Press(Widget(w.ComboBox1), Qt::Key_Down, 6);
                   Press(Widget(w.ComboBox1), Qt::Key_Tab, 1);
               })
            << "ComboBox1" << int(QAccessible::ComboBox) << "Heart"
            << "The picture the code names" << selectorActions;
        // Space presses the focused button. Its name stays Copy and only the description reports
        // the copied code.
        QTest::newRow("the copy button tells of the copy, naming the code")
            << Step([](TForm1 &w) {
                   Press(Widget(w.ComboBox1), Qt::Key_Down, 6);
                   Widget(w.ComboBox2)->setFocus();
                   Press(Widget(w.ComboBox2), Qt::Key_Down, 5);
                   Widget(w.BitBtn1)->setFocus();
                   Press(Widget(w.BitBtn1), Qt::Key_Space, 1);
               })
            << "BitBtn1" << int(QAccessible::Button) << "Copy"
            << "Copied (4404C)"
            << QStringList{QAccessibleActionInterface::pressAction(),
                           QAccessibleActionInterface::setFocusAction()};
        // No sound is chosen here, so the digits are 4400, their sum is 8 and the code is (44008).
        // The name has no colon, unlike in the tree walk above, because here the field's own name
        // is read and not its label's.
        QTest::newRow("a double-click copy is told in the field")
            << Step([](TForm1 &w) {
                   Press(Widget(w.ComboBox1), Qt::Key_Down, 6);
                   DoubleClickCode(w);
               })
            << "edit1" << int(QAccessible::EditableText) << "Code for SMS"
            << "Copied (44008)" << QStringList{QAccessibleActionInterface::setFocusAction()};
        QTest::newRow("the author credit is a link that opens")
            << Step([](TForm1 &) {}) << "LMDSimpleLabel1" << int(QAccessible::Link)
            << "Program by K.Morvaan"
            << "Write to the author" << QStringList{QAccessibleActionInterface::pressAction()};
        // The step disables the label directly instead of trying to open a link. The role stays
        // Link, but the press action must be gone.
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
        // Delivers events the step left posted, so that the node is read after their effects.
        QCoreApplication::processEvents();
        // findChild searches only descendants, so the row for the window itself has to be matched
        // by name first.
        QObject *component =
            object == Widget(w)->objectName() ? Widget(w) : Widget(w)->findChild<QObject *>(object);
        QVERIFY(component);
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(component);
        QVERIFY(node);
        QCOMPARE(int(node->role()), role);
        QCOMPARE(node->text(QAccessible::Name), name);
        QCOMPARE(node->text(QAccessible::Description), description);
        QAccessibleActionInterface *doable = node->actionInterface();
        // A component without an action interface counts as one with no actions, so an empty list
        // in a row accepts either.
        QCOMPARE(doable ? doable->actionNames() : QStringList(), actions);
        // Nothing changes on screen: the code field holds the code alone.
        QVERIFY(!Widget(w.edit1)->text().contains(QLatin1String("Copied")));
    }

    // The state holders, the media lists and the caption under the preview are not presented
    // on their own; every other component is.
    void aReaderMeetsOnlyWhatIsShown()
    {
        TForm1 &w = Open();
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(Widget(w));
        QStringList presented;
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface *child = window->child(i);
            // Going down to a child and back must agree: the child's index is the one it was
            // fetched with, and its parent is the window.
            QCOMPARE(window->indexOfChild(child), i);
            QCOMPARE(child->parent()->object(), Widget(w));
            presented.append(child->object()->objectName());
        }
        // The order is part of the check, so adding, removing or reordering a presented component
        // means changing this list. The outer parentheses keep the commas in the braces from
        // splitting the macro's arguments.
        QCOMPARE(presented,
                 (QStringList{"Label1", "Label2", "LMDSimpleLabel1", "Label5", "LMDSimpleLabel2",
                              "image1", "ComboBox2", "ComboBox1", "edit1", "Button1", "BitBtn1"}));
        // Asks from the other side: Label3 can be queried directly, yet the window must not count
        // it among its children.
        QCOMPARE(window->indexOfChild(QAccessible::queryAccessibleInterface(Widget(w.Label3))), -1);
    }
};

int main(int argc, char *argv[])
{
    // Built before Run creates the application, so it must not make widgets in its constructor;
    // windows come from Open inside the tests.
    AccessibilityTest tests;
    return windowtest::Run(tests, argc, argv);
}

#include "accessibility_test.moc"
