/*
 * Turns a picture into a button icon with its background colour keyed out; setGlyphFile loads the
 * picture and setGlyph masks it.
 */
#include "platform/bitbtn.h"

#include "platform/builtin.h"
#include "platform/glyphkey.h"

#include <QBitmap>
#include <QIcon>
#include <QImage>

namespace platform {

TBitBtn::TBitBtn(QWidget *parent)
    : TButton(parent)
{
}

void TBitBtn::setGlyph(const QPixmap &picture)
{
    glyph = picture;
    if (picture.isNull()) {
        setIcon(QIcon());
        return;
    }
    // In 32 bits with an opaque alpha, the toolkit's own mask keys out the same pixels.
    const QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
    // Rows of a 32-bit image have no padding, so the pixels can be read as one run of width times
    // height values.
    const QRgb background = GlyphKeyColour(
        reinterpret_cast<const std::uint32_t *>(image.constBits()), image.width(), image.height());
    // The mask goes on a copy, so glyph keeps the picture as it was given.
    QPixmap shown = picture;
    shown.setMask(QBitmap::fromImage(image.createMaskFromColor(background, Qt::MaskInColor)));
    setIcon(QIcon(shown));
    setIconSize(picture.size());
}

void TBitBtn::setGlyphFile(const QString &file)
{
    glyphFile = file;
    setGlyph(QPixmap::fromImage(BuiltInImage(file)));
}

} // namespace platform
