/*
 * An uncompressed resource is handed out as a view of the bytes where they lie; anything else is
 * read through QFile. Resource keeps what it read in a map, since its result only points at the
 * bytes, while BuiltInBytes hands them to the caller.
 */
#include "platform/qt/resources.h"

#include "platform/qt/control.h"
#include "platform/resources.h"

#include <QFile>
#include <QResource>
#include <map>

namespace platform {

TBytes Resource(std::string_view name)
{
    const QString path = qt::ToQString(name);
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return {reinterpret_cast<const char *>(resource.data()),
                static_cast<std::size_t>(resource.size())};
    // Anything not held in place is read once and kept for the run, as built-in data would be.
    static std::map<QString, QByteArray> kept;
    auto found = kept.find(path);
    if (found == kept.end()) {
        QFile file(path);
        // A failed open leaves no entry in kept, so the next call tries again.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        found = kept.emplace(path, file.readAll()).first;
    }
    // Map entries stay put as others are added, so views handed out earlier remain valid.
    return {found->second.constData(), static_cast<std::size_t>(found->second.size())};
}

namespace qt {

std::optional<QByteArray> BuiltInBytes(const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    const QResource resource(name);
    // The array does not own these bytes; changing it makes a copy first.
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
