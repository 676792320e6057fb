#pragma once

#include "platform/label.h"

#include <QColor>

namespace platform {

// A caption in its own font and colour that can carry a link. A click on it asks the desktop to
// open the link; when the desktop cannot, the link is turned off for the rest of the run and the
// label disabled, so that later clicks fall through to the window. Disabled, it keeps its look
// and its pointer: a disabled Qt widget would show the arrow, so the label keeps its own state.
class TLMDSimpleLabel : public TLabel {
    Q_OBJECT
    Q_PROPERTY(QColor FontColor READ FontColor WRITE setFontColor)
    Q_PROPERTY(QString Link READ Link WRITE setLink)

public:
    explicit TLMDSimpleLabel(QWidget *parent = nullptr);

    QColor FontColor() const;
    void setFontColor(const QColor &colour);
    QString Link() const { return link; }
    void setLink(const QString &target) { link = target; }

    // Whether the label takes its clicks; without, they go to the window beneath.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool on) { enabled = on; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString link;
    bool enabled = true;
};

} // namespace platform
