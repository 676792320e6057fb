#pragma once

#include "platform/label.h"
#include "platform/lmdsimplelabel.h"
#include "platform/qt/control.h"

#include <QLabel>

namespace platform::qt {

// A caption from the top-left of its box that takes the clicks landing on it while it is
// visible and enabled, unlike a plain QLabel, so they do not count as clicks on the window.
class Label : public QLabel, public TControl::Peer {
    Q_OBJECT

public:
    Label(TLabel &api, QWidget &parent);
    QWidget &Widget() override { return *this; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// A link label. Disabled, it keeps its look and its pointer: a disabled Qt widget would show
// the arrow, so the label keeps its own state and lets the clicks through to the window.
class SimpleLabel : public Label {
    Q_OBJECT

public:
    SimpleLabel(TLMDSimpleLabel &api, QWidget &parent);

    void SetEnabled(bool on) override { enabled = on; }
    bool Enabled() override { return enabled; }
    TLMDSimpleLabel &Api() const { return api; }

    QString link;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TLMDSimpleLabel &api;
    bool enabled = true;
};

} // namespace platform::qt
