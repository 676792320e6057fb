#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace platform {

// The bytes of a built-in file, read where the executable holds them when it holds them as they
// are (no copy), else read from the resource or file of that name; nothing when it cannot be
// opened. Only the entry asked for is touched, so media can be looked up when first needed.
std::optional<QByteArray> BuiltInBytes(const QString &name);

// A BMP of the kinds the build makes (uncompressed, a 4- or 8-bit palette, or 32 bits with
// alpha), decoded without the toolkit's image reader; null for any other kind and for a broken
// file.
QImage DecodeBmp(const QByteArray &bytes);

// A built-in picture in a format the toolkit reads itself (PNG, BMP), known by its name's
// suffix; a null image when it cannot be read.
QImage BuiltInImage(const QString &name);

} // namespace platform
