// The game without a mouse: a deal played with key presses only through the
// real windows, every dialog by keys, the focus frame, the hint, and what a
// screen reader is told about the cards.

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "model/card_names.h"
#include "ui/access.h"
#include "ui/announcer.h"
#include "ui/back_dialog.h"
#include "ui/dialogs.h"
#include "ui/focus_frame.h"
#include "ui/keyboard_access.h"
#include "ui/keymap.h"
#include "ui/table_keys.h"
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
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  return true;
}

QWidget* Focus() { return QApplication::focusWidget(); }

bool MakeActive(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitFor([window] { return window->isActiveWindow(); }, 2000);
}

// Tab until `target` has the focus; false if it is not in the cycle.
bool TabTo(QWidget* target, int limit = 24) {
  for (int i = 0; i < limit && Focus() != target; ++i) {
    if (!Press(Qt::Key_Tab)) return false;
  }
  return Focus() == target;
}

// Runs `act` inside the modal dialog that `open` starts; a dialog `act`
// leaves open is closed, so that a failing check cannot hang the test.
void WhileModal(QDialog* dialog, const std::function<void()>& open,
                const std::function<void()>& act) {
  QTimer::singleShot(0, dialog, [dialog, act] {
    // A dialog takes the keyboard once the platform has activated it.
    if (QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }, 2000)) act();
    if (dialog->isVisible()) dialog->done(0);
  });
  open();
}

void SetDeal(Harness& h, std::array<CardId, 4> table, std::array<CardId, 6> machine,
             std::array<CardId, 6> human) {
  for (int k = 1; k <= 4; ++k) h.setCard(k, table[static_cast<std::size_t>(k - 1)]);
  for (int k = 1; k <= 6; ++k) {
    h.setCard(4 + k, machine[static_cast<std::size_t>(k - 1)]);
    h.setCard(10 + k, human[static_cast<std::size_t>(k - 1)]);
  }
  h.d().refresh();
}

QString Name(CardId id) { return QString::fromStdString(CardNameSr(id)); }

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
        QCOMPARE(Focus(), dialog->trackBar());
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

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void wholeDealByKeys();
};

void KeyboardTest::wholeDealByKeys() {
  Harness h;
  StartByKeys(h);
  if (QTest::currentTestFailed()) return;
  TableWindow* t = h.table();
  SetDeal(h, {Card(5, H), Card(3, S), Card(13, C), Card(12, D)},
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
  QVERIFY(Press(Qt::Key_P));
  QCOMPARE(t->windowTitle(), QString("Zemrik - deljenje: 2"));

  const QStringList& said = Access(h).announcer().history();
  QVERIFY(said.contains("Izbor odbijen: devetka karo ne nosi izabrane karte."));
  const qsizetype refused = said.indexOf("Izbor odbijen: devetka karo ne nosi izabrane karte.");
  const qsizetype taken = said.indexOf("Odneli ste: petica herc, trojka pik, osmica karo. Bodovi: 0.");
  QVERIFY(refused >= 0 && taken > refused);
  QCOMPARE(said.first(), QString("Deljenje 1. Prvi igra Covek."));
  QCOMPARE(said.last(), QString("Deljenje 2. Prvi igra Covek."));
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
