#pragma once

#include <QWidget>

namespace media {

// The window's list of pictures, entry 0 empty. It is part of the layout but never shown.
class TLMDGraphicList : public QWidget {
    Q_OBJECT

public:
    explicit TLMDGraphicList(QWidget *parent = nullptr);
};

} // namespace media
