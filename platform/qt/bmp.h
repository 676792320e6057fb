#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform::qt {

// A BMP of the kinds the build makes (uncompressed, a 4- or 8-bit palette, or 32 bits with
// alpha), decoded without the toolkit's image reader; null for any other kind and for a broken
// file.
QImage DecodeBmp(const QByteArray &bytes);

// A built-in picture in a format the toolkit reads itself (PNG, BMP), known by its name's
// suffix; a null image when it cannot be read.
QImage BuiltInImage(const QString &name);

} // namespace platform::qt
