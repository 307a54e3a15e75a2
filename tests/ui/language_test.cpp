// The game in the player's language: the translations whole and each in its
// script; every window shown in each of the four forms (the design's own
// texts, Serbian Cyrillic, Serbian Latin, English) with every text
// translated, no text wider than its place and every letter in the font it
// is drawn in; a change of language reaching every window at once and
// leaving the game as it was; the choice kept in the configuration folder;
// the first start's pointer to the menu; the screen reader's texts and the
// engine's words in the chosen language; a saved game that reads the same
// in any of them, and statistics and settings written the same in each. Qt's own dialogs are desktop_feedback_test's.

#include <QAccessible>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QSettings>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTextBrowser>
#include <QXmlStreamReader>
#include <QtTest>
#include <functional>
#include <map>
#include <set>

#include "play/position.h"
#include "play/self_play.h"
#include "ui/access/announcer.h"
#include "ui/access/keyboard_access.h"
#include "ui/art/card_renderer.h"
#include "ui/base/game_texts.h"
#include "ui/desktop/game_keeper.h"
#include "ui/desktop/language.h"
#include "ui/windows/back_dialog.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/help_window.h"
#include "ui/windows/statistics_window.h"
#include "ui_harness.h"

using namespace zemrik;
using namespace zemrik::testing;

namespace {

// The four forms: the design's own texts and the three translations.
const QStringList kForms{QString(), QStringLiteral("sr"), QStringLiteral("sr@latin"), QStringLiteral("en")};

// The empty code stands for the design's own texts, which have no translation code; naming it
// "design" keeps failure messages readable.
QString FormName(const QString& code) { return code.isEmpty() ? QStringLiteral("design") : code; }

// One message of a translation file.
struct Message {
  QString context;
  QString source;
  QString translation;
  QString type;  // "unfinished", "vanished", "obsolete" or empty
};

// Walks the start elements in document order: a name element sets the context, a message element
// starts a fresh Message carrying that context, source fills its source, and translation completes
// it and appends it. So a message is listed only once its translation element is reached, and a
// file that cannot be opened yields an empty list, which the callers treat as a failure.
QList<Message> ReadTs(const QString& path) {
  QList<Message> messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return messages;
  QXmlStreamReader xml(&file);
  QString context;
  Message m;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("message")) {
      m = Message{context, {}, {}, {}};
    } else if (xml.name() == QLatin1String("source")) {
      m.source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      // The type attribute is read before readElementText, because reading the text moves the
      // reader past the start element that holds the attributes.
      m.type = xml.attributes().value(QLatin1String("type")).toString();
      m.translation = xml.readElementText();
      // This relies on source coming before translation inside each message, as the .ts format
      // lays them out.
      messages << m;
    }
  }
  return messages;
}

// The translation files as this build brought them up to date with the
// sources.
QList<Message> FreshTs(const QString& code) {
  return ReadTs(QStringLiteral(ZEMRIK_TS_DIR "/zemrik%1.ts").arg(code.isEmpty() ? QString() : "_" + code));
}

// Collects every %N marker of one digit, sorted so that a translation may reorder them but must
// keep the same set and count: "%2 od %1" and "%1 of %2" both give ["%1", "%2"].
QStringList Placeholders(const QString& text) {
  QStringList found;
  QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
  while (it.hasNext()) found << it.next().captured();
  found.sort();
  return found;
}

// A doubled ampersand is a literal ampersand, so it is removed before counting; what remains are
// the shortcut markers. "&Nova && stara" becomes "&Nova  stara" and counts 1.
int Accelerators(QString text) {
  text.replace(QStringLiteral("&&"), QString());
  return static_cast<int>(text.count(u'&'));
}

bool HasCyrillic(const QString& text) {
  for (QChar c : text) {
    if (c.script() == QChar::Script_Cyrillic) return true;
  }
  return false;
}

// Latin words left in a Cyrillic text once the few that every Serbian writes
// in Latin letters (key names, the OK of a button, file names, the operating
// system's name) are taken out.
QString LatinLeftInCyrillic(QString text) {
  // Static, so the pattern is compiled once. It removes the listed words only as whole words, plus
  // %N placeholders, so "Pritisni ESC" in a Cyrillic sentence keeps nothing Latin once ESC is
  // gone, but "ESCAPE" stays and is reported.
  static const QRegularExpression allowed(
      QStringLiteral("\\b(OK|ALT|F4|F9|ESC|Enter|HTML|Linux|zemrik_sr\\.hlp)\\b|%\\d"));
  text.remove(allowed);
  QString latin;
  for (QChar c : text) {
    if (c.script() == QChar::Script_Latin) latin += c;
  }
  return latin;
}

// What is wrong with `text` as a text of the form `code`, or nothing.
QString ScriptFault(const QString& code, const QString& text) {
  // The rules by form: "sr" may hold no Latin letters beyond the allowed words; every other form
  // may hold no Cyrillic; "en" may also hold no Serbian diacritics; and the design's texts must be
  // plain ASCII. "sr@latin" is bound only by the no-Cyrillic rule, so its diacritics pass.
  if (code == QLatin1String("sr")) {
    const QString latin = LatinLeftInCyrillic(text);
    if (!latin.isEmpty()) return QStringLiteral("Latin letters \"%1\"").arg(latin);
  } else if (HasCyrillic(text)) {
    return QStringLiteral("Cyrillic letters");
  }
  if (code == QLatin1String("en") && text.contains(QRegularExpression(QStringLiteral("[čćšžđČĆŠŽĐ]")))) {
    return QStringLiteral("Serbian letters");
  }
  // The empty code is the design's own texts. Any character above 127 fails here, including
  // Cyrillic, which the earlier branch has already reported.
  if (code.isEmpty()) {
    for (QChar c : text) {
      if (c.unicode() > 127) return QStringLiteral("a letter beyond plain ASCII");
    }
  }
  return {};
}

// One text a window shows, where it shows it.
struct Shown {
  // A path such as "window/Class#name[index]/text", built by PathOf plus a suffix that names what
  // kind of text it is.
  QString where;  // window / widget path / kind
  QString text;
  // Null for a window action's text, which has no widget of its own; FitOf and the font check skip
  // such entries.
  QWidget* widget = nullptr;
  // False for titles, tooltips and accessible texts, which are not drawn in the widget's own font,
  // so neither the width check nor the font check measures them.
  bool drawnWithWidgetFont = true;
};

