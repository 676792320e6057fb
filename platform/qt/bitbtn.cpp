/*
 * Shows a button glyph with its background made transparent, taking the bottom-left pixel's colour
 * as the background.
 */
#include "platform/bitbtn.h"

#include "platform/builtin.h"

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
    // A null picture has no pixel to sample, so it just removes the icon.
    if (picture.isNull()) {
        setIcon(QIcon());
        return;
    }
    const QImage image = picture.toImage();
    const QRgb background = image.pixel(0, image.height() - 1);
    // The mask goes on a copy, so the stored glyph stays as given.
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
