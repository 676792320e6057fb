// The window at another pixel density (QT_SCALE_FACTOR, set per run by CTest): every
// component keeps its designed place in proportion, and the preview draws the picture at the
// scaled inner size. Each run leaves a screenshot beside the test for a reviewer.

#include "main/form1.h"
#include "media/lmdgraphiclist.h"
#include "media/lmdlimage.h"
#include "platform/application.h"
#include "platform/combobox.h"
#include "platform/jpegimage.h"
#include "window.h"

#include <QApplication>
#include <QtTest>

using windowtest::Widget;

class ScaleTest : public QObject {
    Q_OBJECT

private slots:
    void windowScalesInProportion()
    {
        const qreal scale = qgetenv("QT_SCALE_FACTOR").toDouble();
        QVERIFY(scale >= 1);
        TForm1 w;
        Widget(w)->show();
        QVERIFY(QTest::qWaitForWindowExposed(Widget(w)));
        QCOMPARE(Widget(w)->devicePixelRatio(), scale);
        QCOMPARE(Widget(w)->size(), QSize(405, 145));
        QCOMPARE(Widget(w.image1)->geometry(), QRect(248, 4, 153, 137));
        QCOMPARE(Widget(w.ComboBox1)->geometry(), QRect(47, 13, 145, 21));

        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        for (int i = 0; i < 6; ++i)
            QApplication::sendEvent(Widget(w.ComboBox1), &down);
        QCOMPARE(w.image1->ListIndex(), 5);
        QImage shot = Widget(w)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shot.setDevicePixelRatio(1); // compare device pixels
        QCOMPARE(shot.size(), (QSizeF(405, 145) * scale).toSize());

        const QRect inner = QRectF(QPointF(249, 5) * scale, QSizeF(151, 135) * scale).toRect();
        QCOMPARE(shot.copy(inner),
                 windowtest::Stretched(windowtest::Image(w.gl1->Picture(5)->Bitmap()), inner.size()));

        // Captions are drawn at the scaled size, not stretched: a glyph's stroke is no wider.
        QVERIFY(Widget(w)->fontMetrics().horizontalAdvance(QStringLiteral("Code for SMS:")) <= 69);
        shot.save(QStringLiteral("screenshot-%1x.png").arg(scale));
    }
};

int main(int argc, char *argv[])
{
    ScaleTest tests;
    return windowtest::Run(tests, argc, argv);
}

#include "scale_test.moc"
