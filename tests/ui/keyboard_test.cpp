// The game without a mouse: a deal played with key presses only through the
// real windows, every dialog by keys, the focus frame, the hint, and what a
// screen reader is told about the cards.

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextBlock>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

#include "model/card_names.h"
#include "ui/access/access.h"
#include "ui/access/announcer.h"
#include "ui/art/card_art.h"
#include "ui/windows/back_dialog.h"
#include "ui/windows/dialogs.h"
#include "ui/access/focus_frame.h"
#include "ui/access/keyboard_access.h"
#include "ui/access/keymap.h"
#include "ui/access/table_keys.h"
#include "ui/windows/help_window.h"
#include "machine/hint.h"
#include "play/position.h"
#include "ui/desktop/game_keeper.h"
#include "ui/windows/statistics_window.h"
#include "ui_harness.h"

using namespace zemrik;
using namespace zemrik::testing;

namespace {

constexpr CardId Card(int rank, Suit suit) { return MakeCardId(rank, suit); }
constexpr Suit D = Suit::Diamonds;
constexpr Suit S = Suit::Spades;
constexpr Suit H = Suit::Hearts;
constexpr Suit C = Suit::Clubs;

// A key as the keyboard sends it: to the widget with the focus, else to the
// active window.
bool Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  if (!target) target = QApplication::activeWindow();
  if (!target) return false;
  if (key >= 0x0400 && key <= 0x04FF) {
    // A Cyrillic letter, which QTest cannot type: the events as a layout
    // with Cyrillic letters sends them.
    const QString text(QChar(key).toLower());
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    return true;
  }
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  return true;
}

QWidget* Focus() { return QApplication::focusWidget(); }

bool MakeActive(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitFor([window] { return window->isActiveWindow(); }, 2000);
}

// Tab until `target` has the focus; false if it is not in the cycle.
// The help window, once "Pomoc" has shown it; none before.
QWidget* ShownHelpWindow() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "help_window" && w->isVisible()) return w;
  }
  return nullptr;
}

bool TabTo(QWidget* target, int limit = 24) {
  for (int i = 0; i < limit && Focus() != target; ++i) {
    if (!Press(Qt::Key_Tab)) return false;
  }
  return Focus() == target;
}

// Runs `act` inside the modal dialog that `open` starts; a dialog `act`
// leaves open is closed, so that a failing check cannot hang the test.
// Fails the test when the dialog did not open and take the keyboard.
void WhileModal(QDialog* dialog, const std::function<void()>& open,
                const std::function<void()>& act) {
  bool acted = false;
  QTimer::singleShot(0, dialog, [dialog, act, &acted] {
    // A dialog takes the keyboard once the platform has activated it.
    if (QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }, 2000)) {
      acted = true;
      act();
    }
    if (dialog->isVisible()) dialog->done(0);
  });
  open();
  // The timer may still be pending if nothing opened the dialog.
  QTest::qWait(0);
  QVERIFY2(acted, qPrintable(dialog->objectName() + " did not take the keyboard"));
}

// The shipped help file in the current folder, where the game finds it,
// for as long as this lives.
struct HelpFileHere {
  HelpFileHere() : old(QDir::currentPath()) {
    ready = QFile::copy(ZEMRIK_HELP_SOURCE, dir.filePath("zemrik.hlp")) && QDir::setCurrent(dir.path());
  }
  ~HelpFileHere() { QDir::setCurrent(old); }
  QTemporaryDir dir;
  QString old;
  bool ready = false;
};

// The toolbar's button pressed by Space opens `dialog`, in which `act` runs.
void FromToolbar(ToolbarWindow* toolbar, QWidget* button, QDialog* dialog, const std::function<void()>& act) {
  QVERIFY(MakeActive(toolbar));
  QVERIFY(TabTo(button));
  WhileModal(dialog, [] { Press(Qt::Key_Space); }, act);
}

QAccessibleInterface* Iface(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

// The accessible children of a window, as a screen reader lists them.
QList<QObject*> AccessChildren(QWidget* window) {
  QList<QObject*> children;
  QAccessibleInterface* iface = Iface(window);
  for (int i = 0; i < iface->childCount(); ++i) children << iface->child(i)->object();
  return children;
}

KeyboardAccess& Access(Harness& h) { return *h.d().keyboardAccess(); }

// The table window with a new game (pace 500) and its first deal, all by keys.
void StartByKeys(Harness& h) {
  QVERIFY(MakeActive(h.toolbar()));
  QCOMPARE(Focus(), h.toolbar()->button(1));
  NewGameDialog* dialog = h.d().newGameDialog();
  bool sawDialog = false;
  WhileModal(
      dialog, [] { Press(Qt::Key_Return); },
      [dialog, &sawDialog] {
        sawDialog = true;
        // The first question first, at its choice.
        QCOMPARE(Focus(), dialog->radio(1));
        QVERIFY(TabTo(dialog->trackBar()));
        Press(Qt::Key_Home);  // the shortest pause
        QCOMPARE(dialog->trackBar()->value(), 500);
        Press(Qt::Key_Return);
      });
  QVERIFY(sawDialog);
  QCOMPARE(dialog->result(), kResultOk);
  QVERIFY(h.table()->isVisible());
  QVERIFY(MakeActive(h.table()));
  QCOMPARE(Focus(), h.table()->findChild<QWidget*>("Label1"));
  QVERIFY(Press(Qt::Key_P));
  QCOMPARE(h.table()->windowTitle(), QString("Zemrik - deljenje: 1"));
  QCOMPARE(Focus(), h.table()->humanSlot(1));
}

}  // namespace

// A deal made by the mouse with the cards the tests know: the human holds
// 8, 9, 6, 7, 10 and jack of diamonds; the table holds the 5 of hearts, the
// 3 of spades, the king of clubs and the queen of diamonds.
void KnownDeal(Harness& h) {
  h.newGame([](NewGameDialog* d) { d->trackBar()->setValue(500); });
  QTest::mouseClick(h.table()->findChild<QLabel*>("Label1"), Qt::LeftButton);
  h.setDeal({Card(5, H), Card(3, S), Card(13, C), Card(12, D)},
          {Card(2, H), Card(2, S), Card(2, C), Card(4, S), Card(4, H), Card(4, C)},
          {Card(8, D), Card(9, D), Card(6, D), Card(7, D), Card(10, D), Card(11, D)});
}

QColor PixelAt(const QImage& image, QPoint p) { return image.pixelColor(p * image.devicePixelRatio()); }

bool BlackOrWhite(const QColor& c) {
  return (c.red() < 40 && c.green() < 40 && c.blue() < 40) ||
         (c.red() > 215 && c.green() > 215 && c.blue() > 215);
}

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void wholeDealByKeys();
  void tabCyclesTheTableInItsOrder();
  void arrowsMoveToTheNearestCard_data();
  void arrowsMoveToTheNearestCard();
  void escapeUnselectsAndLettersWorkOnBothLayouts();
  void focusFrameOnlyForTheKeyboard();
  void hintMarksTheCaptureAndChangesNothing();
  void hintNotesACardThatTakesNothing();
  void screenReaderSeesTheDealtTable();
  void screenReaderFollowsTheMachine();
  void everyWindowAndControlHasAName();
  void announcementsOfAPassAndTheWinner();
  void eachAnnouncementIsANewNotification();
  void aLongGameKeepsOnlyTheLatestTexts();
  void statusKeyTellsWhereTheGameStands();
  void newGameDialogByKeys();
  void backDialogByKeys();
  void exitAndAboutByKeys();
  void toolbarWindowsAndNamesByKeys();
  void helpLinksForAScreenReader();
  void keyMapFitsSerbianLayoutsAndTheHelpFile();
  void keypadIsTheScreenReadersWhileOneListens();
  void handAndTableInOneKeyEach();
  void everyKeyOfTheTableIsAnswered_data();
  void everyKeyOfTheTableIsAnswered();
  void dialogsAnswerTheirKeys();
  void machineMovesAreSaidInTheirOrder();
  void windowsReadAsATableReads();
  void contentsLinkTakesTheReadingToItsSection();
  void f1OpensTheHelpFromEveryWindow();
  void helpSaysWhatTheNajaveLineIs();
};

void KeyboardTest::wholeDealByKeys() {
  Harness h;
  StartByKeys(h);
  if (QTest::currentTestFailed()) return;
  TableWindow* t = h.table();
  h.setDeal({Card(5, H), Card(3, S), Card(13, C), Card(12, D)},
          {Card(2, H), Card(2, S), Card(2, C), Card(4, S), Card(4, H), Card(4, C)},
          {Card(8, D), Card(9, D), Card(6, D), Card(7, D), Card(10, D), Card(11, D)});

  // Select the five and the three, then try the nine: refused.
  QVERIFY(TabTo(t->tableSlot(1)));
  QVERIFY(Press(Qt::Key_Space));
  QVERIFY(Press(Qt::Key_Right));
  QCOMPARE(Focus(), t->tableSlot(2));
  QVERIFY(Press(Qt::Key_Space));
  QVERIFY(h.markerIsYellow(1) && h.markerIsYellow(2));
  QVERIFY(TabTo(t->humanSlot(2)));
  QVERIFY(Press(Qt::Key_Return));
  QVERIFY(!h.markerIsYellow(1) && !h.markerIsYellow(2));
  QVERIFY(h.model().hand(Side::Covek, 2).inPlay());
  QCOMPARE(h.model().CurrentTurn, std::optional<Side>(Side::Covek));

  // Again, and the eight takes them.
  QVERIFY(TabTo(t->tableSlot(1)));
  QVERIFY(Press(Qt::Key_Space));
  QVERIFY(TabTo(t->tableSlot(2)));
  QVERIFY(Press(Qt::Key_Space));
  QVERIFY(TabTo(t->humanSlot(1)));
  QVERIFY(Press(Qt::Key_Space));
  QCOMPARE(h.d().pileWindow()->windowTitle(), QString("Odnesene karte : 3"));
  QVERIFY(!h.model().hand(Side::Covek, 1).inPlay());
  // The focus moves on to the next card of the hand.
  QCOMPARE(Focus(), t->humanSlot(2));

  // The rest of the deal: each card laid down with Enter once the machine
  // has answered.
  for (int played = 1; played < kHandSize; ++played) {
    QTRY_VERIFY_WITH_TIMEOUT(
        h.model().CurrentTurn == Side::Covek && !h.engine().machinePending(), 5000);
    QWidget* card = Focus();
    QVERIFY(card);
    QVERIFY(Access(h).tableKeys().focusable(card));
    QVERIFY(Press(Qt::Key_Return));
  }
  auto* label1 = t->findChild<QLabel*>("Label1");
  QTRY_VERIFY_WITH_TIMEOUT(label1->isEnabled(), 5000);
  for (int k = 1; k <= kHandSize; ++k) {
    QVERIFY(!h.model().hand(Side::Covek, k).inPlay());
    QVERIFY(!h.model().hand(Side::Machina, k).inPlay());
  }
  // Both hands empty: the deal's end was told, and the key I tells it again.
  const QString dealEnd("Kraj deljenja 1. Ruke su prazne, P deli dalje.");
  QCOMPARE(Access(h).announcer().last(), dealEnd);
  QVERIFY(Press(Qt::Key_I));
  const ScoreSheet& sheet = h.engine().sheet();
  QCOMPARE(Access(h).announcer().last(),
           QString("Krug 1, deljenje 1. Ruke su prazne, P deli. Karte u ruci: Covek 0, Masina 0. "
                   "Ukupno: Covek %1, Masina %2. Ruku kaze R, sto T.")
               .arg(sheet.Total(Side::Covek))
               .arg(sheet.Total(Side::Machina)));
  QVERIFY(Press(Qt::Key_P));
  QCOMPARE(t->windowTitle(), QString("Zemrik - deljenje: 2"));

  const QStringList& said = Access(h).announcer().history();
  QCOMPARE(said.count(dealEnd), 1);
  QVERIFY(said.contains("Izbor odbijen: devetka karo ne nosi izabrane karte."));
  const qsizetype refused = said.indexOf("Izbor odbijen: devetka karo ne nosi izabrane karte.");
  const qsizetype taken = said.indexOf("Odneli ste: petica herc, trojka pik, osmica karo. Bodovi: 0.");
  QVERIFY(refused >= 0 && taken > refused);
  QCOMPARE(said.first(), QString("Deljenje 1. Prvi igra Covek."));
  QCOMPARE(said.last(), QString("Deljenje 2. Prvi igra Covek."));
}

