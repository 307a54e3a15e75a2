/*
 * Writes a double in the locale's shortest round-tripping form, without group separators.
 */
#include "ui/base/locale_text.h"

namespace zemrik {

QString ShortestDecimal(double value, const QLocale& locale) {
  QLocale l = locale;
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  return l.toString(value, 'g', QLocale::FloatingPointShortest);
}

}  // namespace zemrik
