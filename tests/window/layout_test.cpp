// The main window as the person first meets it: its size, where each component stands, its
// fonts, looks and hints, and what it shows before anything is chosen.

#include "code/composer.h"
#include "code/tables.h"
#include "media/lmdlimage.h"
#include "platform/bitbtn.h"
#include "platform/button.h"
#include "platform/combobox.h"
#include "platform/label.h"
#include "platform/lmdedit.h"
#include "platform/lmdsimplelabel.h"
#include "window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QtTest>

using windowtest::Widget;

// Opens the window without choosing anything and compares what it shows with fixed values: size,
// flags, component geometry, captions, fonts, colours and hints. Components are looked up by
// object name in the geometry table and reached through the form's members elsewhere. The starting
// codes and the selector entries are compared with the tables and constants of the code library,
// so the window and the composer cannot drift apart unnoticed. The last test reads pixels from a
// picture taken of the window. Each case works on a window of its own, which cleanup releases.
class LayoutTest : public windowtest::Fixture {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { form.reset(); }

    void windowIsFixedAtItsDesignedSize()
    {
        TForm1 &w = Open();
        QCOMPARE(Widget(w)->windowTitle(), QStringLiteral("Plim-Sms codegenerator"));
        QCOMPARE(Widget(w)->size(), QSize(405, 145));
        // Equal minimum and maximum sizes are what keep the window from being resized.
        QCOMPARE(Widget(w)->minimumSize(), Widget(w)->maximumSize());
        const Qt::WindowFlags flags = Widget(w)->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // For a top-level widget pos() includes the window frame, while size() above leaves it
        // out.
        QCOMPARE(Widget(w)->pos(), QPoint(275, 215));
        QVERIFY(!Widget(w)->windowIcon().isNull());
        // The sizes are compared as a list, so their order counts: 32 first, then 16.
        QCOMPARE(Widget(w)->windowIcon().availableSizes(), (QList<QSize>{{32, 32}, {16, 16}}));
    }

    void componentsStandWhereDesigned_data()
    {
        // The name serves twice, as the label of the row and as the object name the component is
        // found by. A geometry is x, y, width and height within the parent.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("visible");
        const auto row = [](const char *name, QRect geometry, const char *text, bool visible) {
            QTest::newRow(name) << QString::fromLatin1(name) << geometry
                                << QString::fromLatin1(text) << visible;
        };
        // This label lies wholly inside the area of image1, which spans x 248 to 400 and y 4 to
        // 140, so it can be read only while the preview is empty.
        row("Label6", {279, 60, 92, 13}, "No picture selected", true);
        row("Label1", {5, 40, 34, 13}, "Sound:", true);
        row("Label2", {6, 16, 36, 13}, "Picture:", true);
        // The two hidden labels hold the starting codes of picture and sound, so their text
        // matters although it is not seen.
        row("Label3", {198, 13, 12, 13}, "00", false);
        row("Label4", {198, 37, 6, 13}, "0", false);
        row("LMDSimpleLabel1", {73, 111, 109, 15}, "Program by K.Morvaan", true);
        row("Label5", {5, 80, 69, 13}, "Code for SMS:", true);
        row("LMDSimpleLabel2", {68, 127, 117, 15}, "Pictures made by Varrow", true);
        // The preview matches none of the casts in the test, so its text stays empty, as this row
        // expects.
        row("image1", {248, 4, 153, 137}, "", true);
        // The selectors show these words while their index is still -1, so the text comes from the
        // edit line and not from a chosen entry.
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
        // The search goes through the children by object name, so renaming a component breaks its
        // row. The check that follows must come before the pointer is used.
        auto *component = Widget(w)->findChild<QWidget *>(name);
        QVERIFY(component);
        QCOMPARE(component->geometry(), geometry);
        QCOMPARE(component->isVisible(), visible);
        // Stays empty for a component with no text of its own. A selector is read through its edit
        // line, which exists only while the combo box is editable.
        QString shown;
        if (auto *label = qobject_cast<QLabel *>(component))
            shown = label->text();
        else if (auto *selector = qobject_cast<QComboBox *>(component))
            shown = selector->lineEdit()->text();
        else if (auto *field = qobject_cast<QLineEdit *>(component))
            shown = field->text();
        else if (auto *button = qobject_cast<QPushButton *>(component))
            shown = button->text();
        QCOMPARE(shown, text);
        // Every component draws in the window's family, the ones with fonts of their own too:
        // none is left with a missing family for fontconfig to fall back from.
        QCOMPARE(QFontInfo(component->font()).family(), QFontInfo(Widget(w)->font()).family());
        // The substitute font must keep every caption inside its designed box.
        if (qobject_cast<QLabel *>(component) && visible)
            QVERIFY2(component->fontMetrics().horizontalAdvance(text) <= geometry.width(),
                     qPrintable(QStringLiteral("%1 px").arg(
                         component->fontMetrics().horizontalAdvance(text))));
    }

