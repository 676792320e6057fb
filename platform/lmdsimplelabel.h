#pragma once

#include "platform/label.h"

#include <QColor>

namespace platform {

// A caption in its own font and colour, sized to its text, that can carry a link.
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

private:
    QString link;
};

} // namespace platform
