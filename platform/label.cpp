/*
 * Sets up a plain-text label that keeps mouse events to itself.
 */
#include "platform/label.h"

#include <QMouseEvent>

namespace platform {

TLabel::TLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::mousePressEvent(QMouseEvent *event)
{
    // An ignored mouse event would go on to the parent widget.
    event->accept();
}
void TLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

} // namespace platform
