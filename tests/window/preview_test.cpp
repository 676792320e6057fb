// The preview and the pictures behind it: each entry drawn as the person sees it, and pictures
// that cannot be decoded.

#include "main/form1.h"
#include "media/lmdgraphiclist.h"
#include "media/lmdlimage.h"
#include "platform/application.h"
#include "platform/jpegimage.h"
#include "platform/label.h"
#include "platform/resources.h"
#include "window.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryFile>
#include <QtTest>
#include <memory>

namespace {

using windowtest::Widget;

// Reads a whole file into memory; a name that begins with ":/" refers to a resource built into the
// program.
QByteArray Resource(const QString &name)
{
    QFile file(name);
    // qFatal ends the program, since the rows that are built from these bytes would be meaningless
    // without them.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing resource %s", qPrintable(name));
    return file.readAll();
}

// Counts the pixels with a grey value below 100 on the scale from 0 to 255. The area includes its
// last row and column and must lie inside the image.
int DarkPixels(const QImage &image, const QRect &area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 100;
    return dark;
}

// The smallest rectangle that holds every dark pixel of the area.
QRect DarkBounds(const QImage &image, const QRect &area)
{
    // Starts as a null rectangle, and uniting that with a pixel gives the pixel itself. Dark
    // pixels at (3, 4) and (7, 9) give a rectangle at (3, 4), 5 wide and 6 high; with no dark
    // pixel it stays null.
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Counts the times a widget is painted.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Adds one for a paint event and zero for other events. Returning false passes the event
        // on, so the widget still paints itself.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

// Sets the preview's index directly, without the selectors, and compares pixels of the window with
// the picture decoded from the list. Shot takes the picture of the window and Inner gives the
// preview's inside in the same coordinates, so a rectangle from one can be used on the other.
// Further tests count paint events and feed damaged data to the decoder, alone and through the
// list. Shot and Inner read form, so a test must call Open first.
class PreviewTest : public windowtest::Fixture {
    Q_OBJECT

private:
    // The fixed format gives the pixels full opacity, so they can be compared directly with
    // palette colours and with images of the same format.
    QImage Shot() const { return Widget(*form)->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QRect Inner() const
    {
        // InnerRect is in the preview's own coordinates, so it is moved by the preview's place in
        // the window. With the preview at (248, 4) and a frame one pixel wide, the inside begins
        // at (249, 5).
        return Widget(form->image1)->InnerRect().translated(Widget(form->image1)->geometry().topLeft());
    }

private slots:
    void cleanup() { form.reset(); }

    void eachEntryIsDrawn_data()
    {
        QTest::addColumn<int>("entry");
        for (int entry = 0; entry < 12; ++entry)
            QTest::addRow("entry %d", entry) << entry;
    }

    void eachEntryIsDrawn()
    {
        QFETCH(int, entry);
        TForm1 &w = Open();
        QCOMPARE(w.gl1->Count(), 12);
        QCOMPARE(Widget(w.image1)->InnerRect().size(), QSize(151, 135));
        w.image1->SetListIndex(entry);
        const QImage shot = Shot();
        const QRect inner = Inner();
        const QRect caption = Widget(w.Label6)->geometry();

        // The same sunken frame with and without a picture, one line wide: the shadow above
        // and left, the light below and right, and right inside it the picture or the window.
        const QRect frame = Widget(w.image1)->geometry();
        const QRgb shadow = Widget(w.image1)->palette().color(QPalette::Dark).rgb();
        const QRgb light = Widget(w.image1)->palette().color(QPalette::Light).rgb();
        // If the two colours were equal, the edge checks below could not tell a sunken frame from
        // a flat one.
        QVERIFY(qGray(shadow) < qGray(light));
        // The offsets stay clear of the corners, where the two colours meet, and fit both the
        // width of 153 and the height of 137.
        for (int along : {5, 70, 130}) {
            QCOMPARE(shot.pixel(frame.left() + along, frame.top()), shadow);
            QCOMPARE(shot.pixel(frame.left(), frame.top() + along), shadow);
            QCOMPARE(shot.pixel(frame.left() + along, frame.bottom()), light);
            QCOMPARE(shot.pixel(frame.right(), frame.top() + along), light);
        }
        if (entry == 0) {
            // This point lies above the preview, which begins at y 4, so it shows the bare window.
            // The outermost pixels inside the frame must look the same when there is no picture.
            const QRgb background = shot.pixel(300, 2);
            for (int along : {5, 130}) {
                QCOMPARE(shot.pixel(inner.left() + along, inner.top()), background);
                QCOMPARE(shot.pixel(inner.left(), inner.top() + along), background);
                QCOMPARE(shot.pixel(inner.left() + along, inner.bottom()), background);
                QCOMPARE(shot.pixel(inner.right(), inner.top() + along), background);
            }
        }

        const platform::TJPEGImage *picture = w.gl1->Picture(entry);
        if (entry == 0) {
            // The empty entry has a null picture, so the test ends here, before the pointer is
            // used. What must be seen instead is the caption underneath.
            QVERIFY(!picture);
            QVERIFY(DarkPixels(shot, caption) > 50);
            return;
        }
        QVERIFY(picture);
        // The whole inside is compared pixel by pixel with the picture stretched to that size, so
        // an offset of one pixel would fail.
        QCOMPARE(shot.copy(inner), windowtest::Stretched(windowtest::Image(picture->Bitmap()), inner.size()));
    }

    // The heart (207 x 180) fills the 151 x 135 preview: 0.73 across, 0.75 down. Its dark
    // outline, measured on the screen, shrinks by each factor, not by one for both.
    void heartIsScaledDownByDifferentFactors()
    {
        TForm1 &w = Open();
        w.image1->SetListIndex(5);
        const QImage heart = windowtest::Image(w.gl1->Picture(5)->Bitmap());
        QCOMPARE(heart.size(), QSize(207, 180));
        const QRect inner = Inner();
        QCOMPARE(inner.size(), QSize(151, 135));
        // These bounds are in the picture's coordinates and the next ones in the window's, so only
        // widths and heights are compared, not positions.
        const QRect stored = DarkBounds(heart, heart.rect());
        const QRect shown = DarkBounds(Shot(), inner);
        // The decimal point matters: 151 / 207 in whole numbers would be 0.
        const double across = 151.0 / 207, down = 135.0 / 180;
        QVERIFY2(qAbs(shown.width() - stored.width() * across) <= 1,
                 qPrintable(QStringLiteral("%1 px wide").arg(shown.width())));
        QVERIFY2(qAbs(shown.height() - stored.height() * down) <= 1,
                 qPrintable(QStringLiteral("%1 px high").arg(shown.height())));
        // One factor for both would be told apart: it misses by more than both tolerances.
        QVERIFY(stored.height() * (down - across) > 2);
    }

    void emptyEntryUncoversTheCaptionAgain()
    {
        TForm1 &w = Open();
        w.image1->SetListIndex(5);
        QImage shot = Shot();
        // The caption's box is cut from the expected picture as well, after a shift into the
        // preview's inside: (279, 60) in the window is (30, 55) there. Equal pixels mean the
        // caption is fully covered.
        QCOMPARE(shot.copy(Widget(w.Label6)->geometry()),
                 windowtest::Stretched(windowtest::Image(w.gl1->Picture(5)->Bitmap()), Inner().size())
                     .copy(Widget(w.Label6)->geometry().translated(-Inner().topLeft())));
        w.image1->SetListIndex(0);
        shot = Shot();
        QVERIFY(DarkPixels(shot, Widget(w.Label6)->geometry()) > 50);
        QCOMPARE(QColor(shot.pixel(Inner().topLeft() + QPoint(5, 5))),
                 Widget(w)->palette().color(QPalette::Window));
    }

    void sameEntryTwiceRedrawsOnce()
    {
        TForm1 &w = Open();
        PaintCounter counter;
        // The filter is installed after the window is open, so paints that are already done are
        // not counted.
        Widget(w.image1)->installEventFilter(&counter);
        w.image1->SetListIndex(5);
        // A repaint is only requested by the change and arrives through the event loop, so the
        // comparison is retried while events are handled.
        QTRY_COMPARE(counter.paints, 1);
        w.image1->SetListIndex(5);
        // Gives a needless repaint the time to arrive; comparing at once would pass even if one
        // were waiting.
        QTest::qWait(50);
        QCOMPARE(counter.paints, 1);
        // An index of -1 is ignored: there is no repaint, and entry 5 stays the current one.
        w.image1->SetListIndex(-1);
        QTest::qWait(50);
        QCOMPARE(counter.paints, 1);
        QCOMPARE(w.image1->ListIndex(), 5);
        w.image1->SetListIndex(6);
        QTRY_COMPARE(counter.paints, 2);
    }

    void brokenPicturesRaiseLibjpegsMessage_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("message");
        const QByteArray heart = Resource(QStringLiteral(":/pictures/05-heart.jpg"));
        QByteArray header = heart;
        // The first two bytes mark the start of a JPEG file and stay intact. The marker right
        // after them is replaced, so the data is accepted as JPEG at first and fails at the next
        // step.
        header.replace(2, 2, "\xff\x01");
        QByteArray frame = heart;
        // Finds the marker of a baseline frame header. The marker, the length, the precision, the
        // height and the width take 2 + 2 + 1 + 2 + 2 bytes, so the number of components is at
        // offset 9. The picture must be a baseline one for this to work.
        const qsizetype sof = frame.indexOf("\xff\xc0");
        frame[sof + 9] = 7; // seven colour components
        // Half of the file keeps the headers in order but ends within the image data.
        QTest::newRow("truncated") << heart.left(heart.size() / 2) << "Premature end of JPEG file";
        // Without its first two bytes the data no longer starts as a JPEG file must.
        QTest::newRow("no start of image") << heart.mid(2) << "Not a JPEG file";
        QTest::newRow("broken marker") << header << "Corrupt JPEG data";
        QTest::newRow("broken frame") << frame << "Bogus";
        QTest::newRow("empty") << QByteArray() << "Picture is empty";
        QTest::newRow("text") << QByteArray("not a picture at all") << "Not a JPEG file";
    }

    void brokenPicturesRaiseLibjpegsMessage()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, message);
        try {
            platform::TJPEGImage::Decode(platform::TBytes(data.constData(), data.size()));
            // Reached only if Decode did not throw, which is a failure for these rows.
            QFAIL("decoded a broken picture");
        } catch (const platform::TJPEGImage::Error &error) {
            // Only a part of the message is compared, since the decoder may say more around it. An
            // exception of another type is not caught here and fails the test.
            QVERIFY2(QString::fromUtf8(error.what()).contains(message), error.what());
        }
        // The decoder is left in good order for the next picture.
        const platform::TBitmap heart =
            platform::TJPEGImage::Decode(platform::Resource(":/pictures/05-heart.jpg"));
        QCOMPARE(QSize(heart.Width, heart.Height), QSize(207, 180));
    }