void KeyboardTest::tabCyclesTheTableInItsOrder() {
  Harness h;
  KnownDeal(h);
  TableWindow* t = h.table();
  const QList<QWidget*> expected{t->humanSlot(1), t->humanSlot(2), t->humanSlot(3), t->humanSlot(4),
                                 t->humanSlot(5), t->humanSlot(6), t->tableSlot(1), t->tableSlot(2),
                                 t->tableSlot(4), t->tableSlot(3)};
  QCOMPARE(Access(h).tableKeys().focusOrder(), expected);
  QVERIFY(MakeActive(t));
  QCOMPARE(Focus(), t->humanSlot(1));
  for (qsizetype i = 1; i <= expected.size(); ++i) {
    QVERIFY(Press(Qt::Key_Tab));
    QCOMPARE(Focus(), expected.at(i % expected.size()));
  }
  QVERIFY(Press(Qt::Key_Backtab, Qt::ShiftModifier));
  QCOMPARE(Focus(), t->tableSlot(3));
  // Cards that are not there take no focus: a laid card joins the cycle.
  QVERIFY(!t->tableSlot(5)->focusPolicy());
  QVERIFY(TabTo(t->humanSlot(3)));
  QVERIFY(Press(Qt::Key_Return));
  QCOMPARE(h.model().slot(5).card, DeckPosition{13});
  QCOMPARE(Focus(), t->humanSlot(4));
  QVERIFY(t->tableSlot(5)->focusPolicy() & Qt::TabFocus);
  QVERIFY(!(t->humanSlot(3)->focusPolicy() & Qt::TabFocus));
}

void KeyboardTest::arrowsMoveToTheNearestCard_data() {
  QTest::addColumn<QString>("from");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("to");
  // Hand fan and table as designed: from each card the one in line with it.
  QTest::newRow("hand right") << "covek1" << int(Qt::Key_Right) << "covek2";
  QTest::newRow("hand left") << "covek4" << int(Qt::Key_Left) << "covek3";
  QTest::newRow("last card right stays") << "covek6" << int(Qt::Key_Right) << "covek6";
  QTest::newRow("first card left stays") << "covek1" << int(Qt::Key_Left) << "covek1";
  QTest::newRow("hand up to the table") << "covek3" << int(Qt::Key_Up) << "talon4";
  QTest::newRow("last card up") << "covek6" << int(Qt::Key_Up) << "talon3";
  QTest::newRow("bottom row up") << "talon4" << int(Qt::Key_Up) << "talon1";
  QTest::newRow("top row right") << "talon1" << int(Qt::Key_Right) << "talon2";
  QTest::newRow("top row left") << "talon2" << int(Qt::Key_Left) << "talon1";
  QTest::newRow("top row up stays") << "talon1" << int(Qt::Key_Up) << "talon1";
  QTest::newRow("top row down") << "talon2" << int(Qt::Key_Down) << "talon3";
  QTest::newRow("bottom row down to the hand") << "talon3" << int(Qt::Key_Down) << "covek4";
  QTest::newRow("bottom row left down") << "talon4" << int(Qt::Key_Down) << "covek2";
}

void KeyboardTest::arrowsMoveToTheNearestCard() {
  QFETCH(QString, from);
  QFETCH(int, key);
  QFETCH(QString, to);
  Harness h;
  KnownDeal(h);
  QVERIFY(MakeActive(h.table()));
  QWidget* start = h.table()->findChild<QWidget*>(from);
  QVERIFY(TabTo(start));
  QVERIFY(Press(key));
  QCOMPARE(Focus()->objectName(), to);
}

void KeyboardTest::escapeUnselectsAndLettersWorkOnBothLayouts() {
  Harness h;
  KnownDeal(h);
  TableWindow* t = h.table();
  QVERIFY(MakeActive(t));
  for (int k : {1, 3}) {
    QVERIFY(TabTo(t->tableSlot(k)));
    QVERIFY(Press(Qt::Key_Space));
  }
  QVERIFY(h.markerIsYellow(1) && h.markerIsYellow(3));
  QVERIFY(Press(Qt::Key_Space));  // the focused card again: unselected
  QVERIFY(!h.markerIsYellow(3));
  QVERIFY(Press(Qt::Key_Escape));
  QVERIFY(!h.markerIsYellow(1));
  QCOMPARE(h.model().SelectionCode, 0);
  QVERIFY(h.model().SelectionText.empty());

  // "Otvori karte" is a secret until the fifth close attempt: no key finds it.
  auto* reveal = t->findChild<QPushButton*>("Button2");
  QVERIFY(Press(Qt::Key_O));
  QVERIFY(!h.model().machine[0].faceUp);
  QVERIFY(!Access(h).tableKeys().focusOrder().contains(reveal));
  for (int i = 0; i < 5; ++i) t->close();
  h.d().session().notifyChanged();
  QVERIFY(Access(h).tableKeys().focusOrder().contains(reveal));
  // The Cyrillic letter on the same key.
  QVERIFY(Press(0x041E));
  for (const HandSlot& s : h.model().machine) QVERIFY(s.faceUp);

  // "Podeli" by its key once the deal is played out, in Cyrillic too.
  for (int k = 1; k <= kHandSize; ++k) {
    h.model().ParkHandSlot(Side::Covek, k);
    h.model().ParkHandSlot(Side::Machina, k);
  }
  h.engine().EndOfMoveCheck();
  h.d().session().notifyChanged();
  QVERIFY(Press(0x041F));
  QCOMPARE(t->windowTitle(), QString("Zemrik - deljenje: 2"));
}

void KeyboardTest::focusFrameOnlyForTheKeyboard() {
  Harness h;
  KnownDeal(h);
  TableWindow* t = h.table();
  FocusFrameTracker& frame = Access(h).focusFrame();
  // The mouse alone: a game begun, cards selected, no frame anywhere.
  QTest::mouseClick(t->tableSlot(1), Qt::LeftButton);
  QVERIFY(MakeActive(t));
  QVERIFY(!frame.keyboardMode());
  QVERIFY(!frame.visibleFrame());

  QVERIFY(Press(Qt::Key_Tab));
  QVERIFY(TabTo(t->tableSlot(1)));
  const QWidget* shown = frame.visibleFrame();
  QVERIFY(shown);
  QCOMPARE(shown->parentWidget(), t);
  QCOMPARE(shown->geometry(), FocusFrameTracker::FrameRect(t->tableSlot(1)));
  // Inside the card, so that the selection frame around it still shows.
  QVERIFY(t->tableSlot(1)->geometry().contains(shown->geometry()));

  // Black and white dashes on the frame, the selection around it, yellow on
  // the default colour and one that stands out from a yellow background.
  for (std::int32_t background : {kClTeal, kClYellow}) {
    h.d().settings().setBackground(background);
    t->applyBackground();
    const QImage image = t->grab().toImage();
    const QRect card = t->tableSlot(1)->geometry();
    QColor black;
    QColor white;
    for (int y = card.top() + 10; y < card.bottom() - 10; ++y) {
      const QColor c = PixelAt(image, QPoint(card.left() + 3, y));
      QVERIFY2(BlackOrWhite(c), qPrintable(c.name()));
      (c.red() < 40 ? black : white) = c;
    }
    QVERIFY(black.isValid() && white.isValid());
    const QColor selection = PixelAt(image, QPoint(card.left() - 1, card.center().y()));
    if (background == kClTeal) {
      QCOMPARE(selection, ColourFromBgr(kClYellow));
    } else {
      QVERIFY2(ContrastRatio(selection, ColourFromBgr(background)) >= kReadableContrast, qPrintable(selection.name()));
    }
  }

  // On the fanned hand: around the strip of the card that shows, over
  // neither the next card nor the card's own rank in its top left corner.
  QVERIFY(TabTo(t->humanSlot(1)));
  const QRect first = t->humanSlot(1)->geometry();
  const QRect second = t->humanSlot(2)->geometry();
  QVERIFY2(first.intersects(second), "the hand is fanned");
  const QRect around = frame.visibleFrame()->geometry();
  QVERIFY2(around.right() < second.left() + kCardSize.width() / 8, qPrintable(QString::number(around.right())));
  QVERIFY(around.left() < first.left() && around.top() < first.top());
  QVERIFY(around.bottom() > first.bottom());
  // Drawn: the rank's corner and the next card keep their own pixels.
  const QImage framed = t->grab().toImage();
  frame.mouseUsed();
  QVERIFY(!frame.visibleFrame());
  const QImage plain = t->grab().toImage();
  frame.keyboardUsed();
  const QRect rank(first.left() + 1, first.top() + 1, 18, 34);
  const QRect next(second.left() + kCardSize.width() / 8, second.top() + 1, 4, kCardSize.height() - 2);
  for (const QRect& kept : {rank, next}) {
    for (int y = kept.top(); y <= kept.bottom(); ++y) {
      for (int x = kept.left(); x <= kept.right(); ++x) {
        QCOMPARE(PixelAt(framed, QPoint(x, y)), PixelAt(plain, QPoint(x, y)));
      }
    }
  }

  // A mouse press anywhere hides it; the next key brings it back.
  QTest::mouseClick(h.toolbar(), Qt::LeftButton, {}, QPoint(5, 5));
  QVERIFY(!frame.visibleFrame());
  QVERIFY(MakeActive(t));
  QVERIFY(Press(Qt::Key_Right));
  QVERIFY(frame.visibleFrame());
  QCOMPARE(frame.visibleFrame()->geometry(), FocusFrameTracker::FrameRect(Focus()));
}

