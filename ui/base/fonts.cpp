/*
 * Makes fonts by the design's family names and registers the free families that Qt tries in their
 * place when a named family is missing.
 */
#include "ui/base/fonts.h"

#include <QString>
#include <QStringList>

namespace zemrik {

QFont DesignFont(const char* family, int size, bool bold, bool pixels) {
  QFont font(QString::fromLatin1(family));
  // With pixels set, size is taken in device pixels; otherwise it is taken in points.
  if (pixels) {
    font.setPixelSize(size);
  } else {
    font.setPointSize(size);
  }
  font.setBold(bold);
  return font;
}

void InstallFontSubstitutes() {
  // Metric-compatible free families first, so texts fit the designed boxes.
  QFont::insertSubstitutions("Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"});
  QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif"});
  QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Liberation Sans"});
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
}

}  // namespace zemrik
