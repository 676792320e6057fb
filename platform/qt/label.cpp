/*
 * Implements the plain and the link label as thin fronts over Qt widgets: the API classes keep no
 * copy of caption, colour or link but read and write them on their peer. A left click released on
 * an enabled link label goes from the widget to the API's Open, which passes the link to the shell
 * along with a callback that retires the link.
 */
#include "platform/qt/label.h"

#include "platform/qt/accessible.h"
#include "platform/qt/form.h"
#include "platform/qt/shell.h"

#include <QMouseEvent>

namespace platform {

TLabel::TLabel(TForm &owner)
    : TControl(owner, std::make_unique<qt::Label>(*this, qt::WindowOf(owner)))
{
}

TLabel::TLabel(TForm &owner, std::unique_ptr<Peer> peer)
    : TControl(owner, std::move(peer))
{
}

std::string TLabel::Caption() const
{
    return qt::ToString(qt::PeerOf<qt::Label>(*this).text());
}

void TLabel::SetCaption(std::string_view caption)
{
    qt::PeerOf<qt::Label>(*this).setText(qt::ToQString(caption));
}

void TLabel::SetFocusControl(TControl *control)
{
    // Null removes the buddy, so the label no longer names or leads to a control.
    qt::PeerOf<qt::Label>(*this).setBuddy(control ? &control->Native().Widget() : nullptr);
}

TLMDSimpleLabel::TLMDSimpleLabel(TForm &owner)
    : TLabel(owner, std::make_unique<qt::SimpleLabel>(*this, qt::WindowOf(owner)))
{
}

void TLMDSimpleLabel::SetFontColor(TColor colour)
{
    QLabel &label = qt::PeerOf<qt::SimpleLabel>(*this);
    QPalette colours = label.palette();
    colours.setColor(QPalette::WindowText, QColor(colour.Red, colour.Green, colour.Blue));
    label.setPalette(colours);
}

std::string TLMDSimpleLabel::Link() const
{
    return qt::ToString(qt::PeerOf<qt::SimpleLabel>(*this).link);
}

void TLMDSimpleLabel::SetLink(std::string_view target)
{
    qt::PeerOf<qt::SimpleLabel>(*this).link = qt::ToQString(target);
}

void TLMDSimpleLabel::Open()
{
    qt::SimpleLabel &label = qt::PeerOf<qt::SimpleLabel>(*this);
    if (!label.Enabled() || label.link.isEmpty())
        return;
    // Once this callback has run, the check above stops further calls until a link is set and the
    // label enabled again.
    qt::ShellOpen(label.link, &label, [&label] {
        label.link.clear();
        label.SetEnabled(false);
    });
}

namespace qt {

Label::Label(TLabel &, QWidget &parent)
    : QLabel(&parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    // An accepted mouse event is not passed on to the parent widget.
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

SimpleLabel::SimpleLabel(TLMDSimpleLabel &api, QWidget &parent)
    : Label(api, parent)
    , api(api)
{
    InstallAccessibleInterfaces();
}

void SimpleLabel::mousePressEvent(QMouseEvent *event)
{
    if (!enabled) {
        event->ignore();
        return;
    }
    Label::mousePressEvent(event);
}

void SimpleLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!enabled) {
        event->ignore();
        return;
    }
    Label::mouseReleaseEvent(event);
    // Qt sends the release to the widget that took the press, even with the pointer elsewhere, so
    // dragging off the label cancels the click. In a label 80 pixels wide, x = 79 still counts and
    // x = 80 does not.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        api.Open();
}

} // namespace qt
} // namespace platform
