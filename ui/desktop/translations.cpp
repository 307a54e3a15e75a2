#include "ui/desktop/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <array>
#include <cstring>

namespace zemrik {

namespace {

struct Entry {
  const char* context;
  const char* source;
  const char* text;
};

// The shortcut letters stay on letters of the Serbian words; an Alt+letter
// must not reach two fields of one window.
constexpr std::array kEntries{
    Entry{"QColorDialog", "Select Color", "Izaberite boju"},
    Entry{"QColorDialog", "&Basic colors", "&Osnovne boje"},
    Entry{"QColorDialog", "&Custom colors", "&Sopstvene boje"},
    Entry{"QColorDialog", "&Add to Custom Colors", "&Dodaj u sopstvene boje"},
    Entry{"QColorDialog", "&Pick Screen Color", "&Uzmi boju sa ekrana"},
    Entry{"QColorDialog", "Cursor at %1, %2\nPress ESC to cancel", "Pokazivac na %1, %2\nESC za prekid"},
    Entry{"QColorDialog", "Hu&e:", "&Nijansa:"},
    Entry{"QColorDialog", "&Sat:", "&Zasicenost:"},
    Entry{"QColorDialog", "&Val:", "&Vrednost:"},
    Entry{"QColorDialog", "&Red:", "&Crvena:"},
    Entry{"QColorDialog", "&Green:", "Ze&lena:"},
    Entry{"QColorDialog", "Bl&ue:", "&Plava:"},
    Entry{"QColorDialog", "A&lpha channel:", "&Alfa kanal:"},
    Entry{"QColorDialog", "&HTML:", "&HTML:"},
    // "OK" is the game's own word for it everywhere.
    Entry{"QPlatformTheme", "OK", "OK"},
    Entry{"QPlatformTheme", "Cancel", "Odustani"},
    Entry{"QPlatformTheme", "Close", "Zatvori"},
    Entry{"QPlatformTheme", "Yes", "Da"},
    Entry{"QPlatformTheme", "No", "Ne"},
    Entry{"QLineEdit", "&Undo", "&Ponisti"},
    Entry{"QLineEdit", "&Redo", "&Vrati"},
    Entry{"QLineEdit", "Cu&t", "&Iseci"},
    Entry{"QLineEdit", "&Copy", "&Kopiraj"},
    Entry{"QLineEdit", "&Paste", "&Nalepi"},
    Entry{"QLineEdit", "Delete", "Obrisi"},
    Entry{"QLineEdit", "Select All", "Izaberi sve"},
    Entry{"QWidgetTextControl", "&Copy", "&Kopiraj"},
    Entry{"QWidgetTextControl", "Copy &Link Location", "Kopiraj &adresu veze"},
    Entry{"QWidgetTextControl", "Select All", "Izaberi sve"},
};

}  // namespace

QString GameTranslator::translate(const char* context, const char* sourceText, const char*, int) const {
  if (!context || !sourceText) return {};
  for (const Entry& e : kEntries) {
    if (std::strcmp(e.context, context) == 0 && std::strcmp(e.source, sourceText) == 0) {
      return QString::fromLatin1(e.text);
    }
  }
  return {};
}

void InstallTranslations(QCoreApplication& app) {
  // Installed first, so asked last.
  auto* croatian = new QTranslator(&app);
  if (croatian->load(QStringLiteral("qtbase_hr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(croatian);
  } else {
    delete croatian;
  }
  QCoreApplication::installTranslator(new GameTranslator(&app));
}

}  // namespace zemrik
