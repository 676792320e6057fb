#include "platform/designfont.h"

#include <QFontDatabase>
#include <QWidget>

namespace platform {

namespace {

constexpr auto DesignedFamily = "MS Sans Serif";
constexpr auto Substitute = "Liberation Sans";
// Liberation Sans is some 4 % wider than the bitmap font at 8 points: at 96 % every caption
// fits its designed box ("Program by K.Morvaan" 108 px in 109, "Code for SMS:" 69 in 69).
constexpr int SubstituteStretch = 96;

} // namespace

QFont DesignFont(const QFont &designed)
{
    if (designed.family() != QLatin1String(DesignedFamily) ||
        QFontDatabase::hasFamily(QLatin1String(DesignedFamily)))
        return designed;
    QFont font = designed;
    font.setFamilies({QLatin1String(Substitute)});
    font.setStretch(SubstituteStretch);
    return font;
}

void ApplyDesignFonts(QWidget *top)
{
    top->setFont(DesignFont(top->font()));
    for (QWidget *child : top->findChildren<QWidget *>()) {
        if (child->testAttribute(Qt::WA_SetFont))
            child->setFont(DesignFont(child->font()));
    }
}

} // namespace platform
