#pragma once

#include "platform/component.h"

#include <QImage>
#include <QWidget>
#include <string>
#include <string_view>

namespace platform {

class TJPEGImage;

// A view of one picture inside a one-pixel sunken frame, stretched over the whole inner area
// without smoothing, whatever its proportions. It is transparent: without a picture only the
// frame is drawn and whatever lies beneath shows through. Clicks on it are its own. A screen
// reader meets it as an image named by the picture shown.
class TPictureView : public QWidget, public TComponent {
    Q_OBJECT
    // The picture list shown, by its name in the layout.
    Q_PROPERTY(QString GraphicList READ GraphicList WRITE setGraphicList)

public:
    explicit TPictureView(QWidget *parent = nullptr);

    QString GraphicList() const { return listName; }
    void setGraphicList(const QString &name) { listName = name; }

    // The name of the picture shown, empty without one.
    QString PictureName() const { return pictureName; }

    QRect InnerRect() const { return rect().adjusted(1, 1, -1, -1); }

protected:
    std::string GraphicListName() const { return listName.toStdString(); }
    // The component of the same window with this name, or nullptr.
    TComponent *FindComponent(std::string_view name) const;

    // Shows a picture, or none. The picture is decoded first: one that cannot be decoded throws
    // TJPEGImage::Error and leaves the view as it was.
    void ShowPicture(const TJPEGImage *picture, std::string_view name = {});

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString listName;
    QString pictureName;
    const QImage *bitmap = nullptr; // the decoded picture shown, none without a picture
    QImage stretched;               // bitmap at the inner area's size in device pixels
};

} // namespace platform
