#include "converter/controls/Design.h"

void InstallFonts()
{
    // The designed face is not installed here; the Song-style face of the system stands in.
    QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN"));
}

QFont DesignFont()
{
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(12);
    return font;
}
