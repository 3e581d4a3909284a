#pragma once
// The look that the converter's windows share: the Song face at a 12-pixel character height.
#include <QFont>

// Maps the designed face to the Song-style face installed here (once is enough; repeating is harmless).
void InstallFonts();

QFont DesignFont();
