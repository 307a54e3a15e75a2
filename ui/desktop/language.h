#pragma once
// Which language the game speaks, and its one owner. The design's own texts
// (Serbian, Latin letters without diacritics) are the game's default
// whatever the system's locale; the player may choose Serbian Cyrillic,
// Serbian Latin with its own letters or English in the toolbar's context
// menu, "Jezik". The choice takes effect at once in every window (Qt tells
// each of them, and each shows its texts again) and is kept in the user's
// configuration folder, apart from Zemrik.ini, whose one number is the
// background colour. Nothing the game saves depends on it.
//
// On the first start under a locale the game has a translation for, the
// menu is pointed out once, in that locale's language.

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

#include "ui/desktop/translations.h"

class QAction;
class QActionGroup;
class QMenu;
class QTranslator;
class QWidget;

namespace zemrik {

struct LanguageOption {
  const char* code;  // the translation's name; "" for the design's own texts
  const char* key;   // as the configuration file keeps it
  const char* name;  // as the menu shows it, in the language itself (UTF-8)
};

inline constexpr std::array<LanguageOption, 4> kLanguageOptions{{
    {"", "original", "Srpski, izvorno (bez kvacica)"},
    {"sr", "sr", "Српски (ћирилица)"},
    {"sr@latin", "sr@latin", "Srpski (latinica)"},
    {"en", "en", "English"},
}};

class Language : public QObject {
  Q_OBJECT
 public:
  using Report = std::function<void(const QString&)>;

  // `configFile` keeps the choice; `folders` hold the compiled translations.
  explicit Language(QString configFile, QStringList folders = TranslationFolders());
  ~Language() override;

  // "zemrik/zemrik.conf" in the user's configuration folder
  // ($XDG_CONFIG_HOME, usually ~/.config).
  static QString DefaultConfigFile();

  // Reads the kept choice and installs its translations; once, before the
  // first window is made.
  void start();

  const QString& code() const { return m_code; }

  // Speaks `code` from now on, in every window, and keeps the choice. False,
  // and nothing changes, for a code the game does not know or whose
  // translation is missing.
  bool choose(const QString& code);

  // Where a choice that could not be kept is reported.
  void setReport(Report report) { m_report = std::move(report); }

  // "Jezik", a submenu of the four choices, in the context menu of `window`.
  void installMenuIn(QWidget* window);
  QAction* menuAction() const;
  QMenu* menu() const { return m_menu.get(); }

  // On a first start under `locale` (see MessagesLocale), the text that
  // points the menu out in the locale's language, and notes that it was
  // shown; empty when there is nothing to point out: the locale has no
  // translation, the player has chosen a language already, or the menu was
  // pointed out before.
  QString pointOutOnce(const QString& locale);

 signals:
  void changed();

 private:
  bool install(const QString& code);
  void keep(const char* key, const QString& value);
  void showChoice();

  QString m_configFile;
  QStringList m_folders;
  QString m_code;
  bool m_chosen = false;
  Report m_report;
  std::unique_ptr<QTranslator> m_game;
  std::unique_ptr<QTranslator> m_qt;
  std::unique_ptr<QMenu> m_menu;
  QActionGroup* m_group = nullptr;
};

}  // namespace zemrik