    void brokenPictureInTheListKeepsThePreviewAsItWas()
    {
        TForm1 &w = Open();
        QByteArray broken = Resource(QStringLiteral(":/pictures/05-heart.jpg"));
        // The first hundred bytes are too few for a picture, but the file can still be found and
        // read, so it is the decoding that fails.
        broken.truncate(100);
        // The file is deleted when this object goes out of scope, so it has to outlive the attempt
        // to show entry 5.
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(broken);
        // Closing writes out what is buffered, so the list reads the full hundred bytes.
        file.close();
        // The list is changed by way of a copy: take the items, replace one path, and set them
        // again. The broken entry raises nothing yet; the error comes when it is shown.
        std::vector<std::string> items = w.gl1->Items();
        items[5] = file.fileName().toStdString();
        w.gl1->SetItems(items);
        // Entry 3 is neither the starting index nor the broken one, so the last comparison can
        // tell a kept index from a reset or a changed one.
        w.image1->SetListIndex(3);
        QVERIFY_THROWS_EXCEPTION(platform::TJPEGImage::Error, w.image1->SetListIndex(5));
        QCOMPARE(w.image1->ListIndex(), 3);
    }
};

int main(int argc, char *argv[])
{
    // Run carries out the test slots of this object, and its result becomes the program's exit
    // code.
    PreviewTest tests;
    return windowtest::Run(tests, argc, argv);
}

#include "preview_test.moc"
