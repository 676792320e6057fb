#pragma once

#include "platform/component.h"

#include <QImage>
#include <QWidget>

namespace media {

class TLMDGraphicList;

// The preview: a one-pixel sunken frame around an inner area that shows one entry of a picture
// list, stretched over the whole area without smoothing. It is transparent, so where the entry
// holds no picture whatever lies beneath (the "No picture selected" caption) shows through.
// A screen reader meets it as an image named by the picture shown; without one, by the label
// that names it (its buddy), which shows through.
class TLMDLImage : public QWidget, public platform::TComponent {
    Q_OBJECT
    // The picture list shown, by its object name in the layout.
    Q_PROPERTY(QString GraphicList READ GraphicList WRITE setGraphicList)
    Q_PROPERTY(int ListIndex READ ListIndex WRITE setListIndex)

public:
    explicit TLMDLImage(QWidget *parent = nullptr);

    QString GraphicList() const { return listName; }
    void setGraphicList(const QString &name) { listName = name; }
    TLMDGraphicList *Pictures() const { return list; }
    void setPictures(TLMDGraphicList *pictures);

    int ListIndex() const { return listIndex; }
    // Shows another entry. A negative index, or the one already shown, is ignored. Throws
    // platform::TJPEGImage::Error when the entry's picture cannot be decoded, and then keeps
    // showing what it showed.
    void setListIndex(int index);

    // The name of the picture shown; empty when the entry shown holds none.
    QString Caption() const;

    QRect InnerRect() const { return rect().adjusted(1, 1, -1, -1); }

    void Loaded() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const QImage *Bitmap(int index) const;

    QString listName;
    TLMDGraphicList *list = nullptr;
    int listIndex = 0;
    const QImage *bitmap = nullptr; // the decoded picture shown, none for an empty entry
    QImage stretched;               // bitmap at the inner area's size in device pixels
};

} // namespace media
