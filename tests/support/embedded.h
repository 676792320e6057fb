#pragma once

#include <QFile>
#include <cstdint>
#include <string>
#include <vector>

// The bytes of a file built into the program, read the way the program reads it; empty when
// there is no such resource.
inline std::vector<std::uint8_t> Embedded(const std::string &path)
{
    QFile file(QString::fromStdString(":/" + path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}