void KeyboardTest::hintMarksTheCaptureAndChangesNothing() {
  Harness h;
  KnownDeal(h);
  TableWindow* t = h.table();
  TableKeys& keys = Access(h).tableKeys();
  const TableModel before = h.model();

  QTest::mouseClick(t->humanSlot(1), Qt::RightButton);  // the 8: 5 + 3
  for (int k = 1; k <= 4; ++k) {
    const bool marked = k == 1 || k == 2;
    QCOMPARE(keys.hinted(k), marked);
    QCOMPARE(keys.hintMark(k) && keys.hintMark(k)->isVisible(), marked);
    QVERIFY(!h.markerIsYellow(k));
  }
  QCOMPARE(keys.hintMark(1)->geometry(), t->tableSlot(1)->geometry());
  QVERIFY(!keys.hintNote()->isVisible());
  QCOMPARE(Access(h).announcer().last(), QString("Savet: osmica karo nosi: petica herc, trojka pik."));
  // The window's own drawing: the game reads nothing new.
  const TableModel& after = h.model();
  QCOMPARE(after.SelectionCode, before.SelectionCode);
  QCOMPARE(after.SelectionText, before.SelectionText);
  QCOMPARE(after.CaptureAllowed, before.CaptureAllowed);
  QCOMPARE(after.FreeTableSlot, before.FreeTableSlot);
  QCOMPARE(after.PlayedSlot, before.PlayedSlot);
  QCOMPARE(after.CurrentTurn, before.CurrentTurn);
  for (int k = 1; k <= 8; ++k) QCOMPARE(after.slot(k).marked, before.slot(k).marked);
  QVERIFY(!h.engine().machinePending());
  QVERIFY(h.model().hand(Side::Covek, 1).inPlay());
  // Blue, not the selection's yellow, at the edge of the card.
  const QImage image = t->grab().toImage();
  const QColor edge = PixelAt(image, t->tableSlot(1)->geometry().topLeft() + QPoint(1, 50));
  QVERIFY2(edge.blue() > 120 && edge.red() < 60, qPrintable(edge.name()));
  QCOMPARE(CurrentAccessInfo(t->tableSlot(1)).description, QString("savet"));
  QCOMPARE(CurrentAccessInfo(t->tableSlot(3)).description, QString());

  // Following the hint by hand keeps it on show until the move.
  QTest::mouseClick(t->tableSlot(1), Qt::LeftButton);
  QTest::mouseClick(t->tableSlot(2), Qt::LeftButton);
  QVERIFY(keys.hintMark(1)->isVisible());
  QTest::mouseClick(t->humanSlot(1), Qt::LeftButton);
  QCOMPARE(h.model().pile.count(), 3);
  QVERIFY(!keys.hintShown());
  QVERIFY(!keys.hintMark(1)->isVisible());

  // The machine's turn: no hint.
  QVERIFY(h.model().CurrentTurn == Side::Machina);
  const qsizetype said = Access(h).announcer().history().size();
  QTest::mouseClick(t->humanSlot(2), Qt::RightButton);
  QVERIFY(!keys.hintShown());
  QCOMPARE(Access(h).announcer().history().size(), said);
}

void KeyboardTest::hintNotesACardThatTakesNothing() {
  Harness h;
  KnownDeal(h);
  TableWindow* t = h.table();
  TableKeys& keys = Access(h).tableKeys();
  QVERIFY(MakeActive(t));
  QVERIFY(TabTo(t->humanSlot(2)));  // the 9
  QVERIFY(Press(Qt::Key_S));
  QVERIFY(keys.hintShown());
  QVERIFY(keys.hintNote()->isVisible());
  QCOMPARE(keys.hintNote()->text(), QString("Ova karta ne moze nista da nosi."));
  QCOMPARE(Access(h).announcer().last(), QString("Savet: devetka karo ne moze nista da nosi."));
  for (int k = 1; k <= 4; ++k) QVERIFY(!keys.hinted(k));

  // Every key of the hint, on the 8 this time; each replaces the last.
  struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
  };
  for (const Key& key : {Key{Qt::Key_S, Qt::NoModifier}, Key{0x0421, Qt::NoModifier},
                         Key{Qt::Key_Menu, Qt::NoModifier}, Key{Qt::Key_F10, Qt::ShiftModifier}}) {
    QVERIFY(TabTo(t->humanSlot(2)));
    QVERIFY(Press(Qt::Key_S));
    QVERIFY(keys.hintNote()->isVisible());
    QVERIFY(TabTo(t->humanSlot(1)));
    QVERIFY(Press(key.key, key.modifiers));
    QVERIFY2(keys.hinted(1) && keys.hinted(2), qPrintable(QString::number(key.key, 16)));
    QVERIFY(!keys.hintNote()->isVisible());
  }
  // On a table card the hint key does nothing.
  keys.clearHint();
  QVERIFY(TabTo(t->tableSlot(1)));
  QVERIFY(Press(Qt::Key_S));
  QVERIFY(!keys.hintShown());
}

void KeyboardTest::screenReaderSeesTheDealtTable() {
  Harness h;
  KnownDeal(h);
  TableWindow* t = h.table();
  const QList<QObject*> children = AccessChildren(t);
  QList<QObject*> expected;
  for (int k = 1; k <= 4; ++k) expected << t->tableSlot(k);
  expected << t->findChild<QWidget*>("Spil2") << t->findChild<QWidget*>("Label1");
  for (int k = 1; k <= kHandSize; ++k) expected << t->machineSlot(k);
  for (int k = 1; k <= kHandSize; ++k) expected << t->humanSlot(k);
  expected << Access(h).announcer().board();
  // Empty slots, markers, the lower deck picture and the hidden button are
  // left out.
  QCOMPARE(children, expected);

  struct Seen {
    QWidget* widget;
    QAccessible::Role role;
    QString name;
  };
  const QString faceDown = QString::fromLatin1(kFaceDownName.data(), kFaceDownName.size());
  for (const Seen& s : {Seen{t->humanSlot(1), QAccessible::Button, "osmica karo"},
                        Seen{t->humanSlot(5), QAccessible::Button, "desetka karo"},
                        Seen{t->humanSlot(6), QAccessible::Button, "zandar karo"},
                        Seen{t->tableSlot(1), QAccessible::CheckBox, "petica herc"},
                        Seen{t->tableSlot(3), QAccessible::CheckBox, "kralj tref"},
                        Seen{t->machineSlot(2), QAccessible::Graphic, faceDown},
                        Seen{t->findChild<QWidget*>("Spil2"), QAccessible::Graphic, "spil"},
                        Seen{t->findChild<QWidget*>("Label1"), QAccessible::Button, "Podeli"}}) {
    QAccessibleInterface* iface = Iface(s.widget);
    QCOMPARE(iface->role(), s.role);
    QCOMPARE(iface->text(QAccessible::Name), s.name);
    QCOMPARE(iface->parent()->object(), t);
  }
  QVERIFY(Iface(t->findChild<QWidget*>("Label1"))->state().disabled);
  QVERIFY(Iface(t->humanSlot(1))->state().focusable);

  // The selected state follows the yellow frame.
  QAccessibleInterface* five = Iface(t->tableSlot(1));
  QVERIFY(five->state().checkable && !five->state().checked && !five->state().selected);
  QTest::mouseClick(t->tableSlot(1), Qt::LeftButton);
  QVERIFY(five->state().checked && five->state().selected);
  QVERIFY(!Iface(t->tableSlot(2))->state().checked);

  // A screen reader's "press" plays a card as a click does.
  QTest::mouseClick(t->tableSlot(2), Qt::LeftButton);
  QAccessibleActionInterface* play = Iface(t->humanSlot(1))->actionInterface();
  QVERIFY(play);
  QCOMPARE(play->actionNames().first(), QAccessibleActionInterface::pressAction());
  play->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(h.model().pile.count(), 3);
  // Played and taken cards leave the tree; the pile window names them.
  const QList<QObject*> now = AccessChildren(t);
  QVERIFY(!now.contains(t->humanSlot(1)));
  QVERIFY(!now.contains(t->tableSlot(1)));
  QVERIFY(!now.contains(t->tableSlot(2)));
  QStringList pile;
  for (QObject* o : AccessChildren(h.d().pileWindow())) pile << Iface(o)->text(QAccessible::Name);
  QCOMPARE(pile, (QStringList{"petica herc", "trojka pik", "osmica karo"}));
  QCOMPARE(Iface(h.d().scoreWindow()->rowLabel(Side::Covek, 1))->text(QAccessible::Name),
           QString("Covek, krug 1: 0"));
  QVERIFY(!AccessChildren(h.d().scoreWindow()).contains(h.d().scoreWindow()->rowLabel(Side::Covek, 2)));
}

void KeyboardTest::screenReaderFollowsTheMachine() {
  Harness h;
  h.newGame([](NewGameDialog* d) { d->trackBar()->setValue(500); });
  QTest::mouseClick(h.table()->findChild<QLabel*>("Label1"), Qt::LeftButton);
  h.setDeal({Card(7, C), Card(10, S), Card(10, H), Card(10, C)},
          {Card(7, H), Card(2, S), Card(2, C), Card(2, H), Card(3, S), Card(3, C)},
          {Card(2, D), Card(9, D), Card(6, D), Card(7, D), Card(5, D), Card(11, D)});
  TableWindow* t = h.table();
  const Announcer& announcer = Access(h).announcer();
  QTest::mouseClick(t->humanSlot(6), Qt::LeftButton);  // the jack, laid down
  QCOMPARE(announcer.last(), QString("Spustili ste na sto: zandar karo."));
  QTRY_VERIFY_WITH_TIMEOUT(h.markerIsYellow(1), 2000);
  QCOMPARE(announcer.last(), QString("Masina igra sedmica herc i nosi: sedmica tref."));
  QCOMPARE(Iface(t->machineSlot(1))->text(QAccessible::Name), QString("sedmica herc"));
  QVERIFY(Iface(t->tableSlot(1))->state().checked);
  QTRY_VERIFY_WITH_TIMEOUT(!h.model().hand(Side::Machina, 1).inPlay(), 2000);
  QCOMPARE(announcer.last(), QString("Masina odnela: sedmica tref, sedmica herc. Bodovi: 0."));
  QVERIFY(!AccessChildren(t).contains(t->machineSlot(1)));
  QStringList last;
  for (QObject* o : AccessChildren(h.d().lastTrickWindow())) last << Iface(o)->text(QAccessible::Name);
  QCOMPARE(last, (QStringList{"sedmica tref", "sedmica herc"}));

  // Its discard: nothing on the table makes a two or a three.
  QTest::mouseClick(t->humanSlot(2), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(h.model().CurrentTurn == Side::Covek && !h.engine().machinePending(), 3000);
  const QStringList& said = announcer.history();
  QCOMPARE(said.at(said.size() - 2), QString("Spustili ste na sto: devetka karo."));
  QVERIFY2(said.last().startsWith("Masina spusta na sto: "), qPrintable(said.last()));

  // The hidden button joins the tree with the reveal mode.
  auto* reveal = t->findChild<QPushButton*>("Button2");
  QVERIFY(!AccessChildren(t).contains(reveal));
  for (int i = 0; i < 5; ++i) t->close();
  h.d().session().notifyChanged();
  QVERIFY(AccessChildren(t).contains(reveal));
  QCOMPARE(Iface(reveal)->text(QAccessible::Name), QString("Otvori karte"));
}

namespace {

// Roles a player acts on or reads as a card: each needs a name.
bool NeedsName(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Slider:
    case QAccessible::EditableText:
    case QAccessible::Graphic:
    case QAccessible::StatusBar:
    case QAccessible::Window:
    case QAccessible::Dialog:
      return true;
    default:
      return false;
  }
}

void CheckNames(QAccessibleInterface* iface, const QString& path, QStringList& unnamed) {
  const QString here = path + "/" + iface->object()->objectName();
  if (NeedsName(iface->role()) && iface->text(QAccessible::Name).trimmed().isEmpty()) unnamed << here;
  for (int i = 0; i < iface->childCount(); ++i) CheckNames(iface->child(i), here, unnamed);
}

}  // namespace

