#pragma once
// Fonts by the design's names; the installed Liberation and DejaVu families
// stand in for them (see InstallFontSubstitutes).

#include <QFont>

namespace zemrik {

QFont DesignFont(const char* family, int size, bool bold, bool pixels);
inline QFont ArialPt(int pt, bool bold = false) { return DesignFont("Arial", pt, bold, false); }
inline QFont ArialPx(int px, bool bold = false) { return DesignFont("Arial", px, bold, true); }
inline QFont VerdanaPx(int px, bool bold = false) { return DesignFont("Verdana", px, bold, true); }
void InstallFontSubstitutes();

}  // namespace zemrik
