// What the player sees and reads beyond the game itself: the toggles' down
// state, the score sheet's hint while another window is active, the
// language of Qt's own dialogs and menus, and the platform the game picks on
// a Wayland desktop.

#include <QApplication>
#include <QGuiApplication>
#include <QColorDialog>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>
#include <map>
#include <optional>
#include <string>

#include "ui/desktop/session.h"
#include "ui/desktop/language.h"
#include "ui_harness.h"

using namespace zemrik;
using namespace zemrik::testing;

namespace {

// Grabs the widget's current rendering as RGB32, so that single pixels compare directly with qRgb
// triples and two grabs compare with QImage equality.
QImage Grab(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The share of pure white pixels inside the button's two-pixel bevel.
double WhiteShare(const QImage& image) {
  // The inner area skips two pixels on each side. For example, a 20×10 image gives 16×6 = 96
  // counted pixels, and 30 white ones give 0.3125, just above the 0.3 the down state needs.
  int white = 0;
  int all = 0;
  for (int y = 2; y < image.height() - 2; ++y) {
    for (int x = 2; x < image.width() - 2; ++x) {
      ++all;
      if (image.pixel(x, y) == qRgb(255, 255, 255)) ++white;
    }
  }
  // An image four pixels or less across in either direction has no inner area, so the share is 0
  // rather than a division by zero.
  return all ? static_cast<double>(white) / all : 0.0;
}

// The box around the caption's navy pixels.
QRect CaptionBox(const QImage& image) {
  // The box starts empty and grows with each 1×1 rect OR'd into it, ending as the bounding rect.
  // Only exact navy matches count, so blended edge pixels of another colour are left out. With no
  // navy pixel at all, the result stays an empty QRect.
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == ColourFromBgr(kClNavy).rgb()) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// Cuts the text at the first tab, dropping a menu action's shortcut. With no tab, indexOf gives -1
// and left(-1) returns the whole text.
QString WithoutShortcut(QString text) { return text.left(text.indexOf(u'\t')); }

// Any code unit above 127 fails the check; an empty text passes.
bool PlainAscii(const QString& text) {
  for (QChar c : text) {
    if (c.unicode() > 127) return false;
  }
  return true;
}

}  // namespace

class DesktopFeedbackTest : public QObject {
  Q_OBJECT

 private slots:
  void downToggleIsPlainToSee();
  void nameHintShowsWhileTheTableIsActive();
  void platformOnAWaylandDesktop_data();
  void platformOnAWaylandDesktop();
  void platformPlacesWindows_data();
  void platformPlacesWindows();
  void colourChooserAndMenusFollowTheLanguage_data();
  void colourChooserAndMenusFollowTheLanguage();
  void croatianCoversTheRestWhenInstalled();
};

void DesktopFeedbackTest::downToggleIsPlainToSee() {
  Harness h;
  h.newGame();
  // Each toggle is checked and then unchecked again, so every pass through the loop starts from
  // the up state.
  for (int n : {6, 7, 8}) {
    QToolButton* toggle = h.toolbar()->toggle(n);
    const QImage up = Grab(toggle);
    toggle->click();
    QVERIFY(toggle->isChecked());
    const QImage down = Grab(toggle);

    // Up: a plain face, raised (light top edge, dark bottom edge).
    QVERIFY(WhiteShare(up) < 0.02);
    // The middle column of the top and bottom rows is enough to tell raised from sunken, since the
    // two states swap white and black there.
    QCOMPARE(up.pixel(up.width() / 2, 0), qRgb(255, 255, 255));
    QCOMPARE(up.pixel(up.width() / 2, up.height() - 1), qRgb(0, 0, 0));
    // Down: sunken (the edges swapped) and its face stippled in white.
    QVERIFY2(WhiteShare(down) > 0.3, qPrintable(QString::number(WhiteShare(down))));
    QCOMPARE(down.pixel(down.width() / 2, 0), qRgb(0, 0, 0));
    QCOMPARE(down.pixel(down.width() / 2, down.height() - 1), qRgb(255, 255, 255));
    // The caption, still navy, one pixel down and to the right.
    const QRect upCaption = CaptionBox(up);
    QVERIFY(!upCaption.isEmpty());
    // Only the top-left corners are compared, so a caption that is clipped differently when
    // shifted still passes.
    QCOMPARE(CaptionBox(down).topLeft(), upCaption.topLeft() + QPoint(1, 1));

    toggle->click();
    QVERIFY(!toggle->isChecked());
    // Unchecking must restore the up rendering pixel for pixel, not just the edges.
    QCOMPARE(Grab(toggle), up);
  }
}

void DesktopFeedbackTest::nameHintShowsWhileTheTableIsActive() {
  Harness h;
  h.newGame();
  h.toolbar()->toggle(7)->click();
  // The test expects the score sheet to be exposed once toggle 7 has been clicked.
  ScoreWindow* sheet = h.d().scoreWindow();
  QVERIFY(QTest::qWaitForWindowExposed(sheet));
  h.table()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(h.table()));
  // The table has the focus, not the sheet (Qt counts either active while
  // the other is, the sheet being the table's).
  QTRY_COMPARE(QGuiApplication::focusWindow(), h.table()->windowHandle());