void KeyboardTest::everyWindowAndControlHasAName() {
  Harness h;
  KnownDeal(h);
  h.toolbar()->toggle(6)->click();
  h.toolbar()->toggle(7)->click();
  h.toolbar()->toggle(8)->click();
  QTest::mouseClick(h.table()->tableSlot(1), Qt::LeftButton);
  QTest::mouseClick(h.table()->tableSlot(2), Qt::LeftButton);
  QTest::mouseClick(h.table()->humanSlot(1), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(h.model().CurrentTurn == Side::Covek && !h.engine().machinePending(), 3000);
  Desktop& d = h.d();
  QStringList unnamed;
  for (QWidget* w : std::initializer_list<QWidget*>{
           d.toolbar(), d.tableWindow(), d.exitDialog(), d.aboutBox(), d.newGameDialog(), d.backDialog(),
           d.scoreWindow(), d.nameDialog(), d.pileWindow(), d.lastTrickWindow()}) {
    QAccessibleInterface* iface = Iface(w);
    QVERIFY(NeedsName(iface->role()));
    CheckNames(iface, QString(), unnamed);
  }
  QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));

  // The painted buttons read as buttons with their captions.
  QStringList toolbar;
  for (QObject* o : AccessChildren(d.toolbar())) toolbar << Iface(o)->text(QAccessible::Name);
  QCOMPARE(toolbar, (QStringList{"Nova Igra", "Pozadina....", "Pomoc", "O programu...", "Izlaz",
                                 "Odnesene karte", "Rezultat", "Poslednja ruka"}));
  QCOMPARE(Iface(d.toolbar()->button(1))->text(QAccessible::Description),
           QString("Kliknuti ovde za pocetak nove igre"));
  // Nothing out of sight below a client area is listed.
  QVERIFY(!AccessChildren(d.newGameDialog()).contains(d.newGameDialog()->findChild<QWidget*>("GroupBox3")));
  for (int k = 1; k <= BackDialog::kPlaces; ++k) {
    QVERIFY(!AccessChildren(d.backDialog()).contains(d.backDialog()->spare(k)));
    QVERIFY(AccessChildren(d.backDialog()).contains(d.backDialog()->back(k)));
  }
  QVERIFY(!AccessChildren(d.scoreWindow()).contains(d.scoreWindow()->findChild<QWidget*>("Label12")));
}

void KeyboardTest::announcementsOfAPassAndTheWinner() {
  Harness h;
  h.newGame();
  QTest::mouseClick(h.table()->findChild<QLabel*>("Label1"), Qt::LeftButton);
  h.setDeal({Card(5, H), Card(3, S), Card(2, D), Card(4, C)},
          {Card(2, H), Card(2, S), Card(3, C), Card(4, S), Card(4, H), Card(3, H)},
          {Card(6, D), Card(9, D), Card(6, S), Card(7, D), Card(5, D), Card(8, D)});
  auto lastMove = [&h] {
    h.model().DealNumber = 4;
    for (int k = 1; k <= 6; ++k) h.model().ParkHandSlot(Side::Machina, k);
    for (int k = 2; k <= 6; ++k) h.model().ParkHandSlot(Side::Covek, k);
    h.model().CurrentTurn = Side::Covek;
    h.d().session().notifyChanged();
    QTest::mouseClick(h.table()->humanSlot(1), Qt::LeftButton);
  };
  const QStringList& said = Access(h).announcer().history();
  lastMove();
  QCOMPARE(said.mid(said.size() - 2),
           (QStringList{"Spustili ste na sto: sestica karo.",
                        "Kraj kruga 1. Karte: Covek 0, Masina 52. Talon nosi Masina. Bodovi u krugu: "
                        "Covek 0, Masina 3. Ukupno: Covek 0, Masina 3."}));
  // The machine near the end: the next pass ends the game.
  h.engine().mutableSheet().AddToPassRow(Side::Machina, 2, 98);
  h.engine().mutableSheet().AddToTotal(Side::Machina, 98);
  QTest::mouseClick(h.table()->findChild<QLabel*>("Label1"), Qt::LeftButton);
  h.setDeal({Card(5, H), Card(3, S), Card(2, D), Card(4, C)},
          {Card(2, H), Card(2, S), Card(3, C), Card(4, S), Card(4, H), Card(3, H)},
          {Card(6, D), Card(9, D), Card(6, S), Card(7, D), Card(5, D), Card(8, D)});
  lastMove();
  QCOMPARE(said.mid(said.size() - 3),
           (QStringList{"Spustili ste na sto: sestica karo.",
                        "Kraj kruga 2. Karte: Covek 0, Masina 52. Talon nosi Masina. Bodovi u krugu: "
                        "Covek 0, Masina 101. Ukupno: Covek 0, Masina 104.",
                        "Kraj igre. Pobednik je Masina. Ukupno: Covek 0, Masina 104."}));
  QCOMPARE(h.messages.last(), QString("Pobednik je Masina !"));
  QCOMPARE(CurrentAccessInfo(Access(h).announcer().board()).name, said.last());
  QCOMPARE(CurrentAccessInfo(Access(h).announcer().board()).role, QAccessible::StatusBar);
}

void KeyboardTest::eachAnnouncementIsANewNotification() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString log = dir.filePath("najave.txt");
  qputenv("ZEMRIK_ANNOUNCE_LOG", log.toUtf8());
  Harness h;
  qunsetenv("ZEMRIK_ANNOUNCE_LOG");
  KnownDeal(h);
  TableWindow* t = h.table();
  Announcer& announcer = Access(h).announcer();
  // A lay-down, and the machine's answer a moment later.
  QTest::mouseClick(t->humanSlot(6), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(h.model().CurrentTurn == Side::Covek && !h.engine().machinePending(), 5000);
  const QStringList said = announcer.history();
  QVERIFY(said.size() >= 3);

  // Each text its own notification object, shown, named by the text, in the
  // order said: a screen reader speaks an object that shows up, and drops
  // an event for an object it has just heard of.
  const QList<QWidget*> notes = announcer.notes();
  QCOMPARE(notes.size(), said.size());
  for (qsizetype i = 0; i < notes.size(); ++i) {
    QAccessibleInterface* iface = Iface(notes.at(i));
    QCOMPARE(iface->role(), QAccessible::Notification);
    QCOMPARE(iface->text(QAccessible::Name), said.at(i));
    QVERIFY(notes.at(i)->isVisible());
    QVERIFY(!iface->state().invisible);
  }
  QCOMPARE(QSet<QWidget*>(notes.begin(), notes.end()).size(), notes.size());
  QCOMPARE(AccessChildren(announcer.board()).size(), notes.size());
  // A long burst keeps the newest few, not an ever-growing list.
  for (int i = 0; i < 40; ++i) announcer.say(QString("Najava %1.").arg(i));
  const QList<QWidget*> kept = announcer.notes();
  QVERIFY(kept.size() >= 2 && kept.size() <= 16);
  QCOMPARE(Iface(kept.last())->text(QAccessible::Name), QString("Najava 39."));
  QCOMPARE(Iface(kept.at(kept.size() - 2))->text(QAccessible::Name), QString("Najava 38."));
  // The status object still holds the last text.
  QCOMPARE(Iface(announcer.board())->text(QAccessible::Name), announcer.last());

  // The log a test compares a screen reader's speech with: every text, in order.
  QFile file(log);
  QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
  const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  QCOMPARE(lines, announcer.history());
}

void KeyboardTest::aLongGameKeepsOnlyTheLatestTexts() {
  // An hour of play says thousands of texts; what is kept of them must not
  // grow with the game, or the game's memory creeps as it is played.
  Harness h;
  Announcer& announcer = Access(h).announcer();
  const int texts = 3 * int(Announcer::kKeptTexts) + 7;
  for (int i = 0; i < texts; ++i) announcer.say(QString("Najava %1.").arg(i));
  const QStringList& kept = announcer.history();
  QCOMPARE(kept.size(), Announcer::kKeptTexts);
  QCOMPARE(kept.first(), QString("Najava %1.").arg(texts - int(Announcer::kKeptTexts)));
  QCOMPARE(kept.last(), QString("Najava %1.").arg(texts - 1));
  QCOMPARE(announcer.last(), kept.last());
  QVERIFY(announcer.notes().size() <= 16);
}

void KeyboardTest::statusKeyTellsWhereTheGameStands() {
  Harness h;
  QCOMPARE(Access(h).announcer().whereTheGameStands(),
           QString("Igra jos nije pocela. Novu igru pocinje Nova Igra."));
  KnownDeal(h);
  TableWindow* t = h.table();
  QVERIFY(MakeActive(t));
  const Announcer& announcer = Access(h).announcer();
  // On both layouts, with or without Shift.
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
  };
  for (const Case& c : {Case{Qt::Key_I, Qt::NoModifier}, Case{0x0418, Qt::NoModifier},
                        Case{Qt::Key_I, Qt::ShiftModifier}}) {
    const qsizetype before = announcer.history().size();
    QVERIFY(Press(c.key, c.modifiers));
    QCOMPARE(announcer.history().size(), before + 1);
    QCOMPARE(announcer.last(), QString("Krug 1, deljenje 1. Na potezu: Covek. Karte u ruci: Covek 6, Masina 6. "
                                       "Ukupno: Covek 0, Masina 0. Ruku kaze R, sto T."));
  }
  // The hand changes as cards are played.
  QTest::mouseClick(t->humanSlot(6), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(h.model().CurrentTurn == Side::Covek && !h.engine().machinePending(), 5000);
  QVERIFY(MakeActive(t));
  QVERIFY(Press(Qt::Key_I));
  QVERIFY2(announcer.last().startsWith("Krug 1, deljenje 1. Na potezu: Covek. Karte u ruci: Covek 5, Masina 5. "),
           qPrintable(announcer.last()));
  // A name left blank on the score sheet is said as the side's own.
  h.engine().SetPlayerName(Side::Covek, "");
  QVERIFY(Press(Qt::Key_I));
  QVERIFY2(announcer.last().contains(" Na potezu: Covek. Karte u ruci: Covek 5, Masina 5. "),
           qPrintable(announcer.last()));
  // The help names the key.
  QFile help(ZEMRIK_HELP_SOURCE);
  QVERIFY(help.open(QIODevice::ReadOnly));
  QVERIFY(QString::fromUtf8(help.readAll()).contains("<li><b>I</b>: "));
}

namespace {

// Every radio button that Tab or Shift+Tab gave the focus, and whether it
// was the chosen one of its group then: a screen reader speaks each.
class TabbedRadios : public QObject {
 public:
  QList<QPair<QString, bool>> seen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (auto* radio = qobject_cast<QRadioButton*>(watched);
          radio && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
        seen.append({radio->text(), radio->isChecked()});
      }
    }
    return false;
  }
};

}  // namespace