// Builds the path from the widget up to, but not including, the window. Each step is prepended as
// "Class#objectName[index]", where index is the position among all of the parent's QObject
// children. A QLabel named "a" that is the parent's third child gives "QLabel#a[2]". The same
// widget tree therefore gives the same keys on every build, which is what lets the switching test
// match texts across two harnesses.
QString PathOf(const QWidget* w, const QWidget* window) {
  QStringList parts;
  for (const QWidget* p = w; p && p != window; p = p->parentWidget()) {
    const QWidget* parent = p->parentWidget();
    int index = 0;
    if (parent) {
      const QObjectList siblings = parent->children();
      index = static_cast<int>(siblings.indexOf(const_cast<QWidget*>(p)));
    }
    parts.prepend(QStringLiteral("%1#%2[%3]").arg(QLatin1String(p->metaObject()->className()),
                                                  p->objectName()).arg(index));
  }
  return window->objectName() + u'/' + parts.join(u'/');
}

// Whether the player can see `w`: shown, and inside its window's client
// area (the design keeps a few controls below it, out of sight).
bool Seen(const QWidget* w, const QWidget* window) {
  // isVisibleTo asks whether the widget would show if the window were shown, so this works before
  // the window itself is on screen.
  if (!w->isVisibleTo(window)) return false;
  // The widget's rectangle in window coordinates. A control lying wholly below the window's bottom
  // edge fails the intersection test and is left out.
  const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
  return window->rect().intersects(inWindow);
}

// Gathers the window's title and accessible name, then for each seen child of this window its
// caption or text, its tooltip and its accessible name and description, and lastly the window's
// action texts. Texts that are empty or only whitespace are dropped at the end.
QList<Shown> TextsOf(QWidget* window) {
  QList<Shown> texts;
  const QString name = window->objectName();
  if (!window->windowTitle().isEmpty()) texts << Shown{name + "/title", window->windowTitle(), window, false};
  if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(window)) {
    if (!a->text(QAccessible::Name).isEmpty()) {
      texts << Shown{name + "/accessible", a->text(QAccessible::Name), window, false};
    }
  }
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // The w->window() test leaves out widgets that belong to another top-level window nested under
    // this one; those are gathered when that window is listed itself.
    if (w->window() != window || !Seen(w, window)) continue;
    const QString path = PathOf(w, window);
    // FlatButton is tested first, so for a FlatButton its caption is the text taken and none of
    // the later branches run.
    if (auto* flat = qobject_cast<FlatButton*>(w)) {
      texts << Shown{path + "/caption", flat->caption(), w};
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      // A label that shows a pixmap has no text to check.
      if (label->pixmap().isNull()) texts << Shown{path + "/text", label->text(), w};
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      texts << Shown{path + "/text", button->text(), w};
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      texts << Shown{path + "/title", group->title(), w};
    } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
      for (int c = 0; c < table->columnCount(); ++c) {
        // Header texts are recorded against the header view rather than the table, and FitOf
        // returns nothing for header views, so headers are checked for script and translation but
        // not measured here.
        texts << Shown{path + QStringLiteral("/column%1").arg(c), table->horizontalHeaderItem(c)->text(),
                       table->horizontalHeader()};
      }
      for (int r = 0; r < table->rowCount(); ++r) {
        texts << Shown{path + QStringLiteral("/row%1").arg(r), table->verticalHeaderItem(r)->text(),
                       table->verticalHeader()};
      }
    }
    if (!w->toolTip().isEmpty()) texts << Shown{path + "/tooltip", w->toolTip(), w, false};
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w)) {
      // Both the accessible name and the description are gathered, each under its own kind so
      // their paths stay distinct.
      for (auto [kind, which] : {std::pair{"/accessible", QAccessible::Name},
                                 std::pair{"/description", QAccessible::Description}}) {
        const QString t = a->text(which);
        if (!t.isEmpty()) texts << Shown{path + kind, t, w, false};
      }
    }
  }
  for (QAction* action : window->actions()) {
    // Actions are keyed by the window's name and the action's object name; they carry no widget.
    if (!action->text().isEmpty()) texts << Shown{name + "/action#" + action->objectName(), action->text()};
  }
  QList<Shown> kept;
  for (const Shown& s : texts) {
    if (!s.text.trimmed().isEmpty()) kept << s;
  }
  return kept;
}

// Every window of the game with what it shows in the middle of a game:
// dealt, a table card selected, the side windows, the dialogs, the help and
// the statistics open.
struct AllWindows {
  // The order of steps builds a game in progress: the game is kept in `data`; the question hook
  // answers false before offerResume can ask; then a new game is started, dealt, table card 1 is
  // selected and toolbar toggles 6, 7 and 8 are clicked. Then the five dialogs are shown, the
  // statistics opened and the help contents shown, and pending events are processed so that each
  // window is laid out before its texts are read.
  explicit AllWindows(Harness& harness, const QString& data) : h(harness) {
    h.d().keepGameIn(data);
    h.d().keeper()->setQuestion([](const QString&) { return false; });
    h.d().keeper()->offerResume();
    h.newGame();
    h.d().session().deal();
    h.d().session().toggleSelection(1);
    for (int t : {6, 7, 8}) QTest::mouseClick(h.toolbar()->toggle(t), Qt::LeftButton);
    dialogs = {h.d().newGameDialog(), h.d().backDialog(), h.d().aboutBox(), h.d().exitDialog(),
               h.d().nameDialog()};
    for (QWidget* d : dialogs) d->show();
    h.d().keeper()->statisticsWindow()->open();
    // Held in a QPointer, so if the help window is deleted elsewhere the pointer becomes null and
    // windows() and the destructor skip it.
    help = ShowHelpContents(h.toolbar(), [](const QString&) {});
    QCoreApplication::processEvents();
  }
  // Undoes what the constructor showed, so a later harness in the same test does not meet dialogs
  // left open.
  ~AllWindows() {
    for (QWidget* d : dialogs) d->hide();
    if (help) help->close();
  }

  // Six fixed windows, the five dialogs, and the help window if it still exists.
  QList<QWidget*> windows() const {
    QList<QWidget*> all{h.toolbar(), h.table(), h.d().pileWindow(), h.d().scoreWindow(),
                        h.d().lastTrickWindow(), h.d().keeper()->statisticsWindow()};
    all << dialogs;
    if (help) all << help;
    return all;
  }

  QList<Shown> texts() const {
    QList<Shown> all;
    for (QWidget* w : windows()) all << TextsOf(w);
    return all;
  }

  // A reference: the Harness must outlive this object, as each test ensures by declaring the
  // Harness first.
  Harness& h;
  QList<QWidget*> dialogs;
  QPointer<HelpWindow> help;
};

// Widths: what the text needs and what its place gives it, in pixels.
struct Fit {
  int needed = 0;
  int room = 0;
};

