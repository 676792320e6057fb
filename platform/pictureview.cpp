#include "platform/pictureview.h"

#include "platform/jpegimage.h"
#include "platform/stretch.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace platform {

namespace {

// In 32 bits a row of a QImage is never padded, as the stretch wants it.
QImage Stretched(const QImage &source, QSize size)
{
    const QImage from = source.convertToFormat(QImage::Format_RGB32);
    QImage to(size, QImage::Format_RGB32);
    StretchNearest(reinterpret_cast<const std::uint32_t *>(from.constBits()), from.width(),
                   from.height(), reinterpret_cast<std::uint32_t *>(to.bits()), size.width(),
                   size.height());
    return to;
}

// An image for a screen reader, named by the picture shown; without one, by the label that
// names the view (its buddy), which shows through.
class PictureInterface : public QAccessibleWidget {
public:
    explicit PictureInterface(TPictureView *view)
        : QAccessibleWidget(view, QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            if (QString name = static_cast<TPictureView *>(widget())->PictureName();
                !name.isEmpty())
                return name;
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *Interface(const QString &, QObject *object)
{
    if (auto *view = qobject_cast<TPictureView *>(object))
        return new PictureInterface(view);
    return nullptr;
}

} // namespace

TPictureView::TPictureView(QWidget *parent)
    : QWidget(parent)
{
    static const bool installed = (QAccessible::installFactory(Interface), true);
    (void)installed;
}

TComponent *TPictureView::FindComponent(std::string_view name) const
{
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    return dynamic_cast<TComponent *>(window()->findChild<QObject *>(wanted));
}

void TPictureView::ShowPicture(const TJPEGImage *picture, std::string_view name)
{
    bitmap = picture ? &picture->Bitmap() : nullptr;
    stretched = QImage();
    update();
    QString named =
        picture ? QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) : QString();
    if (named != pictureName) {
        pictureName = named;
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TPictureView::paintEvent(QPaintEvent *)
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
        stretched = Stretched(*bitmap, device.size());
    painter.scale(1 / ratio, 1 / ratio);
    painter.drawImage(device.topLeft(), stretched);
}

void TPictureView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}
void TPictureView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

} // namespace platform
