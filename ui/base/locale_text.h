#pragma once
// Numbers in the user's locale.

#include <QLocale>
#include <QString>

namespace zemrik {

// A number the way the user's locale writes it, in its shortest form:
// 1 -> "1", 1.5 -> "1.5" (or "1,5"), 1.275 -> "1.275".
QString ShortestDecimal(double value, const QLocale& locale = QLocale::system());

}  // namespace zemrik
