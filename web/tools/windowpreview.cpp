// Writes the window's preview as the window draws it, for each picture entry: the inner area in
// device pixels at the scale QT_SCALE_FACTOR sets, as "OUTDIR/<entry>.rgb" (width and height as
// two 32-bit numbers in the machine's order, then RGB rows).
#include "main/form1.h"
#include "media/lmdgraphiclist.h"
#include "media/lmdlimage.h"
#include "platform/application.h"
#include "platform/qt/form.h"
#include "platform/qt/pictureview.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::TApplication Application(argc, argv);
    Application.Initialize();
    if (argc != 2) {
        std::fprintf(stderr, "usage: windowpreview OUTDIR\n");
        return 2;
    }
    TForm1 w;
    w.Show();
    QWidget &window = platform::qt::WindowOf(w);
    const auto &view = platform::qt::PeerOf<platform::qt::PictureView>(*w.image1);
    const qreal scale = window.devicePixelRatioF();
    const QRect innerArea = view.InnerRect().translated(view.geometry().topLeft());
    const QRect inner =
        QRectF(QPointF(innerArea.topLeft()) * scale, QSizeF(innerArea.size()) * scale).toRect();
    for (int entry = 1; entry < w.gl1->Count(); ++entry) {
        w.image1->SetListIndex(entry);
        QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB888);
        shot.setDevicePixelRatio(1);
        const QImage area = shot.copy(inner);
        QFile out(QStringLiteral("%1/%2.rgb").arg(QString::fromLocal8Bit(argv[1])).arg(entry));
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        const quint32 size[2] = {quint32(area.width()), quint32(area.height())};
        out.write(reinterpret_cast<const char *>(size), sizeof size);
        for (int y = 0; y < area.height(); ++y)
            out.write(reinterpret_cast<const char *>(area.constScanLine(y)), area.width() * 3);
    }
    return 0;
}
