#pragma once

#include "platform/button.h"

#include <QPixmap>

namespace platform {

// A button showing a picture (its glyph). The colour of the glyph's bottom-left pixel is the
// glyph's background and is drawn transparent, so the button face shows through.
class TBitBtn : public TButton {
    Q_OBJECT
    Q_PROPERTY(QPixmap Glyph READ Glyph WRITE setGlyph)
    // The glyph by its file name, as the layout gives it.
    Q_PROPERTY(QString GlyphFile READ GlyphFile WRITE setGlyphFile)

public:
    explicit TBitBtn(QWidget *parent = nullptr);

    QPixmap Glyph() const { return glyph; }
    void setGlyph(const QPixmap &picture);
    QString GlyphFile() const { return glyphFile; }
    void setGlyphFile(const QString &file);

private:
    QPixmap glyph;
    QString glyphFile;
};

} // namespace platform
