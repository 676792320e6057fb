/*
 * Returns a resource or file as bytes, without a copy when the resource is stored uncompressed.
 */
#include "media/builtin.h"

#include <QFile>
#include <QResource>

namespace media {

std::optional<QByteArray> BuiltInBytes(const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    const QResource resource(name);
    // The result only points into the resource, which must stay registered while the bytes are in
    // use.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                       resource.size());
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace media
