/*
 * A link label that is its own widget: a left click released inside it opens the link, and the
 * callback given to the shell clears the link and disables the label.
 */
#include "platform/lmdsimplelabel.h"

#include "platform/accessible.h"
#include "platform/shell.h"

#include <QMouseEvent>

namespace platform {

TLMDSimpleLabel::TLMDSimpleLabel(QWidget *parent)
    : TLabel(parent)
{
    InstallAccessibleInterfaces();
}

QColor TLMDSimpleLabel::FontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TLMDSimpleLabel::setFontColor(const QColor &colour)
{
    // The palette is the colour's only store; changing a copy keeps its other roles.
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}

void TLMDSimpleLabel::mousePressEvent(QMouseEvent *event)
{
    if (!enabled) {
        // Ignoring the event lets Qt offer it to the parent widget.
        event->ignore();
        return;
    }
    TLabel::mousePressEvent(event);
}

void TLMDSimpleLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!enabled) {
        event->ignore();
        return;
    }
    TLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        Open();
}

void TLMDSimpleLabel::Open()
{
    if (!enabled || link.isEmpty())
        return;
    ShellOpen(link, this, [this] {
        link.clear();
        SetEnabled(false);
    });
}

} // namespace platform
