#include "platform/label.h"

#include <QMouseEvent>

namespace platform {

TLabel::TLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

std::string TLabel::Caption() const
{
    return text().toStdString();
}

void TLabel::SetCaption(std::string_view caption)
{
    setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void TLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}
void TLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

} // namespace platform
