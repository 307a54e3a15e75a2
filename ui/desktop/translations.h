#pragma once
// The game's translations, made from translations/*.ts by Qt's lrelease:
// "zemrik.qm" holds only Qt's own texts in the design's Serbian (the game's
// own texts are the design's already), "zemrik_sr.qm", "zemrik_sr@latin.qm"
// and "zemrik_en.qm" the game's texts and Qt's in Serbian Cyrillic, Serbian
// Latin and English.

#include <QString>
#include <QStringList>
#include <span>

class QTranslator;

namespace zemrik {

// Where the compiled translations may lie, in the order they are tried: the
// folder "translations" beside the program (a build folder), the installed
// data folder (<prefix>/share/zemrik/translations, also found relative to
// the program) and the user's data folders.
QStringList TranslationFolders();

// Loads the game's translation for `code` ("" for the design's own, "sr",
// "sr@latin", "en") from the first folder that holds it.
bool LoadGameTranslation(QTranslator& translator, const QString& code, const QStringList& folders);

// The locale the user reads messages in, as the C library chooses it: the
// first of LANGUAGE (unless the locale is C), LC_ALL, LC_MESSAGES and LANG
// that is set ("sr_RS.UTF-8@latin").
QString MessagesLocale();

// The game's translation for a locale name: "sr@latin" for Serbian with the
// Latin modifier or script, "sr" for any other Serbian, "en" for English, ""
// for any language the game has no translation for.
QString TranslationForLocale(const QString& locale);

// Qt's own texts a player of the game meets (the colour chooser, the buttons
// of message boxes, the edit menus of the name field and the help text), in
// Qt's contexts. The game's translations carry them.
struct QtText {
  const char* context;
  const char* source;
};
std::span<const QtText> QtTextsThePlayerMeets();

}  // namespace zemrik