  for (Side side : {Side::Covek, Side::Machina}) {
    // Hiding first and waiting for it to vanish ensures that the next visible tooltip belongs to
    // this side's label and is not left over from the previous one.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    QTest::mouseMove(sheet->nameLabel(side));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString("Klikni za unos imena!"));
    // Hovering over the sheet must not take activation away from the table.
    QVERIFY(h.table()->isActiveWindow());
  }
  QToolTip::hideText();
}

void DesktopFeedbackTest::platformOnAWaylandDesktop_data() {
  // In every column, "-" makes the env lambda report the variable as unset. An empty string stands
  // for a variable that is set but empty, which the rows marked "empty" check separately.
  QTest::addColumn<QString>("wayland");  // "-" for not set
  QTest::addColumn<QString>("session");
  QTest::addColumn<QString>("platform");
  QTest::addColumn<QString>("display");
  QTest::addColumn<bool>("xwayland");
  QTest::newRow("Wayland session with XWayland") << "wayland-0" << "wayland" << "-" << ":0" << true;
  QTest::newRow("platform left empty") << "wayland-0" << "wayland" << "" << ":0" << true;
  QTest::newRow("user chose wayland") << "wayland-0" << "wayland" << "wayland" << ":0" << false;
  QTest::newRow("user chose xcb") << "wayland-0" << "wayland" << "xcb" << ":0" << false;
  QTest::newRow("no XWayland display") << "wayland-0" << "wayland" << "-" << "-" << false;
  QTest::newRow("empty X display") << "wayland-0" << "wayland" << "-" << "" << false;
  QTest::newRow("X11 session") << "-" << "x11" << "-" << ":0" << false;
  QTest::newRow("Wayland socket in an X11 session") << "wayland-0" << "x11" << "-" << ":0" << false;
  QTest::newRow("session type unknown") << "wayland-0" << "-" << "-" << ":0" << false;
  QTest::newRow("empty Wayland display") << "" << "wayland" << "-" << ":0" << false;
}

