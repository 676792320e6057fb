#pragma once

#include <QWidget>

namespace media {

// The preview: a one-pixel sunken frame around an inner area that shows one entry of the
// picture list. It is transparent, so where the entry holds no picture whatever lies beneath
// (the "No picture selected" caption) shows through the frame.
class TLMDLImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int ListIndex READ ListIndex WRITE setListIndex)

public:
    explicit TLMDLImage(QWidget *parent = nullptr);

    int ListIndex() const { return listIndex; }
    // A negative index, or the one already shown, is ignored.
    void setListIndex(int index);

    QRect InnerRect() const { return rect().adjusted(1, 1, -1, -1); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int listIndex = 0;
};

} // namespace media