    // Nothing chosen means index -1 in both selectors, but index 0 in the preview, whose first
    // entry is the empty one.
    void initialStateSelectsNothing()
    {
        TForm1 &w = Open();
        QCOMPARE(w.ComboBox1->ItemIndex(), -1);
        QCOMPARE(w.ComboBox2->ItemIndex(), -1);
        QVERIFY(Widget(w.edit1)->text().isEmpty());
        QVERIFY(!Widget(w.Button1)->isEnabled());
        QCOMPARE(w.image1->ListIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), Widget(w.ComboBox1));
        // The page starts from the composer's starting state; the window's design must agree.
        QCOMPARE(w.Label3->Caption(), std::string(code::StartingPictureCode));
        QCOMPARE(w.Label4->Caption(), std::string(code::StartingSoundCode));

        // The count is checked before the loop, so an entry too many is noticed as well as a wrong
        // one. The order must match the table too, since positions are compared.
        QCOMPARE(Widget(w.ComboBox1)->count(), 12);
        for (int i = 0; i < 12; ++i)
            QCOMPARE(Widget(w.ComboBox1)->itemText(i).toStdString(),
                     code::PictureTable()[static_cast<std::size_t>(i)].Text);
        QCOMPARE(Widget(w.ComboBox2)->count(), 21);
        for (int i = 0; i < 21; ++i)
            QCOMPARE(Widget(w.ComboBox2)->itemText(i).toStdString(),
                     code::SoundTable()[static_cast<std::size_t>(i)].Text);
        // Both lists are longer than eight entries, so the opened list has to scroll.
        QCOMPARE(Widget(w.ComboBox1)->maxVisibleItems(), 8);
        QCOMPARE(Widget(w.ComboBox2)->maxVisibleItems(), 8);
    }

    void fieldAndLinksCarryTheirLook()
    {
        TForm1 &w = Open();
        QCOMPARE(Widget(w.edit1)->alignment(), Qt::AlignCenter);
        QCOMPARE(Widget(w.edit1)->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(Widget(w.edit1)->cursor().shape(), Qt::IBeamCursor);
        QCOMPARE(Widget(w.edit1)->font().pointSize(), 14);
        // The fixed size alone would not show that the code stands out from the rest of the
        // window; this also fails if the window's font grows to 14 points.
        QVERIFY(Widget(w.edit1)->font().pointSize() > Widget(w)->font().pointSize());

        // The first credit must look like a link: underlined, blue, with the pointing hand. The
        // second must look like plain text, so its colour is compared with that of an ordinary
        // label and not with a fixed value.
        QVERIFY(Widget(w.LMDSimpleLabel1)->font().underline());
        QCOMPARE(Widget(w.LMDSimpleLabel1)->palette().color(QPalette::WindowText),
                 QColor(Qt::blue));
        QCOMPARE(Widget(w.LMDSimpleLabel1)->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!Widget(w.LMDSimpleLabel2)->font().underline());
        QCOMPARE(Widget(w.LMDSimpleLabel2)->palette().color(QPalette::WindowText),
                 Widget(w.Label1)->palette().color(QPalette::WindowText));
    }

    // The window's font is the window's: tooltips and message boxes keep the desktop's.
    void desktopFontIsLeftToTheDesktop()
    {
        // Taken before the window is opened, so that a change of the application's font made while
        // opening shows up below.
        const QFont desktop = QApplication::font();
        TForm1 &w = Open();
        // If the window used the desktop's font anyway, the next comparison would prove nothing.
        QVERIFY(Widget(w)->font() != desktop);
        QCOMPARE(QApplication::font(), desktop);
    }

    void onlyThreeComponentsShowHints()
    {
        TForm1 &w = Open();
        // A map is ordered by its keys, so the order in which the children are found does not
        // matter.
        const QMap<QString, QString> expected{
            {QStringLiteral("edit1"), QStringLiteral("Put this code at the end of a SMS message")},
            {QStringLiteral("Button1"), QStringLiteral("Play sound")},
            {QStringLiteral("BitBtn1"), QStringLiteral("Copy code to clipboard")}};
        QMap<QString, QString> hints;
        // The search also reaches nested widgets, such as the edit lines inside the selectors. A
        // hint on an unnamed one would be stored under an empty name and break the comparison.
        for (QWidget *child : Widget(w)->findChildren<QWidget *>()) {
            if (!child->toolTip().isEmpty())
                hints.insert(child->objectName(), child->toolTip());
        }
        QCOMPARE(hints, expected);
    }

    void captionShowsThroughTheEmptyPreview()
    {
        TForm1 &w = Open();
        // Window coordinates are used below as pixel positions in this image, which holds only at
        // a scale factor of 1.
        const QImage shot = Widget(w)->grab().toImage();
        int dark = 0;
        // In a QRect, bottom() and right() are the last row and column inside, so the loops
        // include them: a top of 60 and a height of 13 end at 72.
        const QRect caption = Widget(w.Label6)->geometry();
        for (int y = caption.top(); y <= caption.bottom(); ++y)
            for (int x = caption.left(); x <= caption.right(); ++x)
                dark += qGray(shot.pixel(x, y)) < 100;
        // The caption's box has 92 times 13, or 1196 pixels, so the limit is a little over four
        // per cent. It is low enough not to depend on how exactly the letters are drawn.
        QVERIFY2(dark > 50, qPrintable(QString::number(dark)));
    }
};

int main(int argc, char *argv[])
{
    // What Run returns becomes the exit code of the program.
    LayoutTest tests;
    return windowtest::Run(tests, argc, argv);
}

#include "layout_test.moc"