void DesktopFeedbackTest::platformOnAWaylandDesktop() {
  QFETCH(QString, wayland);
  QFETCH(QString, session);
  QFETCH(QString, platform);
  QFETCH(QString, display);
  QFETCH(bool, xwayland);
  const std::map<std::string, QString> vars{{"WAYLAND_DISPLAY", wayland},
                                            {"XDG_SESSION_TYPE", session},
                                            {"QT_QPA_PLATFORM", platform},
                                            {"DISPLAY", display}};
  const auto env = [&vars](const char* name) -> std::optional<std::string> {
    const auto it = vars.find(name);
    // A name missing from the map is treated the same as "-".
    if (it == vars.end() || it->second == "-") return std::nullopt;
    return it->second.toStdString();
  };
  QCOMPARE(PreferXWayland(env), xwayland);

  // The real environment: XWayland first, and a platform to fall back on
  // should the X display not answer.
  if (!xwayland) return;
  std::map<QByteArray, std::optional<QByteArray>> saved;
  for (const auto& [name, value] : vars) {
    const QByteArray key = QByteArray::fromStdString(name);
    // Each variable's prior value is saved, or nullopt if it was unset, so the restore loop can
    // unset what was not there before.
    saved[key] = qEnvironmentVariableIsSet(key.constData()) ? std::optional(qgetenv(key.constData()))
                                                           : std::nullopt;
    if (value == "-") {
      qunsetenv(key.constData());
    } else {
      qputenv(key.constData(), value.toUtf8());
    }
  }
  ChoosePlatform();
  // The result is read before the restore loop, which would otherwise overwrite QT_QPA_PLATFORM.
  // Restoring before the QCOMPARE leaves the environment intact even when the comparison fails and
  // returns early.
  const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
  for (const auto& [key, value] : saved) {
    if (value) {
      qputenv(key.constData(), *value);
    } else {
      qunsetenv(key.constData());
    }
  }
  // Qt tries the platforms in a semicolon list in order, so xcb comes first and wayland is the
  // fallback.
  QCOMPARE(chosen, QByteArray("xcb;wayland"));
}

void DesktopFeedbackTest::platformPlacesWindows_data() {
  QTest::addColumn<QString>("platform");
  QTest::addColumn<bool>("places");
  QTest::newRow("X, XWayland too") << "xcb" << true;
  QTest::newRow("Wayland") << "wayland" << false;
  QTest::newRow("Wayland, EGL plugin") << "wayland-egl" << false;
  QTest::newRow("no screen") << "offscreen" << true;
  QTest::newRow("framebuffer") << "eglfs" << true;
}

void DesktopFeedbackTest::platformPlacesWindows() {
  QFETCH(QString, platform);
  QFETCH(bool, places);
  // The plugin name is passed through unchanged, so "wayland-egl" must be recognised on its own
  // and not by splitting the name.
  QCOMPARE(PlatformPlacesWindows(platform.toStdString()), places);
}

void DesktopFeedbackTest::colourChooserAndMenusFollowTheLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QStringList>("expected");
  // The design's own language, which the game speaks unless the player
  // chooses another: Qt's texts in its Serbian, without diacritics.
  QTest::newRow("design") << QString()
                          << QStringList{"Izaberite boju", "&Osnovne boje", "&Sopstvene boje",
                                         "&Dodaj u sopstvene boje", "&Uzmi boju sa ekrana", "&Nijansa:",
                                         "&Zasicenost:", "&Vrednost:", "&Crvena:", "Ze&lena:", "&Plava:",
                                         "&Alfa kanal:", "&HTML:", "OK", "Odustani", "&Ponisti", "&Vrati",
                                         "&Iseci", "&Kopiraj", "&Nalepi", "Obrisi", "Izaberi sve"};
  QTest::newRow("sr") << QStringLiteral("sr")
                      << QStringList{"Изаберите боју", "&Основне боје", "&Сопствене боје",
                                     "&Додај у сопствене боје", "&Узми боју са екрана", "&Нијанса:",
                                     "&Засићеност:", "&Вредност:", "&Црвена:", "Зе&лена:", "&Плава:",
                                     "&Алфа канал:", "&HTML:", "OK", "Одустани", "&Поништи", "&Врати",
                                     "&Исеци", "&Копирај", "&Налепи", "Обриши", "Изабери све"};
  QTest::newRow("sr@latin") << QStringLiteral("sr@latin")
                            << QStringList{"Izaberite boju", "&Osnovne boje", "&Sopstvene boje",
                                           "&Dodaj u sopstvene boje", "&Uzmi boju sa ekrana", "&Nijansa:",
                                           "&Zasićenost:", "&Vrednost:", "&Crvena:", "Ze&lena:", "&Plava:",
                                           "&Alfa kanal:", "&HTML:", "OK", "Odustani", "&Poništi", "&Vrati",
                                           "&Iseci", "&Kopiraj", "&Nalepi", "Obriši", "Izaberi sve"};
  QTest::newRow("en") << QStringLiteral("en")
                      << QStringList{"Select Color", "&Basic colors", "&Custom colors", "&Add to Custom Colors",
                                     "&Pick Screen Color", "Hu&e:", "&Sat:", "&Val:", "&Red:", "&Green:",
                                     "Bl&ue:", "A&lpha channel:", "&HTML:", "OK", "Cancel", "&Undo", "&Redo",
                                     "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};
}

