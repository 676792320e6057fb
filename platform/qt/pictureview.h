#pragma once

#include "platform/jpegimage.h"
#include "platform/pictureview.h"
#include "platform/qt/control.h"

#include <QImage>
#include <QWidget>

namespace platform::qt {

// The preview's widget: draws the frame and the stretched picture in device pixels, so that at
// any scale each pixel takes one source pixel and none is resampled again on the way to the
// screen.
class PictureView : public QWidget, public TControl::Peer {
    Q_OBJECT

public:
    PictureView(TPictureView &api, QWidget &parent);
    QWidget &Widget() override { return *this; }

    void Show(const TBitmap *picture, const QString &name);
    QString PictureName() const { return pictureName; }
    QRect InnerRect() const { return rect().adjusted(1, 1, -1, -1); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString pictureName;
    const TBitmap *bitmap = nullptr; // the decoded picture shown, none without a picture
    QImage stretched;                // bitmap at the inner area's size in device pixels
};

} // namespace platform::qt