// Returns the width of the widest line, since a text with newlines is drawn on several lines:
// "ab\ncdef" measures as "cdef".
int Advance(const QFont& font, const QString& text) {
  const QFontMetrics fm(font);
  int widest = 0;
  for (const QString& line : text.split(u'\n')) widest = std::max(widest, fm.horizontalAdvance(line));
  return widest;
}

// Returns nothing for a text without a widget, for one not drawn in the widget's font, and for a
// header view. Otherwise it picks the measure by widget type. A FlatButton needs its caption's
// advance within its width. A label needs its advance within its own room, narrowed by its parent
// and by the next label on the line. Radio and check buttons compare their size hint with their
// width. Tool and push buttons need their text without ampersands within the width less their
// borders. A group box needs its title's end within its width.
std::optional<Fit> FitOf(const Shown& s) {
  QWidget* w = s.widget;
  if (!w || !s.drawnWithWidgetFont || qobject_cast<QHeaderView*>(w)) return std::nullopt;
  QWidget* parent = w->parentWidget();
  // A control that sizes itself to its text must stay inside what holds it.
  const int parentRight = parent ? (qobject_cast<QGroupBox*>(parent) ? parent->contentsRect().right() + 1
                                                                     : parent->width())
                                 : w->width();
  if (auto* flat = qobject_cast<FlatButton*>(w)) return Fit{Advance(flat->font(), s.text), flat->width()};
  if (auto* label = qobject_cast<QLabel*>(w)) {
    // A word-wrapped label breaks its lines to fit, so one-line width means nothing for it.
    if (label->wordWrap()) return std::nullopt;
    // The label's own contents width without its margins on both sides, or the space left to the
    // parent's right edge, whichever is smaller.
    int room = std::min(label->contentsRect().width() - 2 * label->margin(), parentRight - label->x());
    // Nor may it run into the next text on its line.
    for (QObject* o : parent ? parent->children() : QObjectList{}) {
      auto* next = qobject_cast<QLabel*>(o);
      // Only other visible labels that start to the right of this one can be run into.
      if (!next || next == label || !next->isVisibleTo(parent) || next->x() <= label->x()) continue;
      const int overlap = std::min(label->y() + label->height(), next->y() + next->height()) -
                          std::max(label->y(), next->y());
      // Two labels count as one line when they overlap vertically by more than half the shorter
      // one's height. With this label at y 0, height 20, and the next at y 5, height 20, the
      // overlap is min(20, 25) − max(0, 5) = 15, and 30 > 20 makes them one line; a next label at
      // x 110 limits a label at x 10 to 100 pixels.
      const bool sameLine = 2 * overlap > std::min(label->height(), next->height());
      if (sameLine && !next->text().isEmpty()) room = std::min(room, next->x() - label->x());
    }
    return Fit{Advance(label->font(), s.text), room};
  }
  if (auto* radio = qobject_cast<QRadioButton*>(w)) {
    // A radio button may be wider than its text needs but must not run past its container's right
    // edge.
    return Fit{radio->sizeHint().width(), std::min(radio->width(), parentRight - radio->x())};
  }
  if (auto* check = qobject_cast<QCheckBox*>(w)) return Fit{check->sizeHint().width(), check->width()};
  // Ampersands are removed because they mark shortcuts and are not drawn; "&&" also loses both
  // characters here, unlike in Accelerators.
  if (auto* tool = qobject_cast<QToolButton*>(w)) {
    // The raised toggles: a two-pixel bevel each side.
    return Fit{Advance(tool->font(), tool->text().remove(u'&')), tool->width() - 4};
  }
  if (auto* push = qobject_cast<QPushButton*>(w)) {
    QStyleOptionButton option;
    option.initFrom(push);
    // The style's frame width is taken off both sides of the button.
    const int frame = push->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, push);
    return Fit{Advance(push->font(), push->text().remove(u'&')), push->width() - 2 * frame};
  }
  if (auto* group = qobject_cast<QGroupBox*>(w)) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    // The style places the title label inside the group box; its start plus the title's advance
    // must stay within the box's width.
    const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    return Fit{label.x() + Advance(group->font(), group->title()), group->width()};
  }
  return std::nullopt;
}

// The letters of `text` that the font it is drawn in lacks.
QString MissingLetters(const QFont& font, const QString& text) {
  // Each code point is looked up in the glyph table of the single raw font that the QFont resolves
  // to. toUcs4 turns a surrogate pair into one code point, so letters outside the basic plane are
  // checked whole.
  const QRawFont raw = QRawFont::fromFont(font);
  QString missing;
  for (const uint c : text.toUcs4()) {
    // Spaces and control characters draw no glyph, so their absence from a font is not a lack.
    if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control) continue;
    if (!raw.supportsCharacter(c)) missing += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
  }
  return missing;
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void translationsAreWholeAndInTheirScripts();
  void localesFindTheirTranslation_data();
  void localesFindTheirTranslation();
  void messagesLocaleAsTheCLibraryChoosesIt_data();
  void messagesLocaleAsTheCLibraryChoosesIt();
  void everyWindowSpeaksTheChosenForm();
  void switchingReachesEveryWindowAsAFreshStartWould();
  void noTextIsWiderThanItsPlace();
  void fontsCarryEveryLetter();
  void choiceIsKeptInTheConfigurationFolder();
  void choiceThatCannotBeKeptIsReported();
  void firstStartPointsOutTheMenuOnce();
  void engineWordsAreTranslated();
  void announcementsFollowTheChoice();
  void switchingMidGameKeepsTheGame();
  void savedGameReadsTheSameInEveryLanguage();
  void statisticsAndSettingsWrittenTheSameInEveryLanguage();
  void helpFileInEveryLanguage();

 private:
  // A fresh temporary folder for each test function, so one test's kept choice never reaches
  // another.
  std::unique_ptr<QTemporaryDir> m_dir;
  std::unique_ptr<Language> m_language;
  // The Language's configuration file lies in a subfolder of the temporary folder, so whether it
  // was written can be told by whether it exists.
  QString configFile() const { return m_dir->filePath(QStringLiteral("config/zemrik/zemrik.conf")); }
};

// Runs before every test function: a new folder and a new Language, already started, so each test
// begins with no choice kept.
void LanguageTest::init() {
  m_dir = std::make_unique<QTemporaryDir>();
  m_language = std::make_unique<Language>(configFile(), QStringList{ZEMRIK_QM_DIR});
  m_language->start();
}

// The Language is released before the folder that holds its configuration.
void LanguageTest::cleanup() {
  m_language.reset();
  m_dir.reset();
}