void KeyboardTest::newGameDialogByKeys() {
  Harness h;
  TabbedRadios tabbed;
  qApp->installEventFilter(&tabbed);
  auto stopWatching = qScopeGuard([&tabbed] { qApp->removeEventFilter(&tabbed); });
  QVERIFY(MakeActive(h.toolbar()));
  NewGameDialog* d = h.d().newGameDialog();
  // Escape keeps its meaning: "Odustani".
  WhileModal(d, [] { Press(Qt::Key_Return); }, [] { Press(Qt::Key_Escape); });
  QCOMPARE(d->result(), kResultCancel);
  QVERIFY(!h.table()->isVisible());

  QVERIFY(MakeActive(h.toolbar()));
  WhileModal(
      d, [] { Press(Qt::Key_Return); },
      [d] {
        QVERIFY(TabTo(d->preview()));
        QVERIFY(Press(Qt::Key_Space));  // the other design
        QVERIFY(d->radio(8)->isChecked());
        QVERIFY(TabTo(d->radio(5)));
        QVERIFY(Press(Qt::Key_Down));  // within the group, as radio buttons do
        QVERIFY(d->radio(6)->isChecked());
        QVERIFY(TabTo(d->cancelButton()));
        QVERIFY(Press(Qt::Key_Left));
        QCOMPARE(Focus(), d->okButton());
        QVERIFY(Press(Qt::Key_Right));
        QCOMPARE(Focus(), d->cancelButton());
        QVERIFY(Press(Qt::Key_Return));  // Enter on "Odustani" is "Odustani"
      });
  QCOMPARE(d->result(), kResultCancel);
  QVERIFY(d->radio(6)->isChecked());
  // The radios below the client area are never reached.
  QVERIFY(!(d->radio(7)->focusPolicy() & Qt::TabFocus));

  QVERIFY(MakeActive(h.toolbar()));
  WhileModal(
      d, [] { Press(Qt::Key_Return); },
      [d] {
        // Tab enters a group at its chosen button.
        QVERIFY(TabTo(d->radio(1)));
        QVERIFY(!TabTo(d->radio(2)));
        QVERIFY(TabTo(d->radio(1)));
        QVERIFY(Press(Qt::Key_Down));
        QVERIFY(d->radio(2)->isChecked());
        QVERIFY(Press(Qt::Key_Return));  // elsewhere Enter is OK
      });
  QCOMPARE(d->result(), kResultOk);
  QCOMPARE(h.model().CurrentTurn, std::optional<Side>(Side::Machina));
  QVERIFY(h.engine().geniusSelected());
  QCOMPARE(h.model().catalogue.faceDesign(), FaceDesign::Spil2);
  // The pace slider reads as the seconds shown beside it.
  QAccessibleValueInterface* pace = Iface(d->trackBar())->valueInterface();
  QVERIFY(pace);
  QCOMPARE(Iface(d->trackBar())->text(QAccessible::Name), QString("Brzina igre"));
  QCOMPARE(pace->minimumValue().toDouble(), 0.5);
  QCOMPARE(pace->maximumValue().toDouble(), 2.0);
  for (int ms : {500, 1000, 1250, 1999, 2000}) {
    d->trackBar()->setValue(ms);
    QCOMPARE(pace->currentValue().toDouble(), QLocale().toDouble(d->paceLabel()->text()));
  }
  pace->setCurrentValue(1.5);
  QCOMPARE(d->trackBar()->value(), 1500);
  // Tab never stopped, not even for a moment, on a level or a first player
  // that was not the choice.
  QVERIFY(!tabbed.seen.isEmpty());
  for (const auto& [text, chosen] : tabbed.seen) QVERIFY2(chosen, qPrintable(text));
}

void KeyboardTest::backDialogByKeys() {
  Harness h;
  QVERIFY(MakeActive(h.toolbar()));
  QVERIFY(Press(Qt::Key_Right));
  QCOMPARE(Focus(), h.toolbar()->button(4));
  BackDialog* b = h.d().backDialog();
  QTRY_VERIFY(h.engine().cardBack() != 0);
  const int before = h.engine().cardBack();
  QCOMPARE(before, kDefaultCardBack);
  // The dialog opens on the back in use: Enter meant as OK keeps it.
  WhileModal(
      b, [] { Press(Qt::Key_Return); },
      [b, before] {
        QCOMPARE(Focus(), b->back(before));
        QVERIFY(Press(Qt::Key_Return));
      });
  QCOMPARE(b->result(), kResultOk);
  QCOMPARE(h.engine().cardBack(), before);

  QVERIFY(MakeActive(h.toolbar()));
  WhileModal(
      b, [] { Press(Qt::Key_Return); },
      [b, before] {
        QCOMPARE(Focus(), b->back(before));
        QVERIFY(Press(Qt::Key_Up));
        QCOMPARE(Focus(), b->back(before - 4));
        QVERIFY(Press(Qt::Key_Down));
        QVERIFY(Press(Qt::Key_Left));
        QVERIFY(Press(Qt::Key_Left));
        QCOMPARE(Focus(), b->back(6));
        QVERIFY(Press(Qt::Key_Space));
        QCOMPARE(b->marked(), std::optional<int>(6));
        QVERIFY(Iface(b->back(6))->state().checked);
        QVERIFY(Press(Qt::Key_Space));
        QCOMPARE(b->marked(), std::nullopt);
        QVERIFY(Press(Qt::Key_Space));
        QVERIFY(Press(Qt::Key_Escape));  // "Odustani"
      });
  QCOMPARE(b->result(), kResultCancel);
  QCOMPARE(h.engine().cardBack(), before);

  // Enter on a back chooses it.
  QVERIFY(MakeActive(h.toolbar()));
  WhileModal(
      b, [] { Press(Qt::Key_Return); },
      [b] {
        QVERIFY(TabTo(b->back(3)));
        QVERIFY(Press(Qt::Key_Return));
      });
  QCOMPARE(b->result(), kResultOk);
  QCOMPARE(h.engine().cardBack(), 3);

  // Enter on a push button presses it.
  QVERIFY(MakeActive(h.toolbar()));
  WhileModal(
      b, [] { Press(Qt::Key_Return); },
      [b] {
        QCOMPARE(Focus(), b->back(3));
        QVERIFY(Press(Qt::Key_Space));
        QVERIFY(TabTo(b->cancelButton()));
        QVERIFY(Press(Qt::Key_Return));
      });
  QCOMPARE(b->result(), kResultCancel);
  QCOMPARE(h.engine().cardBack(), 3);
}

void KeyboardTest::exitAndAboutByKeys() {
  Harness h;
  QVERIFY(MakeActive(h.toolbar()));
  ExitDialog* x = h.d().exitDialog();
  QVERIFY(TabTo(h.toolbar()->button(5)));
  WhileModal(
      x, [] { Press(Qt::Key_Return); },
      [x] {
        QCOMPARE(Focus(), x->yesButton());
        QVERIFY(Press(Qt::Key_Escape));  // not a way out
        QVERIFY(x->isVisible());
        QVERIFY(Press(Qt::Key_Right));
        QCOMPARE(Focus(), x->noButton());
        QVERIFY(Press(Qt::Key_Return));
      });
  QCOMPARE(x->result(), kResultCancel);
  QVERIFY(!h.d().shuttingDown());

  AboutBox* about = h.d().aboutBox();
  QVERIFY(MakeActive(h.toolbar()));
  QVERIFY(TabTo(h.toolbar()->button(2)));
  WhileModal(about, [] { Press(Qt::Key_Return); }, [] { Press(Qt::Key_Return); });
  QCOMPARE(about->result(), kResultOk);
  QVERIFY(MakeActive(h.toolbar()));
  WhileModal(about, [] { Press(Qt::Key_Space); }, [] { Press(Qt::Key_Escape); });
  QCOMPARE(about->result(), kResultCancel);

  QVERIFY(MakeActive(h.toolbar()));
  QVERIFY(TabTo(h.toolbar()->button(5)));
  WhileModal(
      x, [] { Press(Qt::Key_Space); },
      [] {
        QVERIFY(Press(Qt::Key_Right));
        QVERIFY(Press(Qt::Key_Left));
        QVERIFY(Press(Qt::Key_Space));  // "DA"
      });
  QCOMPARE(x->result(), kResultOk);
  QVERIFY(h.d().shuttingDown());
}

void KeyboardTest::toolbarWindowsAndNamesByKeys() {
  Harness h;
  QTemporaryDir helpDir;
  QVERIFY(QFile::copy(ZEMRIK_HELP_SOURCE, helpDir.filePath("zemrik.hlp")));
  const QString oldCurrent = QDir::currentPath();
  QDir::setCurrent(helpDir.path());
  KnownDeal(h);
  ToolbarWindow* toolbar = h.toolbar();
  QVERIFY(MakeActive(toolbar));
  // From the last large button the arrow goes on to the toggle in line
  // with it; up and down among the toggles.
  QVERIFY(TabTo(toolbar->button(5)));
  QVERIFY(Press(Qt::Key_Right));
  QCOMPARE(Focus(), toolbar->toggle(7));
  QVERIFY(Press(Qt::Key_Up));
  QCOMPARE(Focus(), toolbar->toggle(6));
  QVERIFY(Press(Qt::Key_Down));
  QVERIFY(Press(Qt::Key_Down));
  QCOMPARE(Focus(), toolbar->toggle(8));
  QVERIFY(Press(Qt::Key_Left));
  QCOMPARE(Focus(), toolbar->button(5));
  QVERIFY(Press(Qt::Key_Right));
  QCOMPARE(Focus(), toolbar->toggle(7));
  QVERIFY(Press(Qt::Key_Return));
  QVERIFY(toolbar->toggle(7)->isChecked());
  ScoreWindow* score = h.d().scoreWindow();
  QVERIFY(score->isVisible());

  // F6 walks the game's windows.
  QVERIFY(Press(Qt::Key_F6));
  QTRY_VERIFY(h.table()->isActiveWindow());
  QVERIFY(Press(Qt::Key_F6));
  QTRY_VERIFY(score->isActiveWindow());
  QVERIFY(Press(Qt::Key_F6, Qt::ShiftModifier));
  QTRY_VERIFY(h.table()->isActiveWindow());
  QVERIFY(Press(Qt::Key_F6, Qt::ShiftModifier));
  QTRY_VERIFY(toolbar->isActiveWindow());

  // A name from the score sheet by keys.
  QVERIFY(MakeActive(score));
  QVERIFY(TabTo(score->nameLabel(Side::Machina)));
  NameDialog* name = h.d().nameDialog();
  WhileModal(
      name, [] { Press(Qt::Key_Return); },
      [name] {
        QCOMPARE(Focus(), name->edit());
        QTest::keyClicks(name->edit(), "Pera");
        QVERIFY(Press(Qt::Key_Escape));
        QVERIFY(name->isVisible());
        QVERIFY(Press(Qt::Key_Return));
      });
  QCOMPARE(h.engine().sheet().Name(Side::Machina), std::string("Pera"));
  // Back on the score sheet, at the name, not on the toolbar.
  QTRY_VERIFY(score->isActiveWindow());
  QCOMPARE(Focus(), score->nameLabel(Side::Machina));
  QCOMPARE(Iface(score->nameLabel(Side::Machina))->text(QAccessible::Name), QString("Pera"));

  // "Pomoc" opens the help; Escape closes it.
  QVERIFY(MakeActive(toolbar));
  QVERIFY(TabTo(toolbar->button(3)));
  QVERIFY(Press(Qt::Key_Space));
  QWidget* help = ShownHelpWindow();
  QVERIFY2(help, qPrintable(h.messages.join("; ")));
  QVERIFY(MakeActive(help));
  QVERIFY(Press(Qt::Key_Escape));
  QTRY_VERIFY(!help || !help->isVisible());
  QDir::setCurrent(oldCurrent);
}