void DesktopFeedbackTest::colourChooserAndMenusFollowTheLanguage() {
  QFETCH(QString, language);
  QFETCH(QStringList, expected);
  // The language choice is written into a throwaway directory, so no real configuration is
  // touched.
  QTemporaryDir config;
  Language chosen(config.filePath("zemrik.conf"), {ZEMRIK_QM_DIR});
  chosen.start();
  // An empty language, the "design" row, must be accepted as a valid choice too.
  QVERIFY(chosen.choose(language));

  QColorDialog chooser;
  // Without this option a native dialog could replace Qt's widgets, and findChildren would find no
  // labels or buttons.
  chooser.setOption(QColorDialog::DontUseNativeDialog);
  chooser.show();
  QStringList texts{chooser.windowTitle()};
  for (const QLabel* l : chooser.findChildren<QLabel*>()) texts << l->text();
  for (const QAbstractButton* b : chooser.findChildren<QAbstractButton*>()) texts << b->text();
  chooser.hide();

  QLineEdit field;
  // createStandardContextMenu returns a new menu that the caller owns; the unique_ptr deletes it.
  std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  for (const QAction* a : menu->actions()) texts << WithoutShortcut(a->text());
  // A message box's own button.
  QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok);
  texts << box.button(QMessageBox::Ok)->text();

  int translated = 0;
  for (const QString& text : texts) {
    // Blank texts are skipped and do not count as translated.
    if (text.trimmed().isEmpty()) continue;  // separators, the colour swatch
    // Only the design row demands ASCII-only text, which matches its list of Serbian written
    // without diacritics.
    if (language.isEmpty()) QVERIFY2(PlainAscii(text), qPrintable(text));
    // Every non-blank text on screen must appear in the expected list; an untranslated English
    // leftover fails here.
    QVERIFY2(expected.contains(text), qPrintable(QStringLiteral("not in %1: \"%2\"").arg(language, text)));
    ++translated;
  }
  // The count is by occurrence, so a text seen twice, such as OK from both the dialog and the
  // message box, counts twice. The check allows the total to fall one short of the 22 expected
  // entries.
  QVERIFY(translated >= expected.size() - 1);
}

void DesktopFeedbackTest::croatianCoversTheRestWhenInstalled() {
  const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // The rest of the test depends on Qt's installed Croatian catalogue, so it is skipped when that
  // file is absent.
  if (!QFile::exists(dir + QStringLiteral("/qtbase_hr.qm"))) {
    QSKIP("Qt's Croatian translation is not installed (qt6-translations-l10n)");
  }
  QTemporaryDir config;
  Language serbian(config.filePath("zemrik.conf"), {ZEMRIK_QM_DIR});
  // There is no choose call, so whatever language start sets up by default is in effect.
  serbian.start();
  // Ours first, where both have the string...
  QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste"), QString("&Nalepi"));
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QString("OK"));
  // ...Croatian for what a player rarely meets.
  QVERIFY(QCoreApplication::translate("QFileDialog", "Look in:") != QString("Look in:"));
}

QTEST_MAIN(DesktopFeedbackTest)
#include "desktop_feedback_test.moc"