// For each form's freshly updated .ts file: the file holds messages; every message is finished and
// translated; the placeholders and the number of shortcut markers match its source; and the
// translation keeps to its form's script. The design's own file counts too, with its translations
// held to plain ASCII.
void LanguageTest::translationsAreWholeAndInTheirScripts() {
  for (const QString& code : kForms) {
    const QList<Message> messages = FreshTs(code);
    QVERIFY2(!messages.isEmpty(), qPrintable(FormName(code)));
    for (const Message& m : messages) {
      const QString where = QStringLiteral("%1 %2 \"%3\"").arg(FormName(code), m.context, m.source);
      QVERIFY2(m.type.isEmpty() && !m.translation.isEmpty(), qPrintable(where + " is not translated"));
      QCOMPARE(Placeholders(m.translation), Placeholders(m.source));
      QVERIFY2(Accelerators(m.translation) == Accelerators(m.source), qPrintable(where + ": shortcut letters"));
      const QString fault = ScriptFault(code, m.translation);
      QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
    }
  }
  // The design's own file carries Qt's texts, all of those the game shows.
  QSet<QString> qt;
  // Keys join context and source with '|', so the same source in two contexts counts as two texts.
  for (const Message& m : FreshTs(QString())) qt << m.context + u'|' + m.source;
  for (const QtText& t : QtTextsThePlayerMeets()) {
    QVERIFY2(qt.contains(QString::fromLatin1(t.context) + u'|' + QString::fromLatin1(t.source)), t.source);
  }
}

// Each row pairs a locale with the translation it must find; an empty translation means the
// design's own texts. The codeset and the @latin modifier are written in several ways, and a BCP
// 47 tag "sr-Latn-RS" must find the Latin form too.
void LanguageTest::localesFindTheirTranslation_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("translation");
  QTest::newRow("Serbian") << "sr_RS.UTF-8" << "sr";
  QTest::newRow("Serbian, Latin") << "sr_RS.UTF-8@latin" << "sr@latin";
  QTest::newRow("Serbian, Latin, no codeset") << "sr_RS@latin" << "sr@latin";
  QTest::newRow("Montenegrin Serbian") << "sr_ME.UTF-8" << "sr";
  QTest::newRow("Serbian by script tag") << "sr-Latn-RS" << "sr@latin";
  QTest::newRow("American") << "en_US.UTF-8" << "en";
  QTest::newRow("British") << "en_GB" << "en";
  QTest::newRow("C") << "C" << "";
  QTest::newRow("C.UTF-8") << "C.UTF-8" << "";
  QTest::newRow("German") << "de_DE.UTF-8" << "";
  QTest::newRow("Croatian") << "hr_HR.UTF-8" << "";
  QTest::newRow("unset") << "" << "";
}

void LanguageTest::localesFindTheirTranslation() {
  QFETCH(QString, locale);
  QFETCH(QString, translation);
  QCOMPARE(TranslationForLocale(locale), translation);
}

void LanguageTest::messagesLocaleAsTheCLibraryChoosesIt_data() {
  QTest::addColumn<QString>("lcAll");
  QTest::addColumn<QString>("lcMessages");
  QTest::addColumn<QString>("lang");
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("locale");
  QTest::newRow("LANG alone") << "" << "" << "sr_RS.UTF-8" << "" << "sr_RS.UTF-8";
  QTest::newRow("LC_MESSAGES over LANG") << "" << "C.UTF-8" << "sr_RS.UTF-8" << "" << "C.UTF-8";
  QTest::newRow("LC_ALL over all") << "en_US.UTF-8" << "C" << "sr_RS.UTF-8" << "" << "en_US.UTF-8";
  QTest::newRow("LANGUAGE first") << "" << "" << "en_US.UTF-8" << "sr@latin:en" << "sr@latin";
  QTest::newRow("LANGUAGE not beside C") << "C.UTF-8" << "" << "" << "sr" << "C.UTF-8";
  QTest::newRow("nothing set") << "" << "" << "" << "" << "";
}