void KeyboardTest::helpLinksForAScreenReader() {
  Harness h;
  HelpFileHere helpFile;
  QVERIFY(helpFile.ready);
  // The links as the file writes them, in order: their targets and texts.
  QFile file(ZEMRIK_HELP_SOURCE);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QStringList targets;
  QStringList texts;
  const QRegularExpression anchor(R"re(<a href="([^"]+)">([^<]+)</a>)re");
  for (const QRegularExpressionMatch& m : anchor.globalMatch(QString::fromUtf8(file.readAll()))) {
    targets << m.captured(1);
    texts << m.captured(2).simplified();
  }
  QVERIFY(texts.size() >= 3);

  ToolbarWindow* toolbar = h.toolbar();
  QVERIFY(MakeActive(toolbar));
  QVERIFY(TabTo(toolbar->button(3)));
  QVERIFY(Press(Qt::Key_Space));
  QWidget* help = ShownHelpWindow();
  QVERIFY2(help, qPrintable(h.messages.join("; ")));
  QVERIFY(MakeActive(help));
  auto* browser = help->findChild<QTextBrowser*>("help_browser");
  QVERIFY(browser);
  QCOMPARE(Focus(), browser);

  // Every link an object of its own under the text's viewport, named by
  // its text, inside the window.
  QAccessibleInterface* viewport = Iface(browser->viewport());
  QCOMPARE(viewport->childCount(), texts.size());
  const QRect shown(browser->viewport()->mapToGlobal(QPoint(0, 0)), browser->viewport()->size());
  QList<QAccessibleInterface*> links;
  for (int i = 0; i < viewport->childCount(); ++i) {
    QAccessibleInterface* link = viewport->child(i);
    QVERIFY(link && link->isValid());
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), texts.at(i));
    QCOMPARE(link->parent(), viewport);
    QCOMPARE(viewport->indexOfChild(link), i);
    QVERIFY(link->state().focusable);
    links << link;
  }
  QVERIFY(shown.contains(links.first()->rect()));
  QVERIFY(!links.first()->rect().isEmpty());
  QVERIFY(!links.first()->state().offscreen);
  QCOMPARE(viewport->childAt(links.at(1)->rect().center().x(), links.at(1)->rect().center().y()), links.at(1));

  // Tab and Shift+Tab walk the links; the one reached has the focus, the
  // others not; a caret move leaves the links for the text, and Tab from
  // there starts again at the first link, as Qt's browser does.
  const auto focusedLinks = [&links] {
    QList<int> focused;
    for (int i = 0; i < links.size(); ++i) {
      if (links.at(i)->state().focused) focused << i;
    }
    return focused;
  };
  QVERIFY(focusedLinks().isEmpty());
  struct Step {
    int key;
    Qt::KeyboardModifiers modifiers;
    QList<int> focused;
  };
  for (const Step& step : {Step{Qt::Key_Tab, Qt::NoModifier, {0}}, Step{Qt::Key_Tab, Qt::NoModifier, {1}},
                           Step{Qt::Key_Tab, Qt::ShiftModifier, {0}}, Step{Qt::Key_Down, Qt::NoModifier, {}},
                           Step{Qt::Key_Tab, Qt::NoModifier, {0}}}) {
    QVERIFY(Press(step.key, step.modifiers));
    QTRY_COMPARE(focusedLinks(), step.focused);
    QCOMPARE(Focus(), browser);
    if (!step.focused.isEmpty()) QCOMPARE(browser->textCursor().selectedText(), texts.at(step.focused.first()));
  }

  // Pressing a link, as a screen reader does, goes to its section.
  const int last = static_cast<int>(links.size()) - 1;
  QVERIFY(targets.at(last).startsWith('#'));
  QCOMPARE(browser->verticalScrollBar()->value(), 0);
  QAccessibleActionInterface* action = links.at(last)->actionInterface();
  QVERIFY(action);
  QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  action->doAction(QAccessibleActionInterface::pressAction());
  QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);
  QVERIFY(links.first()->state().offscreen);

  // A new text, new links; the old ones are gone.
  const QAccessible::Id old = QAccessible::uniqueId(links.first());
  browser->setHtml(R"(<p>Vidi <a href="#dole">dole</a>.</p><p><a name="dole"></a>Dole.</p>)");
  QVERIFY(!QAccessible::accessibleInterface(old));
  QCOMPARE(viewport->childCount(), 1);
  QCOMPARE(viewport->child(0)->text(QAccessible::Name), QString("dole"));
}

void KeyboardTest::keyMapFitsSerbianLayoutsAndTheHelpFile() {
  // Keys that move or turn into letters on the Serbian layouts.
  const QList<int> unsafe{Qt::Key_Y,          Qt::Key_Z,         Qt::Key_BracketLeft, Qt::Key_BracketRight,
                          Qt::Key_Semicolon,  Qt::Key_Apostrophe, Qt::Key_Backslash,  Qt::Key_Slash,
                          Qt::Key_QuoteLeft,  Qt::Key_Minus,      Qt::Key_Equal,      Qt::Key_Comma,
                          Qt::Key_Period,     Qt::Key_Question};
  QFile help(ZEMRIK_HELP_SOURCE);
  QVERIFY(help.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(help.readAll());
  // The key list: the keys each item of the section's list begins with.
  const qsizetype section = text.indexOf(QStringLiteral("<a name=\"tastatura\">"));
  QVERIFY(section > 0);
  QString keys;
  const QRegularExpression firstCell(QStringLiteral("<li><b>([^<]*)</b>: "));
  for (const QRegularExpressionMatch& m :
       firstCell.globalMatch(text.mid(section, text.indexOf(QStringLiteral("<h2>"), section) - section))) {
    keys += m.captured(1) + QLatin1Char('\n');
  }
  QSet<KeyCommand> latinLetters;
  QSet<KeyCommand> cyrillicLetters;
  for (const KeyBinding& b : KeyBindings()) {
    QVERIFY2(!unsafe.contains(b.key), qPrintable(QString::number(b.key, 16)));
    if (b.key >= Qt::Key_A && b.key <= Qt::Key_Z) latinLetters << b.command;
    if (b.key >= 0x0400 && b.key <= 0x04FF) cyrillicLetters << b.command;
    // Named whole in the key list: F1 is not the F1 of Shift+F10.
    if (*b.label) {
      const QRegularExpression named(QStringLiteral("(^|[^\\w+])%1(?![\\w+])")
                                         .arg(QRegularExpression::escape(QString::fromLatin1(b.label))));
      QVERIFY2(named.match(keys).hasMatch(), b.label);
    }
    // The map answers its own keys.
    const QKeyEvent event(QEvent::KeyPress, b.key, b.modifiers);
    QCOMPARE(CommandForKey(event), b.command);
  }
  QCOMPARE(cyrillicLetters, latinLetters);
  for (const char* word : {"desni klik", "EkspeRat", "karta okrenuta licem nadole", "Najave"}) {
    QVERIFY2(text.contains(QString::fromLatin1(word), Qt::CaseInsensitive), word);
  }
  // Keypad Enter is Enter; a key with Ctrl is no command.
  QCOMPARE(CommandForKey(QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier)), KeyCommand::Confirm);
  QCOMPARE(CommandForKey(QKeyEvent(QEvent::KeyPress, Qt::Key_P, Qt::ControlModifier)), KeyCommand::None);
  QCOMPARE(CommandForKey(QKeyEvent(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier)), KeyCommand::None);
}

namespace {

// The screen reader's side of Qt's accessibility switched on for a test,
// with every event it would be sent kept for the test to read.
class ListeningReader {
 public:
  ListeningReader() {
    Events().clear();
    QAccessible::installUpdateHandler(&Keep);
    QAccessible::setActive(true);
  }
  ~ListeningReader() {
    QAccessible::setActive(false);
    QAccessible::installUpdateHandler(nullptr);
  }
  struct Event {
    QObject* object;
    QAccessible::Event type;
  };
  static QList<Event>& Events() {
    static QList<Event> events;
    return events;
  }
  static bool Sent(QObject* object, QAccessible::Event type) {
    for (const Event& e : Events()) {
      if (e.object == object && e.type == type) return true;
    }
    return false;
  }

 private:
  static void Keep(QAccessibleEvent* event) { Events().append({event->object(), event->type()}); }
};

// A key of the keypad, as the X server sends it with Num Lock off.
void PressKeypad(int key) {
  QWidget* target = QApplication::focusWidget();
  if (!target) target = QApplication::activeWindow();
  QKeyEvent press(QEvent::KeyPress, key, Qt::KeypadModifier, key == Qt::Key_Enter ? "\r" : "");
  QKeyEvent release(QEvent::KeyRelease, key, Qt::KeypadModifier, key == Qt::Key_Enter ? "\r" : "");
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
}

int CardsInHand(Harness& h) {
  int n = 0;
  for (int k = 1; k <= kHandSize; ++k) n += h.model().hand(Side::Covek, k).inPlay() ? 1 : 0;
  return n;
}

}  // namespace

void KeyboardTest::keypadIsTheScreenReadersWhileOneListens() {
  Harness h;
  KnownDeal(h);
  TableWindow* t = h.table();
  QVERIFY(MakeActive(t));
  QVERIFY(TabTo(t->humanSlot(1)));
  const Announcer& announcer = Access(h).announcer();
  {
    ListeningReader reader;
    // Orca's "where am I", pressed twice for more: no card is played, the
    // keypad's arrows move nothing; the keypad's digits are the player's.
    PressKeypad(Qt::Key_Enter);
    PressKeypad(Qt::Key_Enter);
    PressKeypad(Qt::Key_Right);
    QCOMPARE(CardsInHand(h), 6);
    QCOMPARE(Focus(), t->humanSlot(1));
    QVERIFY(!h.engine().machinePending());
    PressKeypad(Qt::Key_1);
    QVERIFY(h.model().slot(1).marked);
    PressKeypad(Qt::Key_1);
    // Asked for by N, the keypad is the game's.
    QVERIFY(Press(Qt::Key_N));
    QCOMPARE(announcer.last(), QString("Numericka tastatura sada igra."));
    QVERIFY(Access(h).keypadForGame());
    PressKeypad(Qt::Key_Enter);
    QCOMPARE(CardsInHand(h), 5);
    QVERIFY(Press(Qt::Key_N));
    QCOMPARE(announcer.last(), QString("Numericka tastatura je sada citaca ekrana."));
  }
  // Without a screen reader the keypad Enter is Enter.
  QTRY_VERIFY_WITH_TIMEOUT(h.model().CurrentTurn == Side::Covek && !h.engine().machinePending(), 5000);
  QVERIFY(MakeActive(t));
  QVERIFY(TabTo(t->humanSlot(3)));
  PressKeypad(Qt::Key_Enter);
  QCOMPARE(CardsInHand(h), 4);
}

