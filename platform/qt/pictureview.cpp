#include "platform/qt/pictureview.h"

#include "platform/jpegimage.h"
#include "platform/qt/form.h"
#include "platform/stretch.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace platform {

TPictureView::TPictureView(TForm &owner)
    : TControl(owner, std::make_unique<qt::PictureView>(*this, qt::WindowOf(owner)))
{
}

std::string TPictureView::PictureName() const
{
    return qt::ToString(qt::PeerOf<qt::PictureView>(*this).PictureName());
}

void TPictureView::ShowPicture(const TJPEGImage *picture, std::string_view name)
{
    qt::PeerOf<qt::PictureView>(*this).Show(picture ? &picture->Bitmap() : nullptr,
                                            picture ? qt::ToQString(name) : QString());
}

namespace qt {

namespace {

// In 32 bits a row of a QImage is never padded, as the stretch wants it.
QImage Stretched(const TBitmap &from, QSize size)
{
    QImage to(size, QImage::Format_RGB32);
    StretchNearest(from.Pixels.data(), from.Width, from.Height,
                   reinterpret_cast<std::uint32_t *>(to.bits()), size.width(), size.height());
    return to;
}

// An image for a screen reader, named by the picture shown; without one, by the label that
// names the view (its buddy), which shows through.
class PictureInterface : public QAccessibleWidget {
public:
    explicit PictureInterface(PictureView *view)
        : QAccessibleWidget(view, QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            if (QString name = static_cast<PictureView *>(widget())->PictureName(); !name.isEmpty())
                return name;
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *Interface(const QString &, QObject *object)
{
    if (auto *view = qobject_cast<PictureView *>(object))
        return new PictureInterface(view);
    return nullptr;
}

} // namespace

PictureView::PictureView(TPictureView &, QWidget &parent)
    : QWidget(&parent)
{
    static const bool installed = (QAccessible::installFactory(Interface), true);
    (void)installed;
}

void PictureView::Show(const TBitmap *picture, const QString &name)
{
    bitmap = picture;
    stretched = QImage();
    update();
    if (name != pictureName) {
        pictureName = name;
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void PictureView::paintEvent(QPaintEvent *)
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

void PictureView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}
void PictureView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

} // namespace qt
} // namespace platform
