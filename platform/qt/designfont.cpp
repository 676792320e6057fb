#include "platform/qt/designfont.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform::qt {

namespace {

constexpr auto DesignedFamily = "MS Sans Serif";
constexpr auto Substitute = "Liberation Sans";
// Liberation Sans is some 4 % wider than the bitmap font at 8 points: at 96 % every caption
// fits its designed box ("Program by K.Morvaan" 108 px in 109, "Code for SMS:" 69 in 69).
constexpr int SubstituteStretch = 96;

} // namespace

QFont DesignFont(const QFont &designed)
{
    if (designed.family() != QLatin1String(DesignedFamily))
        return designed;
    // Looked for among the installed families by name: hasFamily would first ask fontconfig
    // for its aliases of the name, a search through its whole configuration. Asked once: the
    // list is built afresh on each call, from every family on the system.
    static const bool installed =
        QFontDatabase::families().contains(QLatin1String(DesignedFamily), Qt::CaseInsensitive);
    if (installed)
        return designed;
    QFont font = designed;
    font.setFamilies({QLatin1String(Substitute)});
    font.setStretch(SubstituteStretch);
    return font;
}

} // namespace platform::qt