void KeyboardTest::handAndTableInOneKeyEach() {
  Harness h;
  KnownDeal(h);
  TableWindow* t = h.table();
  QVERIFY(MakeActive(t));
  const Announcer& announcer = Access(h).announcer();
  QVERIFY(Press(Qt::Key_R));
  QCOMPARE(announcer.last(), QString("Ruka, 6 karata: osmica karo, devetka karo, sestica karo, sedmica karo, "
                                     "desetka karo, zandar karo."));
  // The table in Tab order, top row then bottom row, numbered.
  QVERIFY(Press(Qt::Key_T));
  QCOMPARE(announcer.last(), QString("Sto, 4 karte. 1 petica herc. 2 trojka pik. 3 dama karo. 4 kralj tref."));
  QCOMPARE(Access(h).tableKeys().numberedTableSlots(), (std::vector<int>{1, 2, 4, 3}));
  // The digits select by those numbers, and say what they did.
  QVERIFY(Press(Qt::Key_1));
  QVERIFY(h.model().slot(1).marked);
  QCOMPARE(announcer.last(), QString("petica herc izabrana."));
  QVERIFY(Press(Qt::Key_3));
  QVERIFY(h.model().slot(4).marked);
  QVERIFY(Press(Qt::Key_3));
  QVERIFY(!h.model().slot(4).marked);
  QCOMPARE(announcer.last(), QString("dama karo nije izabrana."));
  QVERIFY(Press(Qt::Key_9));
  QCOMPARE(announcer.last(), QString("Na stolu nema karte 9."));
  // Selected and hinted cards are said as such; Cyrillic letters too.
  QVERIFY(TabTo(t->humanSlot(1)));
  QVERIFY(Press(Qt::Key_S));
  QVERIFY(Press(0x0422));
  QCOMPARE(announcer.last(), QString("Sto, 4 karte. 1 petica herc, izabrana, savet. 2 trojka pik, savet. "
                                     "3 dama karo. 4 kralj tref."));
  // A move by ear: 2, then Enter on the focused eight takes five and three.
  QVERIFY(Press(Qt::Key_2));
  QVERIFY(Press(Qt::Key_Return));
  QCOMPARE(h.model().pile.count(), 3);
  QVERIFY(Press(0x0420));
  QVERIFY2(announcer.history().last().startsWith("Ruka, 5 karata: devetka karo,") ||
               announcer.history().last().startsWith("Masina"),
           qPrintable(announcer.last()));
  // Key I's answer and the help name both keys.
  QVERIFY(Access(h).announcer().whereTheGameStands().endsWith("Ruku kaze R, sto T."));
  QFile help(ZEMRIK_HELP_SOURCE);
  QVERIFY(help.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(help.readAll());
  for (const char* line : {"<li><b>R</b>: ", "<li><b>T</b>: ", "<li><b>1 do 9</b>: ", "<li><b>N</b>: "}) {
    QVERIFY2(text.contains(QString::fromLatin1(line)), line);
  }
}

namespace {

enum class Moment { OneCardLeft, MachineToMove, BetweenDeals, GameOver };

}  // namespace

void KeyboardTest::everyKeyOfTheTableIsAnswered_data() {
  QTest::addColumn<int>("moment");
  QTest::newRow("one card left, an empty table") << static_cast<int>(Moment::OneCardLeft);
  QTest::newRow("the machine to move") << static_cast<int>(Moment::MachineToMove);
  QTest::newRow("between deals") << static_cast<int>(Moment::BetweenDeals);
  QTest::newRow("after the game's end") << static_cast<int>(Moment::GameOver);
}

void KeyboardTest::everyKeyOfTheTableIsAnswered() {
  QFETCH(int, moment);
  Harness h;
  KnownDeal(h);
  TableWindow* t = h.table();
  TableModel& m = h.model();
  // The moment, set up on the table of the known deal.
  for (int k = 2; k <= 6; ++k) m.ParkHandSlot(Side::Covek, k);
  for (int k = 1; k <= 4; ++k) {
    m.slot(k).card = 0;
    m.slot(k).marked = false;
  }
  switch (static_cast<Moment>(moment)) {
    case Moment::OneCardLeft:
      break;
    case Moment::MachineToMove:
      m.CurrentTurn = Side::Machina;
      break;
    case Moment::BetweenDeals:
      m.ParkHandSlot(Side::Covek, 1);
      for (int k = 1; k <= 6; ++k) m.ParkHandSlot(Side::Machina, k);
      m.DealAllowed = true;
      m.DealNumber = 2;
      break;
    case Moment::GameOver:
      h.engine().mutableSheet().AddToTotal(Side::Machina, 101);
      m.DealNumber = 4;
      for (int k = 1; k <= 6; ++k) m.ParkHandSlot(Side::Machina, k);
      QTest::mouseClick(t->humanSlot(1), Qt::LeftButton);
      QVERIFY(h.engine().gameOver());
      break;
  }
  h.d().session().notifyChanged();
  const Position start = h.engine().position();
  const Announcer& announcer = Access(h).announcer();
  // F1's answer is the help window itself, which needs its file.
  HelpFileHere helpFile;
  QVERIFY(helpFile.ready);
  for (const KeyBinding& b : KeyBindings()) {
    // Window cycling is the reader's own to say, as a window comes up.
    if (b.command == KeyCommand::NextWindow || b.command == KeyCommand::PreviousWindow) continue;
    h.engine().Restore(start);
    h.d().session().notifyChanged();
    QVERIFY(MakeActive(t));
    QWidget* before = Focus();
    const qsizetype said = announcer.history().size();
    QVERIFY(Press(b.key, b.modifiers));
    // A window that comes up is said by the reader as it comes.
    QWidget* help = ShownHelpWindow();
    const bool answered = announcer.history().size() > said || Focus() != before || help;
    QVERIFY2(answered, qPrintable(QString("%1 (%2) said nothing").arg(QString::number(b.key, 16), b.label)));
    if (help) help->close();
  }
  // What the reported silences say now.
  h.engine().Restore(start);
  h.d().session().notifyChanged();
  QVERIFY(MakeActive(t));
  switch (static_cast<Moment>(moment)) {
    case Moment::OneCardLeft:
      QVERIFY(Press(Qt::Key_Tab));
      QCOMPARE(announcer.last(), QString("Dalje nema nista, fokus ostaje na: osmica karo."));
      QVERIFY(Press(Qt::Key_Left));
      QCOMPARE(announcer.last(), QString("Dalje nema nista, fokus ostaje na: osmica karo."));
      QVERIFY(Press(Qt::Key_Escape));
      QCOMPARE(announcer.last(), QString("Nema izabranih karata."));
      break;
    case Moment::MachineToMove:
      QVERIFY(Press(Qt::Key_Return));
      QCOMPARE(announcer.last(), QString("Na potezu je Masina."));
      QCOMPARE(CardsInHand(h), 1);
      break;
    case Moment::BetweenDeals:
      QVERIFY(Press(Qt::Key_Tab));
      QCOMPARE(Focus(), t->findChild<QWidget*>("Label1"));
      QVERIFY(Press(Qt::Key_S));
      QCOMPARE(announcer.last(), QString("Ruke su prazne, P deli."));
      break;
    case Moment::GameOver:
      QVERIFY(Press(Qt::Key_P));
      QCOMPARE(announcer.last(), QString("Igra je zavrsena. Novu igru pocinje Nova Igra."));
      break;
  }
}

void KeyboardTest::dialogsAnswerTheirKeys() {
  Harness h;
  // The keeper gives the toolbar its menu.
  QTemporaryDir data;
  h.d().keepGameIn(data.path());
  ListeningReader reader;
  KnownDeal(h);
  const Announcer& announcer = Access(h).announcer();
  // Esc clears a selection and says so.
  QVERIFY(MakeActive(h.table()));
  QVERIFY(Press(Qt::Key_1));
  QVERIFY(Press(Qt::Key_Escape));
  QVERIFY(!h.model().slot(1).marked);
  QCOMPARE(announcer.last(), QString("Izbor ponisten."));

  // The card backs say what they show and which is on the table; the
  // choice OK took is said when the dialog has gone.
  BackDialog* b = h.d().backDialog();
  ToolbarWindow* toolbar = h.toolbar();
  QTRY_VERIFY(h.engine().cardBack() != 0);
  QStringList names;
  FromToolbar(toolbar, toolbar->button(4), b, [b, &names] {
    for (int k = 1; k <= BackDialog::kPlaces; ++k) names << CurrentAccessInfo(b->back(k)).name;
    QCOMPARE(Focus(), b->back(8));
    QVERIFY(Press(Qt::Key_Left));
    QVERIFY(Press(Qt::Key_Return));
  });
  QCOMPARE(names.at(7), QString("Poledjina 8: klasicna sara, teget boja, u upotrebi"));
  QCOMPARE(names.at(0), QString("Poledjina 1: pariski ornament, crvena boja"));
  QCOMPARE(names.filter("u upotrebi").size(), 1);
  QCOMPARE(h.engine().cardBack(), 7);
  QTRY_COMPARE(announcer.last(), QString("Poledjina na stolu: cipka, ljubicasta boja."));

  // Space on "Promeni spil": the new design is said at once, and is the
  // focused picture's description.
  NewGameDialog* d = h.d().newGameDialog();
  FromToolbar(toolbar, toolbar->button(1), d, [d, &h] {
    // Each radio button says where it stands in its group.
    QCOMPARE(Iface(d->radio(1))->text(QAccessible::Description), QString("1 od 2"));
    QCOMPARE(Iface(d->radio(4))->text(QAccessible::Description), QString("2 od 5"));
    QVERIFY(TabTo(d->preview()));
    QVERIFY(Press(Qt::Key_Space));
    // Told at once, not at the next move of the game.
    QCOMPARE(PublishedAccessInfo(d->preview()).description, QString("Spil 2"));
    QCOMPARE(Iface(d->preview())->text(QAccessible::Description), QString("Spil 2"));
    QCOMPARE(Access(h).announcer().last(), QString("Izabran Spil 2."));
    QVERIFY(Press(Qt::Key_Escape));
  });

  // Shift+F10 on the toolbar opens its menu; where there is none, it says so.
  QVERIFY(MakeActive(toolbar));
  QVERIFY(TabTo(toolbar->button(1)));
  QStringList menu;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&menu] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* shown = qobject_cast<QMenu*>(w);
      if (!shown || !shown->isVisible()) continue;
      for (QAction* a : shown->actions()) menu << a->text();
      shown->close();
    }
  });
  poll.start(50);
  QVERIFY(Press(Qt::Key_F10, Qt::ShiftModifier));
  QTRY_VERIFY(!menu.isEmpty());
  poll.stop();
  QVERIFY(menu.contains("Statistika"));
  // The about box has no menu, and says so.
  FromToolbar(toolbar, toolbar->button(2), h.d().aboutBox(), [&announcer] {
    QVERIFY(Press(Qt::Key_Menu));
    QCOMPARE(announcer.last(), QString("Ovaj prozor nema meni."));
  });
  // The exit confirmation refuses Esc aloud.
  ExitDialog* x = h.d().exitDialog();
  FromToolbar(toolbar, toolbar->button(5), x, [x, &announcer] {
    QVERIFY(Press(Qt::Key_Escape));
    QVERIFY(x->isVisible());
    QCOMPARE(announcer.last(), QString("Izaberite DA ili NE."));
    QVERIFY(TabTo(x->noButton()));
    QVERIFY(Press(Qt::Key_Return));
  });
}

namespace {

// The texts of the notifications of the game as they show, in order: a
// screen reader speaks each as it shows.
class NotesShown : public QObject {
 public:
  NotesShown() { qApp->installEventFilter(this); }
  ~NotesShown() override { qApp->removeEventFilter(this); }
  QStringList texts;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* note = qobject_cast<QWidget*>(object);
    if (event->type() == QEvent::Show && note && note->objectName() == QLatin1String("najava")) {
      texts << CurrentAccessInfo(note).name;
    }
    return false;
  }
};

// The texts the announcer must have said for each event, worked out here
// from the events and the card names alone.
class ExpectedTexts : public GameObserver {
 public:
  QStringList texts;
  static QString Names(std::vector<CardId> cards) {
    QStringList names;
    for (CardId c : cards) names << QString::fromStdString(CardNameSr(c));
    return names.join(", ");
  }
  void OnDeal(const DealEvent& e) override { texts << QString("Deljenje %1.").arg(e.deal); }
  void OnDealEnd(const DealEndEvent& e) override { texts << QString("Kraj deljenja %1.").arg(e.deal); }
  void OnCaptureAnnounced(const CaptureAnnouncement& a) override {
    texts << QString("Masina igra %1 i nosi: %2.").arg(QString::fromStdString(CardNameSr(a.card)), Names(a.taken));
  }
  void OnMove(const MoveEvent& m) override {
    const bool human = m.side == Side::Covek;
    std::vector<CardId> all = m.taken;
    all.push_back(m.card);
    switch (m.result) {
      case MoveResult::Refused: texts << "Izbor odbijen"; break;
      case MoveResult::LayDown: texts << (human ? "Spustili ste na sto" : "Masina spusta na sto"); break;
      case MoveResult::Capture:
        texts << QString(human ? "Odneli ste: %1." : "Masina odnela: %1.").arg(Names(all));
        break;
    }
  }
  void OnPassEnd(const PassEndEvent& e) override { texts << QString("Kraj kruga %1.").arg(e.pass); }
  void OnGameOver(const GameOverEvent&) override { texts << "Kraj igre."; }
};

}  // namespace