// Sets the four variables for the row, where an empty value unsets one, then asks MessagesLocale,
// then restores every variable before comparing. That way a failed comparison does not leave the
// process environment changed for later rows or tests.
void LanguageTest::messagesLocaleAsTheCLibraryChoosesIt() {
  QFETCH(QString, lcAll);
  QFETCH(QString, lcMessages);
  QFETCH(QString, lang);
  QFETCH(QString, language);
  QFETCH(QString, locale);
  const std::array<std::pair<const char*, QString>, 4> vars{
      {{"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}, {"LANGUAGE", language}}};
  std::map<QByteArray, std::optional<QByteArray>> saved;
  for (const auto& [name, value] : vars) {
    // std::nullopt records that a variable was unset, which differs from one that was set to an
    // empty value; the restore loop brings back whichever it was.
    saved[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    if (value.isEmpty()) qunsetenv(name); else qputenv(name, value.toUtf8());
  }
  const QString found = MessagesLocale();
  for (const auto& [name, value] : saved) {
    if (value) qputenv(name.constData(), *value); else qunsetenv(name.constData());
  }
  QCOMPARE(found, locale);
}

// One set of windows is switched through all four forms in turn. For each form, every shown text
// must keep its form's script, and in a translated form no text may still show a source that the
// translation changes.
void LanguageTest::everyWindowSpeaksTheChosenForm() {
  Harness h;
  AllWindows all(h, m_dir->filePath("data"));
  for (const QString& code : kForms) {
    QVERIFY(m_language->choose(code));
    QCoreApplication::processEvents();
    // What this form translates: a source text of it shown as it is was
    // left out of the translation.
    QSet<QString> untranslated;
    QSet<QString> translations;
    // untranslated holds the sources that this form changes; translations holds every translated
    // text. A shown text fails only if it is such a source and not also some translation: with a
    // message "A" → "B", showing "A" fails, unless another message translates to "A".
    for (const Message& m : FreshTs(code)) {
      translations << m.translation;
      if (m.translation != m.source) untranslated << m.source;
    }
    int checked = 0;
    for (const Shown& s : all.texts()) {
      const QString fault = ScriptFault(code, s.text);
      QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1: %2 \"%3\": %4").arg(FormName(code), s.where, s.text, fault)));
      // The design's texts are the sources themselves, so they have nothing to be translated
      // against.
      if (!code.isEmpty()) {
        QVERIFY2(!untranslated.contains(s.text) || translations.contains(s.text),
                 qPrintable(QStringLiteral("%1: %2 \"%3\" is untranslated").arg(FormName(code), s.where, s.text)));
      }
      ++checked;
    }
    // More than 80 texts per form shows that the windows were in fact built and filled, not that
    // the loop passed over an empty list.
    QVERIFY(checked > 80);
  }
}

// For each translation, two harnesses are built with separate data folders. One is built in the
// design's texts and then switched; the other is built with the language already chosen. Their
// texts, keyed by path, must match one for one, and their counts must be equal, so neither has a
// text the other lacks.
void LanguageTest::switchingReachesEveryWindowAsAFreshStartWould() {
  for (const QString& code : kForms.mid(1)) {
    std::map<QString, QString> switched;
    {
      // Starting from the design's texts makes the later choose a real change for every
      // translation.
      QVERIFY(m_language->choose(QString()));
      Harness h;
      AllWindows all(h, m_dir->filePath("switched-" + code));
      QVERIFY(m_language->choose(code));
      QCoreApplication::processEvents();
      for (const Shown& s : all.texts()) switched[s.where] = s.text;
    }
    std::map<QString, QString> fresh;
    {
      Harness h;
      AllWindows all(h, m_dir->filePath("fresh-" + code));
      for (const Shown& s : all.texts()) fresh[s.where] = s.text;
    }
    // What the screen reader was told is history, said in the language of
    // its moment; the change of language drops it.
    // The memory figures of the about box change while the test runs.
    for (auto* texts : {&switched, &fresh}) {
      std::erase_if(*texts, [](const auto& entry) { return entry.first.contains(QLatin1String("#najave")); });
      // Digits, commas and dots become "#", so "deal 12." and "deal 3." both read "deal #" and
      // only the words are compared.
      for (auto& [where, text] : *texts) text.replace(QRegularExpression(QStringLiteral("[\\d,.]+")), QStringLiteral("#"));
    }
    for (const auto& [where, text] : fresh) {
      const auto it = switched.find(where);
      QVERIFY2(it != switched.end(), qPrintable(where));
      QVERIFY2(it->second == text,
               qPrintable(QStringLiteral("%1 %2: \"%3\" after the switch, \"%4\" from the start")
                              .arg(FormName(code), where, it->second, text)));
    }
    QCOMPARE(switched.size(), fresh.size());
  }
}

// With one set of windows, switches through the four forms and measures every text FitOf can
// place. Setting ZEMRIK_SHOW_FITS prints each measure, including those that fit.
void LanguageTest::noTextIsWiderThanItsPlace() {
  Harness h;
  AllWindows all(h, m_dir->filePath("data"));
  for (const QString& code : kForms) {
    QVERIFY(m_language->choose(code));
    QCoreApplication::processEvents();
    int measured = 0;
    for (const Shown& s : all.texts()) {
      const std::optional<Fit> fit = FitOf(s);
      if (!fit) continue;
      ++measured;
      if (qEnvironmentVariableIsSet("ZEMRIK_SHOW_FITS")) {
        qInfo("%s %s \"%s\" %d/%d", qPrintable(FormName(code)), qPrintable(s.where), qPrintable(s.text),
              fit->needed, fit->room);
      }
      QVERIFY2(fit->needed <= fit->room, qPrintable(QStringLiteral("%1: %2 \"%3\" needs %4 pixels, has %5")
                                                        .arg(FormName(code), s.where, s.text)
                                                        .arg(fit->needed)
                                                        .arg(fit->room)));
    }
    // More than 40 measured texts shows that the windows were laid out and measured.
    QVERIFY(measured > 40);
    // The statistics whole: every column in view, or, on a screen too
    // small for them all, within reach of a scroll bar.
    for (QWidget* window : all.windows()) {
      for (QTableWidget* table : window->findChildren<QTableWidget*>()) {
        // A table passes when its columns fit the viewport or when it has a horizontal scroll bar
        // that is not always off.
        QVERIFY2(table->horizontalHeader()->length() <= table->viewport()->width() ||
                     table->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff,
                 qPrintable(QStringLiteral("%1: %2 columns need %3 pixels, have %4")
                                .arg(FormName(code), window->objectName())
                                .arg(table->horizontalHeader()->length())
                                .arg(table->viewport()->width())));
      }
    }
    // The splash's lines in their boxes, at no less than four fifths of
    // their designed size.
    const std::array<QFont, 3> fonts = CardRenderer::splashFonts();
    const std::array<QString, 3> texts = CardRenderer::splashTexts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const QFont fitted = CardRenderer::fittedFont(fonts[i], texts[i]);
      QVERIFY2(Advance(fitted, texts[i]) <= CardRenderer::kSplashTextWidth,
               qPrintable(FormName(code) + ": splash " + texts[i]));
      // Compared in integers: a designed size of 20 pixels allows a fitted size down to 16, since
      // 16 × 5 = 80 ≥ 20 × 4 = 80, while 15 fails.
      QVERIFY2(fitted.pixelSize() * 5 >= fonts[i].pixelSize() * 4, qPrintable(FormName(code) + ": splash " + texts[i]));
    }
  }
}

// Checks, for each form, that each text drawn in its widget's font finds a glyph for every letter,
// and that the splash texts do too in their own fonts.
void LanguageTest::fontsCarryEveryLetter() {
  Harness h;
  AllWindows all(h, m_dir->filePath("data"));
  for (const QString& code : kForms) {
    QVERIFY(m_language->choose(code));
    QCoreApplication::processEvents();
    int checked = 0;
    for (const Shown& s : all.texts()) {
      if (!s.widget || !s.drawnWithWidgetFont) continue;
      const QString missing = MissingLetters(s.widget->font(), s.text);
      QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1: %2 \"%3\": %4 lacks \"%5\"")
                                                 .arg(FormName(code), s.where, s.text,
                                                      QFontInfo(s.widget->font()).family(), missing)));
      ++checked;
    }
    QVERIFY(checked > 40);
    const std::array<QFont, 3> fonts = CardRenderer::splashFonts();
    const std::array<QString, 3> texts = CardRenderer::splashTexts();
    for (std::size_t i = 0; i < texts.size(); ++i) QCOMPARE(MissingLetters(fonts[i], texts[i]), QString());
  }
}

