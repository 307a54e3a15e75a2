/*
 * Picks and loads the game's translation files and lists the Qt texts those files must carry. The
 * user's locale is read from the environment by MessagesLocale, mapped to a code ("", "sr",
 * "sr@latin" or "en") by TranslationForLocale, and FileName turns the code into a file name.
 * LoadGameTranslation then looks for that file in each folder that TranslationFolders returns, in
 * order. The functions share no state.
 */
#include "ui/desktop/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTranslator>
#include <array>

namespace zemrik {

namespace {

// The shortcut letters stay on letters of the translated words; an
// Alt+letter must not reach two fields of one window.
constexpr std::array kQtTexts{
    QtText{"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "Select Color")},
    QtText{"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "&Basic colors")},
    QtText{"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "&Custom colors")},
    QtText{"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "&Add to Custom Colors")},
    QtText{"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "&Pick Screen Color")},
    QtText{"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "Cursor at %1, %2\nPress ESC to cancel")},
    QtText{"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "Hu&e:")},
    QtText{"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "&Sat:")},
    QtText{"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "&Val:")},
    QtText{"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "&Red:")},
    QtText{"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "&Green:")},
    QtText{"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "Bl&ue:")},
    QtText{"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "A&lpha channel:")},
    QtText{"QColorDialog", QT_TRANSLATE_NOOP("QColorDialog", "&HTML:")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "OK")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Close")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Yes")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "No")},
    QtText{"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Undo")},
    QtText{"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Redo")},
    QtText{"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Cu&t")},
    QtText{"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Copy")},
    QtText{"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Paste")},
    QtText{"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Delete")},
    QtText{"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Select All")},
    QtText{"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Copy")},
    QtText{"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Copy &Link Location")},
    QtText{"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Select All")},
};

QString FileName(const QString& code) {
  return code.isEmpty() ? QStringLiteral("zemrik.qm") : QStringLiteral("zemrik_%1.qm").arg(code);
}

}  // namespace

// Folders beside the program come before the data folders. cleanPath folds "bin/.." so that an
// installed prefix can equal a standard data folder: "/usr/bin/../share/zemrik/translations"
// becomes "/usr/share/zemrik/translations", the same string "/usr/share" yields below.
QStringList TranslationFolders() {
  const QString appDir = QCoreApplication::applicationDirPath();
  QStringList folders{QDir(appDir).filePath(QStringLiteral("translations")),
                      QDir::cleanPath(appDir + QStringLiteral("/../share/zemrik/translations"))};
  for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
    folders << QDir(data).filePath(QStringLiteral("zemrik/translations"));
  }
  // removeDuplicates keeps the first copy of each folder, so the search order stays as built.
  folders.removeDuplicates();
  return folders;
}

// A file that is there but fails to load does not end the search; the next folder is tried.
// Returns false when no folder holds a loadable file.
bool LoadGameTranslation(QTranslator& translator, const QString& code, const QStringList& folders) {
  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(FileName(code));
    if (QFileInfo(path).isFile() && translator.load(path)) return true;
  }
  return false;
}

// After the loop, locale is the first non-empty of the three variables, or empty when none is set.
QString MessagesLocale() {
  const auto env = [](const char* name) { return qEnvironmentVariable(name); };
  QString locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = env(name);
    if (!locale.isEmpty()) break;
  }
  // GNU's list of languages counts only beside a locale that is not C.
  const QString languages = env("LANGUAGE");
  // An empty locale or one of C, POSIX or "C.*" ignores LANGUAGE. With LANG=sr_RS.UTF-8 and
  // LANGUAGE=sr@latin:en, the result is "sr@latin".
  if (!languages.isEmpty() && !locale.isEmpty() && locale != QLatin1String("C") &&
      locale != QLatin1String("POSIX") && !locale.startsWith(QLatin1String("C."))) {
    return languages.section(u':', 0, 0);
  }
  return locale;
}

// Trace for "sr_RS.UTF-8@latin": modifier "latin", then "sr_RS" split into ["sr","RS"], giving
// "sr@latin". For "sr-Latn-RS" the modifier is empty, but "Latn" is among the parts, so the result
// is still "sr@latin". An empty locale gives language "" and so "".
QString TranslationForLocale(const QString& locale) {
  // language[_TERRITORY][.codeset][@modifier], or a tag such as sr-Latn-RS.
  const QString modifier = locale.section(u'@', 1).toLower();
  const QStringList parts =
      locale.section(u'@', 0, 0).section(u'.', 0, 0).split(QRegularExpression(QStringLiteral("[_-]")));
  const QString language = parts.value(0).toLower();
  if (language == QLatin1String("en")) return QStringLiteral("en");
  if (language != QLatin1String("sr")) return {};
  const bool latin = modifier == QLatin1String("latin") ||
                     parts.mid(1).contains(QStringLiteral("Latn"), Qt::CaseInsensitive);
  return latin ? QStringLiteral("sr@latin") : QStringLiteral("sr");
}

// The span views a constexpr array with static storage, so it stays valid for the whole run.
std::span<const QtText> QtTextsThePlayerMeets() { return kQtTexts; }

}  // namespace zemrik
