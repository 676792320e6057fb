// The buttons: the copy button's glyph.

#include "platform/bitbtn.h"
#include "platform/qt/bmp.h"
#include "window.h"

#include <QtTest>

using windowtest::Widget;

// QtTest runs the private slots as tests, and cleanup drops the window after each so that the next
// opens its own.
class ButtonTest : public windowtest::Fixture {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { form.reset(); }

    void copyButtonGlyphIsTransparentWhereItsCornerColourIs()
    {
        TForm1 &w = Open();
        const QImage glyph = platform::qt::BuiltInImage(QStringLiteral(":/glyph/copy.bmp"));
        QCOMPARE(glyph.size(), QSize(20, 20));
        // Asked for at the glyph's own size, so that pixels can be compared one to one.
        const QImage shown = Widget(w.BitBtn1)->icon().pixmap(QSize(20, 20)).toImage();
        // The bottom left pixel sets the background colour.
        const QRgb corner = glyph.pixel(0, 19);
        int transparent = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const bool background = glyph.pixel(x, y) == corner;
                // Holds both ways: background pixels must be clear and the others must not be.
                QCOMPARE(qAlpha(shown.pixel(x, y)) == 0, background);
                transparent += background;
            }
        }
        // Of the 400 pixels some must be clear and some not, or the comparison above would prove
        // little.
        QVERIFY(transparent > 0 && transparent < 400);
    }
};

int main(int argc, char *argv[])
{
    ButtonTest tests;
    return windowtest::Run(tests, argc, argv);
}

#include "button_test.moc"