// Installing the menu adds its action to the toolbar and sets the actions context menu, so the
// menu is reached by right-clicking the toolbar. Triggering the English entry must switch the
// code, check the entry, retitle the menu, recaption toolbar button 1 and write "language" to the
// INI configuration, while leaving the game's own settings file unwritten.
void LanguageTest::choiceIsKeptInTheConfigurationFolder() {
  Harness h;
  m_language->installMenuIn(h.toolbar());
  QVERIFY(h.toolbar()->actions().contains(m_language->menuAction()));
  QCOMPARE(h.toolbar()->contextMenuPolicy(), Qt::ActionsContextMenu);
  QCOMPARE(m_language->menu()->title(), QStringLiteral("Jezik"));
  QAction* english = m_language->menu()->findChild<QAction*>("Jezik_en");
  QVERIFY(english);
  english->trigger();
  QCoreApplication::processEvents();
  QCOMPARE(m_language->code(), QStringLiteral("en"));
  QVERIFY(english->isChecked());
  QCOMPARE(m_language->menu()->title(), QStringLiteral("Language"));
  QCOMPARE(h.toolbar()->button(1)->caption(), QStringLiteral("New Game"));
  QCOMPARE(QSettings(configFile(), QSettings::IniFormat).value("language").toString(), QStringLiteral("en"));
  // Zemrik.ini keeps its one number and nothing else.
  QVERIFY(!QFile::exists(h.d().settings().path()));

  // The next start speaks English from the first window on.
  m_language.reset();
  // Once the Language is destroyed, translate gives the source back, so destroying a Language
  // leaves none of its translation installed.
  QCOMPARE(QCoreApplication::translate("zemrik::ToolbarWindow", "Nova Igra"), QStringLiteral("Nova Igra"));
  // A new Language reading the same configuration starts in English before any window exists.
  Language next(configFile(), {ZEMRIK_QM_DIR});
  next.start();
  QCOMPARE(next.code(), QStringLiteral("en"));
  QCOMPARE(QCoreApplication::translate("zemrik::ToolbarWindow", "Nova Igra"), QStringLiteral("New Game"));
  // An unknown language changes nothing.
  QVERIFY(!next.choose(QStringLiteral("de")));
  QCOMPARE(next.code(), QStringLiteral("en"));
}

void LanguageTest::choiceThatCannotBeKeptIsReported() {
  // The configuration folder is a file: nothing can be written under it.
  const QString blocked = m_dir->filePath("blocked");
  QFile file(blocked);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();
  // The configuration path runs through a plain file, so the folder can never be created and the
  // write must fail.
  Language language(blocked + "/zemrik/zemrik.conf", {ZEMRIK_QM_DIR});
  language.start();
  QStringList reports;
  language.setReport([&reports](const QString& text) { reports << text; });
  // choose still returns true: the choice takes effect for the run even though it cannot be
  // stored, and the one report says so.
  QVERIFY(language.choose(QStringLiteral("sr@latin")));
  QCOMPARE(reports.size(), 1);
  QVERIFY2(reports.front().contains(QStringLiteral("ne može da se sačuva")), qPrintable(reports.front()));
  // It holds for this run all the same.
  QCOMPARE(QCoreApplication::translate("zemrik::ToolbarWindow", "Pomoc"), QStringLiteral("Pomoć"));
}

// pointOutOnce returns nothing for a locale without a translation and writes no configuration.
// With a Serbian locale the pointer is shown once, in that locale's language, while the game stays
// in the design's texts. After that, a later start says nothing for any locale, and neither does
// one where a language was already chosen.
void LanguageTest::firstStartPointsOutTheMenuOnce() {
  // No translation for the locale: nothing said, nothing kept.
  QCOMPARE(m_language->pointOutOnce(QStringLiteral("de_DE.UTF-8")), QString());
  QCOMPARE(m_language->pointOutOnce(QStringLiteral("C")), QString());
  QVERIFY(!QFile::exists(configFile()));

  Harness h;
  QStringList shown;
  h.d().setMessageSink([&shown](const QString& text) { shown << text; });
  // useLanguage shows the pointer through the message sink; exactly one message must arrive.
  h.d().useLanguage(*m_language, QStringLiteral("sr_RS.UTF-8"));
  QCOMPARE(shown.size(), 1);
  // In Cyrillic, naming the menu as it shows now and the choice as the menu
  // names it.
  QVERIFY2(LatinLeftInCyrillic(shown.front()).remove(QStringLiteral("Jezik")).isEmpty(), qPrintable(shown.front()));
  QVERIFY(shown.front().contains(QStringLiteral("Jezik")));
  QVERIFY(shown.front().contains(QStringLiteral("Српски (ћирилица)")));
  // The game itself still speaks the design's texts.
  QCOMPARE(h.toolbar()->button(1)->caption(), QStringLiteral("Nova Igra"));

  // Once only, whatever the next start's locale.
  Language again(configFile(), {ZEMRIK_QM_DIR});
  again.start();
  QCOMPARE(again.pointOutOnce(QStringLiteral("sr_RS.UTF-8")), QString());
  QCOMPARE(again.pointOutOnce(QStringLiteral("en_US.UTF-8")), QString());

  // A player who chose a language needs no pointer.
  QTemporaryDir other;
  Language chosen(other.filePath("zemrik.conf"), {ZEMRIK_QM_DIR});
  chosen.start();
  QVERIFY(chosen.choose(QStringLiteral("sr")));
  QCOMPARE(chosen.pointOutOnce(QStringLiteral("en_US.UTF-8")), QString());

  QTemporaryDir english;
  Language fresh(english.filePath("zemrik.conf"), {ZEMRIK_QM_DIR});
  fresh.start();
  // A fresh folder with an English locale gets the pointer in English.
  const QString pointer = fresh.pointOutOnce(QStringLiteral("en_GB.UTF-8"));
  QVERIFY2(pointer.startsWith(QStringLiteral("The game can speak English")), qPrintable(pointer));
  QVERIFY(pointer.contains(QStringLiteral("English")));
}

