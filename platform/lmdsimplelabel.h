#pragma once

#include "platform/label.h"

#include <QColor>

namespace platform {

// A caption in its own font and colour that can carry a link. A click on it asks the desktop to
// open the link; when the desktop cannot, the link is turned off for the rest of the run and the
// label disabled, keeping its look, so that later clicks fall through to the window.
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

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString link;
};

} // namespace platform
