#include "media/lmdlimage.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace media {

TLMDLImage::TLMDLImage(QWidget *parent)
    : QWidget(parent)
{
}

void TLMDLImage::setListIndex(int index)
{
    if (index < 0 || index == listIndex)
        return;
    listIndex = index;
    update();
}

void TLMDLImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    qDrawShadeRect(&painter, rect(), palette(), /*sunken=*/true, /*lineWidth=*/1,
                   /*midLineWidth=*/0);
}

} // namespace media

namespace media {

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
