/*
 * Forwards control calls to the widget of the peer each control owns, converting text and fonts to
 * Qt's types. Visibility and enabling are not stored here but read back, the latter through the
 * peer so that a kind of control can override it.
 */
#include "platform/qt/control.h"

#include "platform/qt/designfont.h"

namespace platform {

TControl::TControl(TForm &owner, std::unique_ptr<Peer> peer)
    : TComponent(owner)
    , peer(std::move(peer))
{
}

TControl::~TControl() = default;

void TControl::SetName(std::string_view name)
{
    TComponent::SetName(name);
    // The window looks up the control to focus first by this object name.
    peer->Widget().setObjectName(qt::ToQString(name));
}

void TControl::Loaded()
{
    peer->Loaded();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    peer->Widget().setGeometry(left, top, width, height);
}

void TControl::SetVisible(bool visible)
{
    peer->Widget().setVisible(visible);
}

bool TControl::Visible() const
{
    // Unlike isVisible, this already counts a control as visible before its window is shown,
    // unless it was itself hidden.
    return !peer->Widget().isHidden();
}

void TControl::SetEnabled(bool enabled)
{
    peer->SetEnabled(enabled);
}

bool TControl::Enabled() const
{
    return peer->Enabled();
}

void TControl::SetFont(const TFontSpec &font)
{
    // The resulting FontChange event lets the window's filter swap in the substitute for a missing
    // design font.
    peer->Widget().setFont(qt::ToQFont(font));
}

void TControl::SetCursor(TCursor cursor)
{
    if (cursor == crHandPoint)
        peer->Widget().setCursor(Qt::PointingHandCursor);
    else
        peer->Widget().unsetCursor();
}

void TControl::SetHint(std::string_view hint)
{
    peer->Widget().setToolTip(qt::ToQString(hint));
}

void TControl::SetAccessibleName(std::string_view name)
{
    peer->Widget().setAccessibleName(qt::ToQString(name));
}

void TControl::SetAccessibleDescription(std::string_view description)
{
    peer->Widget().setAccessibleDescription(qt::ToQString(description));
}

namespace qt {

QFont ToQFont(const TFontSpec &spec)
{
    QFont font;
    font.setFamilies({ToQString(spec.Name)});
    font.setPointSize(spec.PointSize);
    // Left unset, underlining is inherited from the parent widget's font.
    if (spec.Underline)
        font.setUnderline(true);
    return font;
}

} // namespace qt
} // namespace platform
