#pragma once

#include <QWidget>

namespace media {

// The window's list of sound clips. It is part of the layout but never shown.
class TLMDWaveList : public QWidget {
    Q_OBJECT

public:
    explicit TLMDWaveList(QWidget *parent = nullptr);
};

} // namespace media
