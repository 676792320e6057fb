#include "platform/qt/resources.h"

#include "platform/resources.h"

#include <QFile>
#include <QResource>

namespace platform {

TBytes Resource(std::string_view name)
{
    const QResource resource(qt::ToQString(name));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return {reinterpret_cast<const char *>(resource.data()),
            static_cast<std::size_t>(resource.size())};
}

namespace qt {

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

} // namespace qt
} // namespace platform
