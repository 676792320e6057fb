#include "platform/builtin.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>

namespace platform {

std::optional<QByteArray> BuiltInBytes(const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    const QResource resource(name);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                       resource.size());
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QImage BuiltInImage(const QString &name)
{
    // Told the format, and told not to guess: a reader left to guess loads every image format
    // plug-in on the system to ask each one first, even for a format it reads itself.
    QImageReader reader(name, QFileInfo(name).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace platform
