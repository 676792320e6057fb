#include "platform/lmdsimplelabel.h"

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

} // namespace platform
