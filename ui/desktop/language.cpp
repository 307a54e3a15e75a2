#include "ui/desktop/language.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <QWidget>

namespace zemrik {

namespace {

constexpr char kLanguageKey[] = "language";
constexpr char kPointedOutKey[] = "language-pointed-out";

const LanguageOption* OptionOf(const QString& code) {
  for (const LanguageOption& o : kLanguageOptions) {
    if (code == QLatin1String(o.code)) return &o;
  }
  return nullptr;
}

// Qt ships no Serbian; for the texts of its own the game's translations do
// not carry (a player rarely meets them), Croatian reads well beside Latin
// Serbian. Cyrillic Serbian keeps Qt's English rather than mix the scripts,
// and English needs nothing.
QString QtFallbackFor(const QString& code) {
  if (code.isEmpty() || code == QLatin1String("sr@latin")) return QStringLiteral("qtbase_hr");
  return {};
}

}  // namespace

Language::Language(QString configFile, QStringList folders)
    : m_configFile(std::move(configFile)), m_folders(std::move(folders)) {
  m_menu = std::make_unique<QMenu>();
  m_menu->setObjectName(QStringLiteral("JezikMeni"));
  m_menu->menuAction()->setObjectName(QStringLiteral("JezikAkcija"));
  m_group = new QActionGroup(m_menu.get());
  m_group->setExclusive(true);
  for (const LanguageOption& o : kLanguageOptions) {
    QAction* a = m_menu->addAction(QString::fromUtf8(o.name));
    a->setObjectName(QStringLiteral("Jezik_%1").arg(QLatin1String(o.key)));
    a->setCheckable(true);
    a->setData(QString::fromLatin1(o.code));
    m_group->addAction(a);
    connect(a, &QAction::triggered, this, [this, code = QString::fromLatin1(o.code)] { choose(code); });
  }
  showChoice();
}

Language::~Language() {
  if (m_game) QCoreApplication::removeTranslator(m_game.get());
  if (m_qt) QCoreApplication::removeTranslator(m_qt.get());
}

QString Language::DefaultConfigFile() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("zemrik/zemrik.conf"));
}

void Language::start() {
  const QSettings settings(m_configFile, QSettings::IniFormat);
  const QString kept = settings.value(QLatin1String(kLanguageKey)).toString();
  QString code;
  for (const LanguageOption& o : kLanguageOptions) {
    if (kept == QLatin1String(o.key)) {
      code = QString::fromLatin1(o.code);
      m_chosen = true;
    }
  }
  // A translation gone missing since leaves the design's texts, which need
  // none of the game's own.
  if (!install(code)) install(QString());
}

bool Language::choose(const QString& code) {
  const LanguageOption* option = OptionOf(code);
  if (!option || !install(code)) {
    showChoice();
    return false;
  }
  m_chosen = true;
  keep(kLanguageKey, QString::fromLatin1(option->key));
  return true;
}

bool Language::install(const QString& code) {
  auto game = std::make_unique<QTranslator>();
  if (!LoadGameTranslation(*game, code, m_folders)) {
    // The design's texts are the source texts: without their file only Qt's
    // own dialogs stay in English.
    if (!code.isEmpty()) return false;
    game.reset();
  }
  std::unique_ptr<QTranslator> qt;
  const QString fallback = QtFallbackFor(code);
  if (!fallback.isEmpty()) {
    qt = std::make_unique<QTranslator>();
    if (!qt->load(fallback, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) qt.reset();
  }
  if (m_game) QCoreApplication::removeTranslator(m_game.get());
  if (m_qt) QCoreApplication::removeTranslator(m_qt.get());
  m_game = std::move(game);
  m_qt = std::move(qt);
  // Installed last, asked first: the game's own before Qt's.
  if (m_qt) QCoreApplication::installTranslator(m_qt.get());
  if (m_game) QCoreApplication::installTranslator(m_game.get());
  m_code = code;
  showChoice();
  emit changed();
  return true;
}

void Language::keep(const char* key, const QString& value) {
  QDir().mkpath(QFileInfo(m_configFile).absolutePath());
  QSettings settings(m_configFile, QSettings::IniFormat);
  settings.setValue(QLatin1String(key), value);
  settings.sync();
  if (settings.status() != QSettings::NoError && m_report) {
    m_report(tr("Izbor jezika ne moze da se sacuva u datoteci %1; vazi samo do izlaza iz igre.")
                 .arg(QDir::toNativeSeparators(m_configFile)));
  }
}

void Language::showChoice() {
  m_menu->setTitle(tr("Jezik"));
  for (QAction* a : m_group->actions()) a->setChecked(a->data().toString() == m_code);
}

QAction* Language::menuAction() const { return m_menu->menuAction(); }

void Language::installMenuIn(QWidget* window) {
  window->addAction(m_menu->menuAction());
  window->setContextMenuPolicy(Qt::ActionsContextMenu);
}

QString Language::pointOutOnce(const QString& locale) {
  const QString code = TranslationForLocale(locale);
  const LanguageOption* option = OptionOf(code);
  if (code.isEmpty() || !option || m_chosen) return {};
  {
    const QSettings settings(m_configFile, QSettings::IniFormat);
    if (settings.value(QLatin1String(kPointedOutKey)).toBool()) return {};
  }
  // In the locale's language, not the game's: the player who cannot read
  // the design's Serbian is the one it is for.
  QTranslator theirs;
  if (!LoadGameTranslation(theirs, code, m_folders)) return {};
  const char* source = QT_TR_NOOP(
      "Igra moze da govori i vasim jezikom. Kliknite desnim dugmetom misa na traku sa dugmadima "
      "(ili pritisnite taster menija) i izaberite %1, pa %2.");
  QString text = theirs.translate("zemrik::Language", source);
  if (text.isEmpty()) return {};
  keep(kPointedOutKey, QStringLiteral("true"));
  return text.arg(m_menu->title(), QString::fromUtf8(option->name));
}

}  // namespace zemrik
