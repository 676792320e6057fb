#pragma once

#include <QFont>

namespace platform::qt {

// The layout names the fonts it was designed with. Where such a font is missing, this gives the
// nearest one we ship with, narrowed so that captions keep the widths the layout was drawn for.
QFont DesignFont(const QFont &designed);

} // namespace platform::qt