void KeyboardTest::machineMovesAreSaidInTheirOrder() {
  Harness h(2024);
  ExpectedTexts expected;
  h.engine().AddObserver(&expected);
  auto remove = qScopeGuard([&] { h.engine().RemoveObserver(&expected); });
  // What a screen reader speaks: each notification as it shows, in the
  // order they show.
  NotesShown notes;
  // Every text of the game, in the order given (the announcer keeps only
  // the latest ones).
  QStringList said;
  QObject::connect(&Access(h).announcer(), &Announcer::said, &Access(h).announcer(),
                   [&said](const QString& text) { said << text; });
  h.newGame([](NewGameDialog* d) { d->radio(4)->setChecked(true); });
  GameSession& session = h.d().session();
  // A whole game, the machine's timers fired by hand, the human playing
  // the hint of the first card that has one, or laying the first card.
  for (int step = 0; step < 5000 && !h.engine().gameOver(); ++step) {
    const TableModel& m = h.model();
    QtTimers& timers = session.timers();
    if (timers.isRunning(TimerId::Timer3)) {
      session.act([](GameEngine& e) { e.Timer3Timer(); });
    } else if (timers.isRunning(TimerId::Timer1)) {
      session.act([](GameEngine& e) { e.Timer1Timer(); });
    } else if (timers.isRunning(TimerId::Timer2)) {
      session.act([](GameEngine& e) { e.Timer2Timer(); });
    } else if (m.DealAllowed) {
      session.deal();
    } else if (m.CurrentTurn == Side::Covek) {
      int play = 0;
      std::optional<Hint> hint;
      for (int k = 1; k <= kHandSize && !hint; ++k) {
        if (!m.hand(Side::Covek, k).inPlay()) continue;
        if (play == 0) play = k;
        hint = HintCapture(m, k);
        if (hint) play = k;
      }
      QVERIFY(play != 0);
      if (hint) {
        for (int slot : hint->tableSlots) session.toggleSelection(slot);
      }
      session.playHumanCard(play);
    } else {
      QFAIL("the game stands still");
    }
  }
  QVERIFY(h.engine().gameOver());
  QCOMPARE(notes.texts, said);
  QCOMPARE(said.size(), expected.texts.size());
  int captures = 0;
  for (qsizetype i = 0; i < said.size(); ++i) {
    QVERIFY2(said.at(i).startsWith(expected.texts.at(i)),
             qPrintable(QString("%1: %2 / %3").arg(i).arg(said.at(i), expected.texts.at(i))));
    // Each capture of the machine: its showing, then at once its taking.
    if (said.at(i).startsWith("Masina odnela: ")) {
      ++captures;
      QVERIFY(i > 0);
      QVERIFY2(said.at(i - 1).startsWith("Masina igra "), qPrintable(said.at(i - 1)));
    }
    if (said.at(i).startsWith("Masina igra ")) {
      QVERIFY(i + 1 < said.size());
      QVERIFY2(said.at(i + 1).startsWith("Masina odnela: "), qPrintable(said.at(i + 1)));
    }
  }
  QVERIFY(captures >= 10);
}

void KeyboardTest::windowsReadAsATableReads() {
  Harness h;
  KnownDeal(h);
  // The score sheet: a sweep reads where its tally marks are.
  ScoreWindow* score = h.d().scoreWindow();
  h.toolbar()->toggle(7)->click();
  QVERIFY(!AccessChildren(score).contains(score->tallyMark(Side::Covek, 1)));
  h.engine().mutableSheet().AddSweep(Side::Covek);
  h.engine().mutableSheet().ShowSweepMarks();  // as at the end of a pass
  h.d().session().notifyChanged();
  QVERIFY(AccessChildren(score).contains(score->tallyMark(Side::Covek, 1)));
  QCOMPARE(Iface(score->tallyMark(Side::Covek, 1))->text(QAccessible::Name), QString("Covek, ciscenja stola: 1"));
  QVERIFY(!AccessChildren(score).contains(score->tallyMark(Side::Covek, 2)));
  QVERIFY(score->tallyMark(Side::Covek, 1)->geometry().top() < score->totalLabel(Side::Covek)->geometry().top());

  // The help: each key of the keys section on the line of its words.
  HelpWindow help(nullptr);
  QVERIFY(help.loadFile(ZEMRIK_HELP_SOURCE));
  auto* browser = help.findChild<QTextBrowser*>("help_browser");
  QStringList lines;
  for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
    lines << block.text();
  }
  for (const KeyBinding& b : KeyBindings()) {
    if (!*b.label || b.command == KeyCommand::NextWindow || b.command == KeyCommand::PreviousWindow) continue;
    const QString key = QString::fromLatin1(b.label);
    const bool onItsLine = std::any_of(lines.begin(), lines.end(), [&key](const QString& line) {
      const qsizetype colon = line.indexOf(": ");
      return colon > 0 && line.left(colon).contains(key) && line.size() > colon + 10;
    });
    QVERIFY2(onItsLine || TableCardNumber(b.command) != 0, qPrintable(key));
  }
  QVERIFY(lines.indexOf(QRegularExpression("^1 do 9: .+")) >= 0);
}

void KeyboardTest::contentsLinkTakesTheReadingToItsSection() {
  Harness h;
  HelpFileHere helpFile;
  QVERIFY(helpFile.ready);
  ToolbarWindow* toolbar = h.toolbar();
  QVERIFY(MakeActive(toolbar));
  QVERIFY(TabTo(toolbar->button(3)));
  QVERIFY(Press(Qt::Key_Space));
  QWidget* help = ShownHelpWindow();
  QVERIFY(help);
  QVERIFY(MakeActive(help));
  auto* browser = help->findChild<QTextBrowser*>("help_browser");
  // Tab to the contents' link "Igra tastaturom", Enter.
  for (int i = 0; i < 20 && browser->textCursor().selectedText() != "Igra tastaturom"; ++i) {
    QVERIFY(Press(Qt::Key_Tab));
  }
  QCOMPARE(browser->textCursor().selectedText(), QString("Igra tastaturom"));
  QVERIFY(Press(Qt::Key_Return));
  // The caret at the section's heading, the heading said, and Down reads on
  // in the section.
  QTRY_COMPARE(browser->textCursor().block().text().trimmed(), QString("Igra tastaturom"));
  QCOMPARE(Access(h).announcer().last(), QString("Odeljak: Igra tastaturom."));
  QVERIFY(!browser->textCursor().hasSelection());
  QVERIFY(Press(Qt::Key_Down));
  QVERIFY2(browser->textCursor().block().text().startsWith("Cela igra moze da se igra bez misa."),
           qPrintable(browser->textCursor().block().text()));
}

void KeyboardTest::f1OpensTheHelpFromEveryWindow() {
  Harness h;
  QTemporaryDir folder;
  QVERIFY(QFile::copy(ZEMRIK_HELP_SOURCE, folder.filePath("zemrik.hlp")));
  const QString oldCurrent = QDir::currentPath();
  QDir::setCurrent(folder.path());
  const auto restore = qScopeGuard([&oldCurrent] { QDir::setCurrent(oldCurrent); });
  h.d().keepGameIn(folder.path());
  KnownDeal(h);
  for (int n = 6; n <= 8; ++n) h.toolbar()->toggle(n)->click();
  StatisticsWindow* statistics = h.d().keeper()->statisticsWindow();
  statistics->open();

  // F1 in `window`, which has the keyboard: the help shows and takes it.
  const auto helpFrom = [](QWidget* window) {
    if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }, 2000)) return false;
    Press(Qt::Key_F1);
    QWidget* help = nullptr;
    if (!QTest::qWaitFor([&help] { return (help = ShownHelpWindow()) != nullptr; }, 2000)) return false;
    // Over a modal dialog or box the help is modal itself, so that keys and
    // clicks reach it; Esc there closes it and leaves the dialog open.
    if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != help) return false;
    help->activateWindow();
    if (!QTest::qWaitFor([help] { return help->isActiveWindow(); }, 2000)) return false;
    Press(Qt::Key_Escape);
    return QTest::qWaitFor([] { return ShownHelpWindow() == nullptr; }, 2000) && window->isVisible();
  };

  for (QWidget* window : std::initializer_list<QWidget*>{h.toolbar(), h.table(), h.d().pileWindow(),
                                                         h.d().scoreWindow(), h.d().lastTrickWindow(), statistics}) {
    QVERIFY(MakeActive(window));
    QVERIFY2(helpFrom(window), qPrintable(window->objectName()));
  }
  // In the help itself it stays the one help window.
  QVERIFY(MakeActive(h.toolbar()));
  QVERIFY(Press(Qt::Key_F1));
  QWidget* help = ShownHelpWindow();
  QVERIFY(help);
  QVERIFY(MakeActive(help));
  QVERIFY(Press(Qt::Key_F1));
  QCOMPARE(ShownHelpWindow(), help);
  help->close();
  QTRY_VERIFY(!ShownHelpWindow());

  // The dialogs, each opened as the player opens it.
  struct Opened {
    QDialog* dialog;
    std::function<void()> open;
  };
  for (const Opened& o : {Opened{h.d().newGameDialog(), [&h] { h.toolbar()->SpeedButton1Click(); }},
                          Opened{h.d().backDialog(), [&h] { h.toolbar()->SpeedButton4Click(); }},
                          Opened{h.d().aboutBox(), [&h] { h.toolbar()->SpeedButton2Click(); }},
                          Opened{h.d().exitDialog(), [&h] { h.d().confirmExit(); }},
                          Opened{h.d().nameDialog(), [&h] { h.d().openNameDialog(Side::Covek); }}}) {
    bool shown = false;
    WhileModal(o.dialog, o.open, [&] { shown = helpFrom(o.dialog); });
    QVERIFY2(shown, qPrintable(o.dialog->objectName()));
  }
  // And a message box of the game.
  QMessageBox box(QMessageBox::Information, kAppTitle, "Geniji ne gledaju odnesene karte!!!!", QMessageBox::Ok,
                  h.toolbar());
  bool fromBox = false;
  QTimer::singleShot(0, &box, [&] {
    fromBox = helpFrom(&box);
    box.done(QMessageBox::Ok);
  });
  box.exec();
  QVERIFY(fromBox);
  QVERIFY(!h.d().shuttingDown());
}

void KeyboardTest::helpSaysWhatTheNajaveLineIs() {
  // The status object "Najave" of the table is there for a screen reader
  // only: no line on the screen shows it. The help says just that.
  Harness h;
  KnownDeal(h);
  QWidget* board = Access(h).announcer().board();
  QCOMPARE(board->window(), static_cast<QWidget*>(h.table()));
  QCOMPARE(Iface(board)->role(), QAccessible::StatusBar);
  QVERIFY(board->width() <= 1 && board->height() <= 1);
  for (QLabel* label : h.table()->findChildren<QLabel*>()) {
    QVERIFY2(!label->isVisible() || label->text() != Access(h).announcer().last() || label->text().isEmpty(),
             qPrintable(label->objectName()));
  }
  QFile help(ZEMRIK_HELP_SOURCE);
  QVERIFY(help.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(help.readAll()).simplified();
  const qsizetype at = text.indexOf(QStringLiteral("\"Najave\""));
  QVERIFY(at > 0);
  const QString sentence = text.mid(at, text.indexOf(QLatin1Char('.'), at) - at);
  QVERIFY2(sentence.contains(QStringLiteral("samo za citac ekrana")), qPrintable(sentence));
  QVERIFY2(sentence.contains(QStringLiteral("na ekranu se ne vidi")), qPrintable(sentence));
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
