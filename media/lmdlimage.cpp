#include "media/lmdlimage.h"

#include "media/lmdgraphiclist.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace media {

namespace {

// Plain nearest-neighbour stretching, whatever the picture's own proportions: each target pixel
// takes the source pixel under its centre, with no smoothing.
QImage StretchNearest(const QImage &source, QSize size)
{
    const QImage from = source.convertToFormat(QImage::Format_RGB32);
    QImage to(size, QImage::Format_RGB32);
    const qint64 sw = from.width(), sh = from.height(), dw = size.width(), dh = size.height();
    for (qint64 y = 0; y < dh; ++y) {
        const auto *in =
            reinterpret_cast<const QRgb *>(from.constScanLine(int((2 * y + 1) * sh / (2 * dh))));
        auto *out = reinterpret_cast<QRgb *>(to.scanLine(int(y)));
        for (qint64 x = 0; x < dw; ++x)
            out[x] = in[(2 * x + 1) * sw / (2 * dw)];
    }
    return to;
}

class PreviewInterface : public QAccessibleWidget {
public:
    explicit PreviewInterface(TLMDLImage *preview)
        : QAccessibleWidget(preview, QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            if (QString caption = static_cast<TLMDLImage *>(widget())->Caption();
                !caption.isEmpty())
                return caption;
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *Interface(const QString &, QObject *object)
{
    if (auto *preview = qobject_cast<TLMDLImage *>(object))
        return new PreviewInterface(preview);
    return nullptr;
}

} // namespace

TLMDLImage::TLMDLImage(QWidget *parent)
    : QWidget(parent)
{
    static const bool installed = (QAccessible::installFactory(Interface), true);
    (void)installed;
}

QString TLMDLImage::Caption() const
{
    return bitmap && list ? list->Caption(listIndex) : QString();
}

void TLMDLImage::Loaded()
{
    if (auto *named = window()->findChild<TLMDGraphicList *>(listName))
        setPictures(named);
}

void TLMDLImage::setPictures(TLMDGraphicList *pictures)
{
    list = pictures;
    bitmap = Bitmap(listIndex);
    stretched = QImage();
    update();
}

const QImage *TLMDLImage::Bitmap(int index) const
{
    const platform::TJPEGImage *picture = list ? list->Picture(index) : nullptr;
    return picture ? &picture->Bitmap() : nullptr;
}

void TLMDLImage::setListIndex(int index)
{
    if (index < 0 || index == listIndex)
        return;
    // Decode first: a picture that cannot be shown leaves the preview as it was.
    const QImage *next = Bitmap(index);
    const QString before = Caption();
    listIndex = index;
    bitmap = next;
    stretched = QImage();
    update();
    if (Caption() != before) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
}

void TLMDLImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // One sunken line: shadow above and left, light below and right.
    qDrawShadePanel(&painter, rect(), palette(), /*sunken=*/true, /*lineWidth=*/1);
    if (!bitmap)
        return;
    // Drawn in device pixels, so that at any scale each pixel takes one source pixel and none is
    // resampled again on the way to the screen.
    const qreal ratio = devicePixelRatioF();
    const QRect device =
        QRectF(QRectF(InnerRect()).topLeft() * ratio, QSizeF(InnerRect().size()) * ratio).toRect();
    if (stretched.size() != device.size())
        stretched = StretchNearest(*bitmap, device.size());
    painter.scale(1 / ratio, 1 / ratio);
    painter.drawImage(device.topLeft(), stretched);
}

// Clicks on the preview are its own, not the window's.
void TLMDLImage::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}
void TLMDLImage::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

} // namespace media
