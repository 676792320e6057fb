#pragma once

// What every part of the Qt backend shares: the peer behind a control, and the conversions
// between the component API's types and Qt's.

#include "platform/control.h"

#include <QFont>
#include <QString>
#include <QWidget>

namespace platform {

// The widget behind a control. Each kind of control has a peer class of its own, a Qt widget
// made as a child of the form's window, that carries the behaviour of its kind and raises the
// control's events.
class TControl::Peer {
public:
    virtual ~Peer() = default;
    virtual QWidget &Widget() = 0;
    // Called once the whole layout has been read.
    virtual void Loaded() {}
    virtual void SetEnabled(bool enabled) { Widget().setEnabled(enabled); }
    virtual bool Enabled() { return Widget().isEnabled(); }
};

namespace qt {

inline QWidget &WidgetOf(const TControl &control)
{
    return control.Native().Widget();
}

// The peer of a control, as its backend class.
template <class Peer, class Control> Peer &PeerOf(const Control &control)
{
    return static_cast<Peer &>(control.Native());
}

inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToString(const QString &text)
{
    return text.toStdString();
}

// The layout's font as Qt's, with the design font's substitute where it is missing.
QFont ToQFont(const TFontSpec &font);

} // namespace qt
} // namespace platform