// Collects the engine's words from two whole self-played games and from the close-box warnings.
// With no choice made yet, EngineText must give each word back unchanged. Then each translation is
// chosen and every word, level name and spoken card name must keep its script, and in English
// every word but "Zemrik" must change.
void LanguageTest::engineWordsAreTranslated() {
  // Every caption and message a few whole games make, and the warnings at
  // the table's close box.
  std::set<std::string> words;
  // A fixed seed, so every run plays the same games and collects the same words.
  SelfPlay play(11);
  for (Level level : {Level::Pocetnik, Level::Genije}) {
    play.StartGame(NewGameOptions{Side::Machina, level, FaceDesign::Spil2, 500});
    // The caption, the pile caption and the messages are read before each step, and once more
    // after the last, so the final state's words are gathered too.
    do {
      words.insert(play.engine().model().caption);
      words.insert(play.engine().PileCaption());
      words.insert(play.messages().shown.begin(), play.messages().shown.end());
    } while (play.Step(HumanPolicy{}));
    words.insert(play.messages().shown.begin(), play.messages().shown.end());
  }
  for (int i = 0; i < 6; ++i) play.engine().FormCloseQuery();
  words.insert(play.messages().shown.begin(), play.messages().shown.end());
  // More than 20 distinct words shows that the games produced real output.
  QVERIFY(words.size() > 20);
  for (const std::string& w : words) QVERIFY2(EngineText(w) == QString::fromStdString(w), w.c_str());

  for (const QString& code : kForms.mid(1)) {
    QVERIFY(m_language->choose(code));
    for (const std::string& w : words) {
      const QString shown = EngineText(w);
      const QString fault = ScriptFault(code, shown);
      QVERIFY2(fault.isEmpty(), qPrintable(FormName(code) + ": " + shown + ": " + fault));
      if (code == QLatin1String("en") && w != "Zemrik") QVERIFY2(shown != QString::fromStdString(w), w.c_str());
    }
    // Level names are checked for script only.
    for (Level l : kLevels) {
      QVERIFY(ScriptFault(code, LevelName(l)).isEmpty());
    }
    for (CardId c = 1; c <= kDeckSize; ++c) {
      const QString name = SpokenCardName(c);
      QVERIFY2(ScriptFault(code, name).isEmpty(), qPrintable(name));
    }
    // A name the player typed is no word of the game's.
    QCOMPARE(ShownName("Masa"), QStringLiteral("Masa"));
  }
  // English is still chosen here because it is the last form in kForms, so these expected texts
  // are English.
  QCOMPARE(SpokenCardName(MakeCardId(13, Suit::Hearts)), QStringLiteral("king of hearts"));
  QCOMPARE(EngineText("Talon nosi Masina !"), QStringLiteral("The table goes to Machine !"));
  QCOMPARE(EngineText("Talon nosi Pera !"), QStringLiteral("The table goes to Pera !"));
  // Serbian Cyrillic is chosen to check a number kept inside a translated caption and a card name.
  QVERIFY(m_language->choose(QStringLiteral("sr")));
  QCOMPARE(EngineText("Zemrik - deljenje: 3"), QStringLiteral("Земрик - дељење: 3"));
  QCOMPARE(SpokenCardName(MakeCardId(11, Suit::Spades)), QStringLiteral("жандар пик"));
}

