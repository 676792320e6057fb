#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform::qt {

// The bytes of a built-in file, read where the executable holds them when it holds them as they
// are (no copy), else read from the resource or file of that name; nothing when it cannot be
// opened. Only the entry asked for is touched, so media can be looked up when first needed.
std::optional<QByteArray> BuiltInBytes(const QString &name);

} // namespace platform::qt
