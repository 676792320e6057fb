/*
 * Turns a label into a link by opening its target on a left click; a failed open clears the target
 * and disables the label.
 */
#include "platform/lmdsimplelabel.h"

#include "platform/shell.h"

#include <QMouseEvent>

namespace platform {

TLMDSimpleLabel::TLMDSimpleLabel(QWidget *parent)
    : TLabel(parent)
{
}

QColor TLMDSimpleLabel::FontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TLMDSimpleLabel::setFontColor(const QColor &colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}

void TLMDSimpleLabel::mouseReleaseEvent(QMouseEvent *event)
{
    TLabel::mouseReleaseEvent(event);
    // Releasing outside the label cancels the click, since the pressed widget still receives the
    // release.
    if (event->button() != Qt::LeftButton || !rect().contains(event->pos()) || link.isEmpty())
        return;
    ShellOpen(link, this, [this] {
        link.clear();
        setEnabled(false);
    });
}

} // namespace platform