// Serbian Cyrillic is chosen before the Harness is built, so every announcement is made under that
// choice. After the human's card, the test waits up to five seconds for the machine's answer to
// hand the turn back. Then every entry in the history, from the deal onward, must be Cyrillic.
void LanguageTest::announcementsFollowTheChoice() {
  QVERIFY(m_language->choose(QStringLiteral("sr")));
  Harness h;
  Announcer& announcer = h.d().keyboardAccess()->announcer();
  h.newGame();
  h.d().session().deal();
  // The human lays a card down; the machine answers.
  QTest::mouseClick(h.table()->humanSlot(1), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(h.model().CurrentTurn == Side::Covek, 5000);
  announcer.sayWhereTheGameStands();
  QVERIFY(announcer.history().size() >= 3);
  for (const QString& text : announcer.history()) {
    QVERIFY2(LatinLeftInCyrillic(text).isEmpty(), qPrintable(text));
  }
  QVERIFY(announcer.history().front().startsWith(QStringLiteral("Дељење 1. Први игра Човек.")));
}

// A move is started so that the machine's reply is pending while the language changes three times.
// Each change must leave the position and the kept game's text byte for byte as before. Afterwards
// the game must still play on: one card from the human's hand leaves play.
void LanguageTest::switchingMidGameKeepsTheGame() {
  Harness h;
  h.d().keepGameIn(m_dir->filePath("data"));
  h.d().keeper()->setQuestion([](const QString&) { return false; });
  h.d().keeper()->offerResume();
  h.newGame();
  h.d().session().deal();
  h.d().session().toggleSelection(2);
  // The machine's move waits on its timer while the language changes.
  QTest::mouseClick(h.table()->humanSlot(3), Qt::LeftButton);
  const std::string before = WritePosition(h.engine().position());
  const std::string savedBefore = h.d().keeper()->SavedGameText();
  // Serbian Latin comes last, and its title matches the design's text, so the title checked next
  // reads the same as in the design.
  for (const QString& code : {QStringLiteral("sr"), QStringLiteral("en"), QStringLiteral("sr@latin")}) {
    QVERIFY(m_language->choose(code));
    QCoreApplication::processEvents();
    QCOMPARE(WritePosition(h.engine().position()), before);
    QCOMPARE(h.d().keeper()->SavedGameText(), savedBefore);
  }
  QCOMPARE(h.table()->windowTitle(), QStringLiteral("Zemrik - deljenje: 1"));
  QVERIFY(m_language->choose(QStringLiteral("en")));
  QCoreApplication::processEvents();
  QCOMPARE(h.table()->windowTitle(), QStringLiteral("Zemrik - deal: 1"));
  // The game goes on: the machine's turn comes and goes, the deal plays out.
  QTRY_VERIFY_WITH_TIMEOUT(h.model().CurrentTurn == Side::Covek, 5000);
  // Counts the human's six hand slots that still hold a card in play, so that playing one can be
  // checked as exactly one fewer.
  const int handBefore = [&h] {
    int n = 0;
    for (int k = 1; k <= 6; ++k) n += h.model().hand(Side::Covek, k).inPlay() ? 1 : 0;
    return n;
  }();
  // Clicks only the first slot whose card is still in play; an empty slot would play nothing.
  for (int k = 1; k <= 6; ++k) {
    if (!h.model().hand(Side::Covek, k).inPlay()) continue;
    QTest::mouseClick(h.table()->humanSlot(k), Qt::LeftButton);
    break;
  }
  int handAfter = 0;
  for (int k = 1; k <= 6; ++k) handAfter += h.model().hand(Side::Covek, k).inPlay() ? 1 : 0;
  QCOMPARE(handAfter, handBefore - 1);
}

// A game is saved while Serbian Cyrillic is chosen. The file must hold the design's caption and
// name lines in plain ASCII. Resumed under English, the game shows English texts, yet the text it
// would save equals the file written under Serbian.
void LanguageTest::savedGameReadsTheSameInEveryLanguage() {
  const QString data = m_dir->filePath("data");
  std::string saved;
  {
    QVERIFY(m_language->choose(QStringLiteral("sr")));
    Harness h;
    h.d().keepGameIn(data);
    h.d().keeper()->setQuestion([](const QString&) { return false; });
    h.d().keeper()->offerResume();
    h.newGame();
    h.d().session().deal();
    h.d().keeper()->save();
    QFile file(h.d().keeper()->savePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    saved = file.readAll().toStdString();
  }
  // The design's words, in the design's letters: nothing of the language.
  QVERIFY(saved.find("caption Zemrik - deljenje: 1\n") != std::string::npos);
  QVERIFY(saved.find("name-covek Covek\n") != std::string::npos);
  for (unsigned char c : saved) QVERIFY2(c < 128, "a byte beyond ASCII in the saved game");
  QVERIFY(m_language->choose(QStringLiteral("en")));
  Harness h;
  h.d().keepGameIn(data);
  // Answering true lets offerResume take up the game kept in the same data folder.
  h.d().keeper()->setQuestion([](const QString&) { return true; });
  h.d().keeper()->offerResume();
  QCOMPARE(h.table()->windowTitle(), QStringLiteral("Zemrik - deal: 1"));
  QCOMPARE(h.d().scoreWindow()->nameLabel(Side::Covek)->text(), QStringLiteral("Human"));
  QCOMPARE(h.d().keeper()->SavedGameText(), saved);
}

// Each form gets its own data folder and runs the same steps. The statistics and settings files
// written must be byte for byte those of the design's run, and all ASCII.
void LanguageTest::statisticsAndSettingsWrittenTheSameInEveryLanguage() {
  // The same steps in each form: a game dealt and given up for a new one
  // (the statistics written), a colour chosen and kept (the settings file).
  std::map<QString, std::pair<QByteArray, QByteArray>> written;
  for (const QString& code : kForms) {
    QVERIFY(m_language->choose(code));
    Harness h;
    h.d().keepGameIn(m_dir->filePath("data-" + FormName(code)));
    h.d().keeper()->setQuestion([](const QString&) { return false; });
    h.d().keeper()->offerResume();
    h.newGame();
    h.d().session().deal();
    // The second new game gives up the dealt one, which must count as exactly one abandoned game
    // at the current level.
    h.newGame();
    QCOMPARE(h.d().keeper()->statistics().Of(h.engine().level()).abandoned, 1);
    h.d().settings().setBackground(0x00336699);
    // Here save() must give a false value, as the assertion requires.
    QVERIFY(!h.d().settings().save());
    QFile statistics(h.d().keeper()->statisticsPath());
    QFile settings(h.d().settings().path());
    QVERIFY(statistics.open(QIODevice::ReadOnly) && settings.open(QIODevice::ReadOnly));
    written[code] = {statistics.readAll(), settings.readAll()};
  }
  // The design's entry exists because kForms starts with the empty code.
  const auto& [statistics, settings] = written[QString()];
  // The design's level names, plain ASCII.
  QVERIFY2(statistics.contains("level EkspeRat played 1 won 0 lost 0 abandoned 1 "), statistics.constData());
  for (const QByteArray& bytes : {statistics, settings}) {
    for (char c : bytes) QVERIFY2(static_cast<unsigned char>(c) < 128, bytes.constData());
  }
  for (const QString& code : kForms.mid(1)) {
    QCOMPARE(written[code].first, statistics);
    QCOMPARE(written[code].second, settings);
  }
}

// The design's help file lists its anchors in order, and every form's help file must list the same
// anchors in the same order. Its plain text, without tags and entities, must then keep the form's
// script, allowing key, file and program names in the Cyrillic one. It must also contain each
// listed game text exactly as that form translates it.
void LanguageTest::helpFileInEveryLanguage() {
  QFile design(QStringLiteral(ZEMRIK_HELP_DIR "/zemrik.hlp"));
  QVERIFY(design.open(QIODevice::ReadOnly));
  const QString designText = QString::fromUtf8(design.readAll());
  const QRegularExpression anchor(QStringLiteral("<a (name|href)=\"#?([a-z]+)\""));
  QStringList designAnchors;
  // captured(0) takes the whole match, so `<a name="abc"` and `<a href="#abc"` stay distinct
  // entries and both the kind and the target must match.
  for (auto it = anchor.globalMatch(designText); it.hasNext();) designAnchors << it.next().captured(0);
  QVERIFY(designAnchors.size() > 20);
  for (const QString& code : kForms) {
    QVERIFY(m_language->choose(code));
    // HelpFileName follows the language just chosen, so each form opens its own file.
    const QString name = HelpFileName();
    QFile file(QStringLiteral(ZEMRIK_HELP_DIR "/") + name);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
    const QString text = QString::fromUtf8(file.readAll());
    // The same sections and links as the design's help.
    QStringList anchors;
    for (auto it = anchor.globalMatch(text); it.hasNext();) anchors << it.next().captured(0);
    QCOMPARE(anchors, designAnchors);
    QString plain = text;
    // Removes tags and named entities, so that attribute values and markup are not read as text.
    plain.remove(QRegularExpression(QStringLiteral("<[^>]*>|&[a-z]+;")));
    // The menu's choices, each in its own language and script.
    for (const LanguageOption& o : kLanguageOptions) plain.remove(QString::fromUtf8(o.name));
    if (code == QLatin1String("sr")) {
      // Cyrillic, but for the names of keys, files and programs.
      plain.remove(QRegularExpression(QStringLiteral(
          "\\b(Tab|Shift|Enter|Esc|Alt|F\\d+|Home|End|Orca|OK|[A-Z]|00BBGGRR|12abc)\\b|"
          "[A-Za-z~][A-Za-z/._~]*\\.(ini|txt|bad|conf|config)\\b|~/[a-z/.]+")));
      // Applied to the text left after the key, file and path names are removed, so any Latin that
      // remains in the Cyrillic help is reported (the first 200 characters).
      const QString latin = LatinLeftInCyrillic(plain);
      QVERIFY2(latin.isEmpty(), qPrintable(name + ": " + latin.left(200)));
    } else {
      const QString fault = ScriptFault(code, plain);
      QVERIFY2(fault.isEmpty(), qPrintable(name + ": " + fault));
    }
    // The game's own words, as the game shows them in this language.
    for (auto [context, source] : {std::pair{"zemrik::TableWindow", "Podeli"},
                                   std::pair{"zemrik::ToolbarWindow", "Nova Igra"},
                                   std::pair{"zemrik::ToolbarWindow", "Odnesene karte"},
                                   std::pair{"zemrik::ToolbarWindow", "Poslednja ruka"},
                                   std::pair{"zemrik::ToolbarWindow", "Rezultat"},
                                   std::pair{"zemrik::Language", "Jezik"},
                                   std::pair{"zemrik::NewGameDialog", "Zemrik te pita"}}) {
      // Checked against the raw text, with its tags still in it.
      const QString shown = QCoreApplication::translate(context, source);
      QVERIFY2(text.contains(shown), qPrintable(name + ": " + shown));
    }
  }
}

// Builds the application object and runs every private slot in order, with init before each and
// cleanup after.
QTEST_MAIN(LanguageTest)
#include "language_test.moc"
