// The game in progress kept in the data folder and brought back, and the
// record of each level: through the window set as the program runs it, with
// a data folder of the test's own.

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "play/self_play.h"
#include "ui/files/data_files.h"
#include "ui/desktop/game_keeper.h"
#include "ui/docking/side_docking.h"
#include "ui/access/announcer.h"
#include "ui/access/keyboard_access.h"
#include "ui/windows/statistics_window.h"
#include "ui_harness.h"

using namespace zemrik;
using namespace zemrik::testing;

namespace {

// A harness whose desktop keeps its game in `folder`, settled as at
// start-up with `answer` to the question (nullopt: a question is a failure).
struct Kept {
  Kept(const QString& folder, std::optional<bool> answer, std::uint64_t seed = 7,
       const std::function<void(GameKeeper&)>& beforeOffer = {}, bool placesWindows = true)
      : h(seed) {
    h.d().keepGameIn(folder);
    keeper().setReopenSideWindows(placesWindows);
    keeper().setQuestion([this, answer](const QString& q) {
      questions << q;
      return answer.value_or(false);
    });
    if (beforeOffer) beforeOffer(keeper());
    keeper().offerResume();
  }
  GameKeeper& keeper() { return *h.d().keeper(); }
  Harness h;
  QStringList questions;
};

std::string ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// What the windows show of a game: every card slot's picture, the score
// sheet's cells, which windows are up.
struct Shown {
  std::vector<QImage> cards;
  QStringList sheet;
  std::array<bool, 4> windows{};
  bool operator==(const Shown&) const = default;
};

Shown WhatIsShown(Harness& h) {
  Shown s;
  TableWindow* t = h.table();
  for (int k = 1; k <= 6; ++k) {
    for (ClickLabel* c : {t->humanSlot(k), t->machineSlot(k)}) {
      s.cards.push_back(c->isVisible() ? c->pixmap().toImage() : QImage());
    }
  }
  for (int k = 1; k <= 8; ++k) {
    s.cards.push_back(t->tableSlot(k)->isVisible() ? t->tableSlot(k)->pixmap().toImage() : QImage());
  }
  ScoreWindow* w = h.d().scoreWindow();
  for (Side side : {Side::Covek, Side::Machina}) {
    s.sheet << w->nameLabel(side)->text() << w->totalLabel(side)->text();
    for (int r = 1; r <= 9; ++r) s.sheet << w->rowLabel(side, r)->text();
  }
  s.windows = {t->isVisible(), h.d().pileWindow()->isVisible(), w->isVisible(),
               h.d().lastTrickWindow()->isVisible()};
  return s;
}

// A game of `seed` played by self-play to its end, and the position one step
// before the end, when that step is a machine timer's: restored in the
// window set, the game ends by itself.
std::optional<Position> OneTimerBeforeTheEnd(std::uint64_t seed, Level level) {
  SelfPlay play(seed);
  play.StartGame(NewGameOptions{Side::Covek, level, FaceDesign::Spil1, 500});
  const HumanPolicy policy{};
  Position before = play.engine().position();
  while (true) {
    Position now = play.engine().position();
    if (!play.Step(policy)) break;
    before = std::move(now);
  }
  if (!before.armed) return std::nullopt;
  return before;
}


// The files of a data folder, as a kill at this moment would leave them.
void CopyFolder(const QString& from, const QString& to) {
  for (const QString& name : QDir(from).entryList(QDir::Files)) {
    QFile::remove(to + "/" + name);
    QVERIFY(QFile::copy(from + "/" + name, to + "/" + name));
  }
}

// Everything the player sees of a game: the windows' pictures and titles,
// the toolbar's toggles, and what the sheet and the slots hold.
struct Screen {
  Shown shown;
  std::vector<QImage> pictures;
  QStringList titles;
  std::array<bool, 3> toggles{};
};

Screen WhatThePlayerSees(Harness& h) {
  Screen s;
  s.shown = WhatIsShown(h);
  for (QWidget* w : std::initializer_list<QWidget*>{h.table(), h.d().pileWindow(), h.d().scoreWindow(),
                                                    h.d().lastTrickWindow()}) {
    s.titles << (w->isVisible() ? w->windowTitle() : QString());
    s.pictures.push_back(w->isVisible() ? w->grab().toImage() : QImage());
  }
  for (int n = 6; n <= 8; ++n) s.toggles[static_cast<std::size_t>(n - 6)] = h.toolbar()->toggle(n)->isChecked();
  return s;
}

// Which parts differ, for the failure message; empty when none does.
QString Differences(const Screen& a, const Screen& b) {
  QStringList parts;
  if (a.shown.cards != b.shown.cards) parts << "card slots";
  if (a.shown.sheet != b.shown.sheet) parts << "score sheet " + a.shown.sheet.join(',') + " / " + b.shown.sheet.join(',');
  if (a.shown.windows != b.shown.windows) parts << "windows shown";
  if (a.titles != b.titles) parts << "titles " + a.titles.join('|') + " / " + b.titles.join('|');
  if (a.toggles != b.toggles) parts << "toolbar toggles";
  const char* names[] = {"table", "captured cards", "score sheet", "last trick"};
  for (std::size_t i = 0; i < a.pictures.size() && i < b.pictures.size(); ++i) {
    if (a.pictures[i] != b.pictures[i]) parts << QString("picture of the %1").arg(names[i]);
  }
  return parts.join("; ");
}

constexpr CardId Card(int rank, Suit suit) { return MakeCardId(rank, suit); }

// Card `id` at deck position `p`, the card there going where `id` was, so
// that the deck stays whole.
void PlaceCard(Harness& h, DeckPosition p, CardId id) {
  CardCatalogue& deck = h.model().catalogue;
  for (DeckPosition q = 1; q <= kDeckSize; ++q) {
    if (deck[q].CardId != id) continue;
    deck.SetCard(q, deck[p].CardId);
    deck.SetCard(p, id);
    return;
  }
}

// A new game at the quickest pace, dealt, then the cards set: kings and
// queens on the table, `machine` in the machine's hand, and a hand for the
// human whose 9 of diamonds (slot 2) captures nothing there.
void DealKnownCards(Harness& h, std::array<CardId, 6> machine) {
  h.newGame([](NewGameDialog* d) { d->trackBar()->setValue(kMinPaceMs); });
  h.d().session().deal();
  const std::array<CardId, 4> table{Card(13, Suit::Diamonds), Card(13, Suit::Spades), Card(12, Suit::Diamonds),
                                    Card(12, Suit::Spades)};
  const std::array<CardId, 6> human{Card(6, Suit::Diamonds), Card(9, Suit::Diamonds), Card(6, Suit::Spades),
                                    Card(7, Suit::Diamonds), Card(5, Suit::Diamonds), Card(8, Suit::Diamonds)};
  for (int k = 1; k <= 4; ++k) PlaceCard(h, k, table[static_cast<std::size_t>(k - 1)]);
  for (int k = 1; k <= 6; ++k) {
    PlaceCard(h, 4 + k, machine[static_cast<std::size_t>(k - 1)]);
    PlaceCard(h, 10 + k, human[static_cast<std::size_t>(k - 1)]);
  }
  h.d().session().notifyChanged();
}

// A king among them: the machine announces a capture. Without one it lays
// a card down.
constexpr std::array<CardId, 6> kMachineCaptures{Card(13, Suit::Hearts), Card(2, Suit::Hearts), Card(3, Suit::Clubs),
                                                 Card(4, Suit::Spades), Card(4, Suit::Hearts), Card(3, Suit::Hearts)};
constexpr std::array<CardId, 6> kMachineDiscards{Card(2, Suit::Spades), Card(2, Suit::Hearts), Card(3, Suit::Clubs),
                                                 Card(4, Suit::Spades), Card(4, Suit::Hearts), Card(3, Suit::Hearts)};

// The last cards of deal `deal`: one in each hand, the human to play.
void LastCardsOfDeal(Harness& h, int deal, std::array<CardId, 6> machine) {
  DealKnownCards(h, machine);
  h.model().DealNumber = deal;
  for (int k = 2; k <= 6; ++k) {
    h.model().hand(Side::Machina, k).card = 0;
    h.model().ParkHandSlot(Side::Machina, k);
    h.model().hand(Side::Covek, k == 2 ? 1 : k).card = 0;
    h.model().ParkHandSlot(Side::Covek, k == 2 ? 1 : k);
  }
  if (deal == 4) {
    h.model().deckVisible = false;
    h.model().label1Visible = false;
  }
  h.d().session().notifyChanged();
}

bool Armed(Harness& h, TimerId id) { return h.engine().position().armed == id; }

// The moments between moves, deals and passes, each reached as a player
// reaches it; the machine's moves on its own timers.
using Moment = std::function<void(Harness&)>;
}  // namespace

Q_DECLARE_METATYPE(Moment)

class GameKeeperTest : public QObject {
  Q_OBJECT
 private slots:
  void resumeBringsBackTheTable();
  void resumeWhereWindowsCannotBePlacedOpensNoSideWindow();
  void resumeAtAnyMoment_data();
  void resumeAtAnyMoment();
  void killWhileAGameEnds_data();
  void killWhileAGameEnds();
  void resumeTellsWhereTheGameStands();
  void declinedGameIsDroppedAndCountedAbandoned();
  void newGameOverAnUnfinishedOneCountsAbandoned();
  void badSavedGameIsSetAside_data();
  void badSavedGameIsSetAside();
  void symlinkedSaveIsReplacedNotWrittenThrough();
  void messageShowsTheMoveHalfMadeButSavesNothing();
  void finishedGameIsRecordedAndShown();
  void badStatisticsFileIsNeverReset_data();
  void badStatisticsFileIsNeverReset();
  void failedStatisticsWriteKeepsTheOldFile();
  void statisticsSurviveAKillDuringTheirWrite();
  void statisticsWindowOpensAndResets();
  void helpDescribesBoth();
  void majstorGameSavedWhileThinkingResumesAndCounts();
};

void GameKeeperTest::resumeBringsBackTheTable() {
  QTemporaryDir data;
  std::string saved;
  Shown before;
  int pendingInterval = 0;
  {
    Kept first(data.path(), std::nullopt, 11);
    Harness& h = first.h;
    // Not the dialog's defaults, so that a resume that forgets them shows.
    h.newGame([](NewGameDialog* d) {
      d->findChild<QRadioButton*>("RadioButton4")->setChecked(true);  // Normalan
      d->findChild<QRadioButton*>("RadioButton8")->setChecked(true);  // Spil 2
      d->trackBar()->setValue(700);
    });
    QCOMPARE(h.engine().level(), Level::Normalan);
    h.engine().SetPlayerName(Side::Covek, "Mika");
    QTest::mouseClick(h.toolbar()->toggle(7), Qt::LeftButton);  // the score sheet
    QTest::mouseClick(h.toolbar()->toggle(8), Qt::LeftButton);  // the last trick
    h.d().session().deal();
    // A human move: the machine's answer is now pending on a timer.
    QTest::mouseClick(h.table()->humanSlot(1), Qt::LeftButton);
    QVERIFY(h.engine().machinePending());
    QVERIFY(QFile::exists(first.keeper().savePath()));
    saved = WritePosition(h.engine().position());
    before = WhatIsShown(h);
    pendingInterval = h.d().timers().interval(*h.engine().position().armed);
    // Hiding a window reaches no move: the saved game still follows it.
    QTest::mouseClick(h.toolbar()->toggle(8), Qt::LeftButton);
    before.windows[3] = false;
    QVERIFY(ReadSavedWindows(ReadAll(first.keeper().savePath())).lastTrick == false);
    QVERIFY(ReadSavedWindows(ReadAll(first.keeper().savePath())).score);
  }
  {
    // Another seed: what comes back is the saved game, not a new run's.
    Kept second(data.path(), true, 99);
    Harness& h = second.h;
    QCOMPARE(second.questions.size(), 1);
    QCOMPARE(WritePosition(h.engine().position()), saved);
    QCOMPARE(WhatIsShown(h), before);
    QVERIFY(h.toolbar()->toggle(7)->isChecked());
    QVERIFY(h.toolbar()->toggle(6)->isEnabled());
    // The new-game dialog offers what the game was started with.
    const NewGameOptions offered = h.d().newGameDialog()->options();
    QCOMPARE(offered.level, Level::Normalan);
    QCOMPARE(offered.design, FaceDesign::Spil2);
    QCOMPARE(offered.paceMs, 700);
    QCOMPARE(WritePosition(h.engine().position()), saved);
    // The machine's pending move is made after its pace.
    const TimerId armed = *h.engine().position().armed;
    QVERIFY(h.d().timers().isRunning(armed));
    QCOMPARE(h.d().timers().interval(armed), pendingInterval);
    QTRY_VERIFY_WITH_TIMEOUT(!h.engine().machinePending() || h.engine().position().armed != armed, 20000);
    QVERIFY(WritePosition(h.engine().position()) != saved);
    QVERIFY(h.errors.isEmpty());
  }
}

void GameKeeperTest::resumeWhereWindowsCannotBePlacedOpensNoSideWindow() {
  QTemporaryDir data;
  {
    Kept first(data.path(), std::nullopt);
    first.h.newGame();
    for (int n : {6, 7, 8}) QTest::mouseClick(first.h.toolbar()->toggle(n), Qt::LeftButton);
    first.h.d().session().deal();
    const WantedSideWindows saved = ReadSavedWindows(ReadAll(first.keeper().savePath()));
    QVERIFY(saved.pile && saved.score && saved.lastTrick);
  }
  // As on Wayland: the compositor would put them over the table.
  Kept second(data.path(), true, 7, {}, false);
  Harness& h = second.h;
  QCOMPARE(second.questions.size(), 1);
  QVERIFY(h.table()->isVisible());
  for (QWidget* w : {static_cast<QWidget*>(h.d().pileWindow()), static_cast<QWidget*>(h.d().scoreWindow()),
                     static_cast<QWidget*>(h.d().lastTrickWindow())}) {
    QVERIFY2(!w->isVisible(), qPrintable(w->windowTitle()));
  }
  for (int n : {6, 7, 8}) {
    // Up, and ready to open the window where the compositor puts it.
    QVERIFY(!h.toolbar()->toggle(n)->isChecked());
    QVERIFY(h.toolbar()->toggle(n)->isEnabled());
  }
  QTest::mouseClick(h.toolbar()->toggle(7), Qt::LeftButton);
  QVERIFY(h.d().scoreWindow()->isVisible());
}

void GameKeeperTest::resumeAtAnyMoment_data() {
  QTest::addColumn<Moment>("reach");
  QTest::newRow("dealt, the side windows open") << Moment([](Harness& h) {
    DealKnownCards(h, kMachineCaptures);
    QTest::mouseClick(h.toolbar()->toggle(6), Qt::LeftButton);
    QTest::mouseClick(h.toolbar()->toggle(8), Qt::LeftButton);
  });
  QTest::newRow("table cards selected") << Moment([](Harness& h) {
    DealKnownCards(h, kMachineCaptures);
    QTest::mouseClick(h.toolbar()->toggle(7), Qt::LeftButton);
    QTest::mousePress(h.table()->tableSlot(1), Qt::LeftButton);
    QTest::mousePress(h.table()->tableSlot(4), Qt::LeftButton);
  });
  QTest::newRow("the machine's turn about to begin") << Moment([](Harness& h) {
    DealKnownCards(h, kMachineCaptures);
    QTest::mouseClick(h.table()->humanSlot(2), Qt::LeftButton);
    QVERIFY(Armed(h, TimerId::Timer3));
  });
  QTest::newRow("a capture announced") << Moment([](Harness& h) {
    DealKnownCards(h, kMachineCaptures);
    QTest::mouseClick(h.toolbar()->toggle(8), Qt::LeftButton);
    QTest::mouseClick(h.table()->humanSlot(2), Qt::LeftButton);
    QTRY_VERIFY(Armed(h, TimerId::Timer1));
  });
  QTest::newRow("a discard coming") << Moment([](Harness& h) {
    DealKnownCards(h, kMachineDiscards);
    QTest::mouseClick(h.table()->humanSlot(2), Qt::LeftButton);
    QTRY_VERIFY(Armed(h, TimerId::Timer2));
  });
  QTest::newRow("the machine captured on its timer") << Moment([](Harness& h) {
    DealKnownCards(h, kMachineCaptures);
    QTest::mouseClick(h.toolbar()->toggle(8), Qt::LeftButton);
    QTest::mouseClick(h.table()->humanSlot(2), Qt::LeftButton);
    QTRY_VERIFY(h.engine().model().lastTrick[0] != 0 && !h.engine().machinePending());
  });
  QTest::newRow("the machine laid a card down on its timer") << Moment([](Harness& h) {
    DealKnownCards(h, kMachineDiscards);
    QTest::mouseClick(h.table()->humanSlot(2), Qt::LeftButton);
    QTRY_VERIFY(h.engine().model().UsedTableSlots() == 6 && !h.engine().machinePending());
  });
  QTest::newRow("a deal over, Podeli next") << Moment([](Harness& h) {
    LastCardsOfDeal(h, 2, kMachineDiscards);
    QTest::mouseClick(h.table()->humanSlot(2), Qt::LeftButton);
    QTRY_VERIFY(h.engine().model().DealAllowed && !h.engine().machinePending());
  });
  QTest::newRow("a pass over, its last card the machine's") << Moment([](Harness& h) {
    LastCardsOfDeal(h, 4, kMachineCaptures);
    QTest::mouseClick(h.toolbar()->toggle(7), Qt::LeftButton);
    QTest::mouseClick(h.table()->humanSlot(2), Qt::LeftButton);
    QTRY_COMPARE(h.engine().model().PassNumber, 2);
    QVERIFY2(h.messages.join('|').contains("Talon nosi"), qPrintable(h.messages.join('|')));
  });
  QTest::newRow("a side window closed by its own box") << Moment([](Harness& h) {
    DealKnownCards(h, kMachineCaptures);
    QTest::mouseClick(h.toolbar()->toggle(7), Qt::LeftButton);
    QTest::mouseClick(h.toolbar()->toggle(6), Qt::LeftButton);
    h.d().scoreWindow()->close();
  });
}

void GameKeeperTest::resumeAtAnyMoment() {
  // At each moment: the file on the disk is already the game as it stands
  // (a kill now loses nothing), and a start after a kill or after "Izlaz"
  // brings back the same windows and the same engine position, and says
  // nothing the first run had said already.
  QFETCH(Moment, reach);
  QTemporaryDir data, killed;
  std::string position;
  Screen seen;
  {
    Kept first(data.path(), std::nullopt, 31);
    reach(first.h);
    if (QTest::currentTestFailed()) return;
    position = WritePosition(first.h.engine().position());
    seen = WhatThePlayerSees(first.h);
    const std::string onDisk = ReadAll(first.keeper().savePath());
    const PositionRead read = ReadPosition(onDisk);
    QVERIFY2(read.position, read.error.c_str());
    QCOMPARE(WritePosition(*read.position), position);
    QVERIFY(ReadSavedWindows(onDisk) == first.h.d().docking()->wanted());
    CopyFolder(data.path(), killed.path());
  }
  for (const QString& folder : {killed.path(), data.path()}) {
    Kept again(folder, true, 32);
    QCOMPARE(again.questions.size(), 1);
    QCOMPARE(WritePosition(again.h.engine().position()), position);
    const QString differences = Differences(WhatThePlayerSees(again.h), seen);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
    QVERIFY2(again.h.messages.isEmpty(), qPrintable(again.h.messages.join('|')));
    QVERIFY(again.h.errors.isEmpty());
  }
}

void GameKeeperTest::killWhileAGameEnds_data() {
  // How a game ends, and the moment of a kill while it does: just before,
  // between removing the saved game and writing the record, just after.
  // What the next start then offers and counts (answered NE): the game at
  // most once.
  QTest::addColumn<QString>("ending");
  QTest::addColumn<QString>("killedAt");
  QTest::addColumn<bool>("offeredAgain");
  QTest::addColumn<int>("counted");
  for (const char* ending : {"new game", "winner", "NE"}) {
    QTest::addRow("%s, before", ending) << QString(ending) << "before" << true << 1;
    QTest::addRow("%s, between", ending) << QString(ending) << "between" << false << 0;
    QTest::addRow("%s, after", ending) << QString(ending) << "after" << false << 1;
  }
}

void GameKeeperTest::killWhileAGameEnds() {
  QFETCH(QString, ending);
  QFETCH(QString, killedAt);
  QFETCH(bool, offeredAgain);
  QFETCH(int, counted);
  QTemporaryDir data, before, between, after;
  bool betweenReached = false;
  const auto hook = [&](GameKeeper& keeper) {
    keeper.setBetweenWritesForTesting([&] {
      betweenReached = true;
      CopyFolder(data.path(), between.path());
    });
  };
  if (ending == "NE") {
    {
      Kept first(data.path(), std::nullopt);
      first.h.newGame();
      first.h.d().session().deal();
    }
    CopyFolder(data.path(), before.path());
    Kept declined(data.path(), false, 7, hook);
    QCOMPARE(declined.questions.size(), 1);
  } else {
    Kept k(data.path(), std::nullopt, 7, hook);
    if (ending == "new game") {
      k.h.newGame();
      k.h.d().session().deal();
      CopyFolder(data.path(), before.path());
      k.h.newGame();
    } else {
      std::optional<Position> nearEnd;
      for (std::uint64_t seed = 1; !nearEnd; ++seed) nearEnd = OneTimerBeforeTheEnd(seed, Level::Normalan);
      k.h.engine().Restore(*nearEnd);
      k.keeper().OnDeal(DealEvent{});
      k.h.d().session().notifyChanged();
      CopyFolder(data.path(), before.path());
      QTRY_VERIFY_WITH_TIMEOUT(k.h.engine().gameOver(), 20000);
    }
  }
  CopyFolder(data.path(), after.path());
  const QString folder = killedAt == "before" ? before.path() : killedAt == "between" ? between.path() : after.path();
  QVERIFY(betweenReached);
  Kept next(folder, false);
  QCOMPARE(next.questions.size(), offeredAgain ? 1 : 0);
  int played = 0;
  for (Level level : {Level::Pocetnik, Level::Normalan, Level::EkspeRat, Level::Genije}) {
    played += next.keeper().statistics().Of(level).played;
  }
  QCOMPARE(played, counted);
  QVERIFY(!QFile::exists(next.keeper().savePath()));
}

void GameKeeperTest::resumeTellsWhereTheGameStands() {
  QTemporaryDir data;
  QString shown;
  {
    Kept first(data.path(), std::nullopt);
    Harness& h = first.h;
    h.newGame([](NewGameDialog* d) { d->trackBar()->setValue(2000); });
    h.engine().SetPlayerName(Side::Covek, "");
    GameSession& session = h.d().session();
    // Cards laid down until the machine shows a capture; the game is left
    // before it is taken.
    for (int step = 0; step < 200 && !session.timers().isRunning(TimerId::Timer1); ++step) {
      const TableModel& m = h.model();
      if (session.timers().isRunning(TimerId::Timer3)) {
        session.act([](GameEngine& e) { e.Timer3Timer(); });
      } else if (session.timers().isRunning(TimerId::Timer2)) {
        session.act([](GameEngine& e) { e.Timer2Timer(); });
      } else if (m.DealAllowed) {
        session.deal();
      } else {
        for (int k = 1; k <= kHandSize; ++k) {
          if (!m.hand(Side::Covek, k).inPlay()) continue;
          session.playHumanCard(k);
          break;
        }
      }
    }
    QVERIFY(session.timers().isRunning(TimerId::Timer1));
    shown = h.d().keyboardAccess()->announcer().last();
    QVERIFY2(shown.startsWith("Masina igra "), qPrintable(shown));
  }
  Kept second(data.path(), true);
  QCOMPARE(second.questions.size(), 1);
  const Announcer& announcer = second.h.d().keyboardAccess()->announcer();
  // As a window manager does with a window shown.
  second.h.table()->activateWindow();
  // Once the table is up: where the game stands, the capture shown again
  // before its taking, and a blank name said as "Covek".
  QTRY_VERIFY_WITH_TIMEOUT(announcer.last().startsWith("Krug 1, deljenje "), 5000);
  QVERIFY2(announcer.last().contains(" Na potezu: Masina. " + shown + " Karte u ruci: Covek "),
           qPrintable(announcer.last()));
  QTRY_VERIFY_WITH_TIMEOUT(announcer.last().startsWith("Masina odnela: "), 5000);
  QCOMPARE(announcer.history().size(), 2);
}

void GameKeeperTest::declinedGameIsDroppedAndCountedAbandoned() {
  QTemporaryDir data;
  Level level;
  {
    Kept first(data.path(), std::nullopt);
    first.h.newGame();
    first.h.d().session().deal();
    level = first.h.engine().level();
  }
  Kept second(data.path(), false);
  QCOMPARE(second.questions.size(), 1);
  QVERIFY(!QFile::exists(second.keeper().savePath()));
  QCOMPARE(second.h.engine().model().DealNumber, 0);
  QVERIFY(!second.h.table()->isVisible());
  const LevelStatistics& s = second.keeper().statistics().Of(level);
  QCOMPARE(s.played, 1);
  QCOMPARE(s.abandoned, 1);
  // On the disk too, and a third start asks nothing.
  const StatisticsRead onDisk = ReadStatistics(ReadAll(second.keeper().statisticsPath()));
  QVERIFY(onDisk.statistics);
  QCOMPARE(*onDisk.statistics, second.keeper().statistics());
  Kept third(data.path(), std::nullopt);
  QVERIFY(third.questions.isEmpty());
}

void GameKeeperTest::newGameOverAnUnfinishedOneCountsAbandoned() {
  QTemporaryDir data;
  Kept k(data.path(), std::nullopt);
  // A new game that was never dealt abandons nothing.
  k.h.newGame();
  k.h.newGame();
  QCOMPARE(k.keeper().statistics().Of(k.h.engine().level()).played, 0);
  k.h.d().session().deal();
  QVERIFY(QFile::exists(k.keeper().savePath()));
  k.h.newGame();
  QCOMPARE(k.keeper().statistics().Of(k.h.engine().level()).abandoned, 1);
  // The old game is gone from the disk before the new one is dealt.
  QVERIFY(!QFile::exists(k.keeper().savePath()));
}

void GameKeeperTest::badSavedGameIsSetAside_data() {
  QTest::addColumn<QString>("kind");
  QTest::newRow("truncated") << "truncated";
  QTest::newRow("random bytes") << "random";
  QTest::newRow("newer version") << "newer";
  QTest::newRow("huge") << "huge";
  QTest::newRow("fifo") << "fifo";
  QTest::newRow("folder") << "folder";
  QTest::newRow("dangling symlink") << "dangling";
  QTest::newRow("symlink to a good save") << "symlink";
}

void GameKeeperTest::badSavedGameIsSetAside() {
  QFETCH(QString, kind);
  QTemporaryDir data;
  std::string valid;
  {
    Kept first(data.path(), std::nullopt);
    first.h.newGame();
    first.h.d().session().deal();
    valid = ReadAll(first.keeper().savePath());
  }
  QVERIFY(valid.size() > 1000);
  const QString path = data.filePath("partija.txt");
  QFile::remove(path);
  const QByteArray name = QFile::encodeName(path);
  if (kind == "truncated") {
    WriteAll(path, QByteArray::fromStdString(valid.substr(0, valid.size() / 2)));
  } else if (kind == "random") {
    QByteArray junk;
    quint32 x = 12345;
    for (int i = 0; i < 5000; ++i) junk.append(static_cast<char>((x = x * 1664525u + 1013904223u) >> 24));
    WriteAll(path, junk);
  } else if (kind == "newer") {
    std::string newer = valid;
    newer.replace(0, newer.find('\n'), "zemrik-position 2");
    WriteAll(path, QByteArray::fromStdString(newer));
  } else if (kind == "huge") {
    WriteAll(path, QByteArray::fromStdString(valid) + QByteArray(kMaxSavedGameBytes, '#'));
  } else if (kind == "fifo") {
    QCOMPARE(::mkfifo(name.constData(), 0600), 0);
  } else if (kind == "folder") {
    QVERIFY(QDir().mkdir(path));
  } else if (kind == "dangling") {
    QCOMPARE(::symlink("nowhere", name.constData()), 0);
  } else if (kind == "symlink") {
    WriteAll(path + ".elsewhere", QByteArray::fromStdString(valid));
    QCOMPARE(::symlink("partija.txt.elsewhere", name.constData()), 0);
  }
  Kept second(data.path(), true);
  // No question, an ordinary start, the file out of the way, a message.
  QVERIFY(second.questions.isEmpty());
  QCOMPARE(second.h.engine().model().DealNumber, 0);
  QTRY_COMPARE(second.h.errors.size(), 1);
  QVERIFY2(second.h.errors[0].contains("ne moze da se nastavi"), qPrintable(second.h.errors[0]));
  if (kind == "newer") QVERIFY2(second.h.errors[0].contains("novija verzija igre (verzija 2"), qPrintable(second.h.errors[0]));
  if (kind == "truncated" || kind == "random") QVERIFY2(second.h.errors[0].contains("ostecena"), qPrintable(second.h.errors[0]));
  QVERIFY(!QFileInfo(path).exists() && !QFileInfo(path).isSymLink());
  QVERIFY(QFileInfo(path + ".bad").exists() || QFileInfo(path + ".bad").isSymLink());
  // The next game saves as usual.
  second.h.newGame();
  second.h.d().session().deal();
  QVERIFY(ReadPosition(ReadAll(path)).position);
}

void GameKeeperTest::symlinkedSaveIsReplacedNotWrittenThrough() {
  QTemporaryDir data, elsewhere;
  const QString target = elsewhere.filePath("other.txt");
  WriteAll(target, "not the game's");
  Kept k(data.path(), std::nullopt);
  k.h.newGame();
  k.h.d().session().deal();
  // A link put in the saved game's place while the game runs.
  const QString path = data.filePath("partija.txt");
  QVERIFY(QFile::remove(path));
  QVERIFY(QFile::link(target, path));
  k.h.d().session().applyCardBack(5);
  QCOMPARE(ReadAll(target), std::string("not the game's"));
  QVERIFY(!QFileInfo(path).isSymLink());
  QCOMPARE(ReadPosition(ReadAll(path)).position->cardBack, 5);
}

void GameKeeperTest::messageShowsTheMoveHalfMadeButSavesNothing() {
  QTemporaryDir data;
  Kept k(data.path(), std::nullopt);
  Harness& h = k.h;
  h.newGame();
  h.d().session().deal();
  // Cards without points, and the last human card of the pass: playing it
  // ends the pass with a message while the move is under way.
  auto card = [](int rank, Suit suit) { return MakeCardId(rank, suit); };
  h.setDeal({card(5, Suit::Hearts), card(3, Suit::Spades), card(2, Suit::Diamonds), card(4, Suit::Clubs)},
            {card(2, Suit::Hearts), card(2, Suit::Spades), card(3, Suit::Clubs), card(4, Suit::Spades),
             card(4, Suit::Hearts), card(3, Suit::Hearts)},
            {card(6, Suit::Diamonds), card(9, Suit::Diamonds), card(6, Suit::Spades),
             card(7, Suit::Diamonds), card(5, Suit::Diamonds), card(8, Suit::Diamonds)});
  h.model().DealNumber = 4;
  for (int kk = 1; kk <= 6; ++kk) h.model().ParkHandSlot(Side::Machina, kk);
  for (int kk = 2; kk <= 6; ++kk) h.model().ParkHandSlot(Side::Covek, kk);
  h.model().deckVisible = false;
  h.model().label1Visible = false;
  h.d().session().notifyChanged();
  const QString path = k.keeper().savePath();
  const std::string before = ReadAll(path);
  QVERIFY(!before.empty());
  const Shown shownBefore = WhatIsShown(h);

  std::vector<std::string> savedAtMessage;
  std::vector<Shown> shownAtMessage;
  h.d().setMessageSink([&](const QString& text) {
    h.messages << text;
    savedAtMessage.push_back(ReadAll(path));
    shownAtMessage.push_back(WhatIsShown(h));
  });
  QTest::mouseClick(h.table()->humanSlot(1), Qt::LeftButton);
  QCOMPARE(h.messages, QStringList{"Talon nosi Masina !"});
  // The windows show the move as far as it went, with nobody refreshing
  // them by hand; the saved game waits for the move's end.
  QCOMPARE(shownAtMessage.size(), std::size_t{1});
  QVERIFY(!(shownAtMessage[0] == shownBefore));
  QVERIFY(savedAtMessage[0] == before);
}

void GameKeeperTest::finishedGameIsRecordedAndShown() {
  QTemporaryDir data;
  Kept k(data.path(), std::nullopt);
  std::optional<Position> nearEnd;
  for (std::uint64_t seed = 1; !nearEnd; ++seed) nearEnd = OneTimerBeforeTheEnd(seed, Level::Normalan);
  k.h.engine().Restore(*nearEnd);
  // As after a deal: the keeper knows a game is on and saves it.
  k.keeper().OnDeal(DealEvent{});
  k.h.d().session().notifyChanged();
  QVERIFY(QFile::exists(k.keeper().savePath()));
  QTRY_VERIFY_WITH_TIMEOUT(k.h.engine().gameOver(), 20000);
  const ScoreSheet& sheet = k.h.engine().sheet();
  const int human = sheet.Total(Side::Covek);
  const int machine = sheet.Total(Side::Machina);
  const LevelStatistics& s = k.keeper().statistics().Of(Level::Normalan);
  QCOMPARE(s.played, 1);
  QCOMPARE(s.won + s.lost, 1);
  QCOMPARE(s.won == 1, human > machine);
  QCOMPARE(s.bestMargin, std::optional<long long>(human - machine));
  QCOMPARE(s.sweeps, sheet.SweepCount(Side::Covek).value_or(0));
  QVERIFY(!QFile::exists(k.keeper().savePath()));
  const StatisticsRead onDisk = ReadStatistics(ReadAll(k.keeper().statisticsPath()));
  QVERIFY(onDisk.statistics);
  QCOMPARE(*onDisk.statistics, k.keeper().statistics());
  // The window shows it in the level's row.
  QTableWidget* table = k.keeper().statisticsWindow()->table();
  QCOMPARE(table->item(1, 0)->text(), QString("1"));
  QCOMPARE(table->item(1, 5)->text(), QString::number(human - machine));
  QCOMPARE(table->item(0, 0)->text(), QString("0"));
}

void GameKeeperTest::badStatisticsFileIsNeverReset_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<bool>("setAside");
  QTest::newRow("random bytes") << "random" << true;
  QTest::newRow("newer version") << "newer" << true;
  QTest::newRow("truncated") << "truncated" << true;
  QTest::newRow("huge") << "huge" << true;
  QTest::newRow("fifo") << "fifo" << false;
  QTest::newRow("folder") << "folder" << false;
}

void GameKeeperTest::badStatisticsFileIsNeverReset() {
  QFETCH(QString, kind);
  QFETCH(bool, setAside);
  QTemporaryDir data;
  const QString path = data.filePath("statistika.txt");
  Statistics good;
  good.Record(Level::Genije, GameRecord{GameResult::Won, 12, 3});
  good.Record(Level::Genije, GameRecord{GameResult::Lost, -4, 1});
  const std::string text = WriteStatistics(good);
  QByteArray bytes;
  if (kind == "random") bytes = QByteArray("\x01\xff zemrik\x00\x13", 11).repeated(40);
  if (kind == "newer") bytes = QByteArray::fromStdString("zemrik-stats 2" + text.substr(text.find('\n')));
  if (kind == "truncated") bytes = QByteArray::fromStdString(text.substr(0, text.size() - 9));
  if (kind == "huge") bytes = QByteArray::fromStdString(text) + QByteArray(kMaxStatisticsBytes, '\n');
  if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  if (kind == "folder") QVERIFY(QDir().mkdir(path));
  if (!bytes.isEmpty()) WriteAll(path, bytes);

  Kept k(data.path(), std::nullopt);
  QTRY_COMPARE(k.h.errors.size(), 1);
  if (kind == "newer") QVERIFY2(k.h.errors[0].contains("novija verzija igre"), qPrintable(k.h.errors[0]));
  QCOMPARE(k.keeper().statisticsKept(), setAside);
  // A game abandoned in this run.
  k.h.newGame();
  k.h.d().session().deal();
  k.h.newGame();
  if (setAside) {
    // The old bytes kept whole beside, a new record begun.
    QCOMPARE(QByteArray::fromStdString(ReadAll(path + ".bad")), bytes);
    QVERIFY(ReadStatistics(ReadAll(path)).statistics);
    QCOMPARE(k.keeper().statistics().Of(k.h.engine().level()).abandoned, 1);
  } else {
    // Not readable, so not touched: what is there stays.
    QCOMPARE(QFileInfo(path).isDir(), kind == "folder");
    QVERIFY(!QFileInfo(path + ".bad").exists());
    QCOMPARE(k.keeper().statistics(), Statistics{});
    QVERIFY(!k.keeper().resetStatistics());
  }
}

void GameKeeperTest::failedStatisticsWriteKeepsTheOldFile() {
  QTemporaryDir data;
  Statistics good;
  good.Record(Level::Pocetnik, GameRecord{GameResult::Won, 30, 2});
  const std::string text = WriteStatistics(good);
  WriteAll(data.filePath("statistika.txt"), QByteArray::fromStdString(text));
  Kept k(data.path(), std::nullopt);
  QCOMPARE(k.keeper().statistics(), good);
  // A full disk, as far as this process can tell: no file may grow past a
  // few bytes.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit tiny = old;
  tiny.rlim_cur = 4;
  QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  const bool reset = k.keeper().resetStatistics();
  k.h.newGame();
  k.h.d().session().deal();
  const bool saved = QFile::exists(k.keeper().savePath());
  setrlimit(RLIMIT_FSIZE, &old);
  QVERIFY(!reset);
  QVERIFY(!saved);
  QCOMPARE(ReadAll(data.filePath("statistika.txt")), text);
  QCOMPARE(k.keeper().statistics(), good);
  QTRY_COMPARE(k.h.errors.size(), 2);
  // The system's own words for the limit, in the player's language.
  const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
  QVERIFY2(k.h.errors[0].contains("disk je pun") || k.h.errors[0].contains("(" + tooLarge + ")"),
           qPrintable(k.h.errors[0]));
  // No half-written file left beside (the machine may have moved since,
  // and its move been saved).
  const QStringList left = QDir(data.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
  QVERIFY2(left.filter(".novo-").isEmpty(), qPrintable(left.join(' ')));
  // Once the disk has room again the next move saves.
  k.h.d().session().applyCardBack(3);
  QVERIFY(ReadPosition(ReadAll(k.keeper().savePath())).position);
}

void GameKeeperTest::statisticsSurviveAKillDuringTheirWrite() {
  QTemporaryDir data;
  const QString path = data.filePath("statistika.txt");
  Statistics a, b;
  a.Record(Level::EkspeRat, GameRecord{GameResult::Won, 5, 1});
  b = a;
  for (int i = 0; i < 200; ++i) b.Record(Level::Genije, GameRecord{GameResult::Lost, -i, i});
  const std::string ta = WriteStatistics(a), tb = WriteStatistics(b);
  QVERIFY(WriteDataFile(path, ta).ok);
  for (int round = 0; round < 20; ++round) {
    const pid_t child = ::fork();
    if (child == 0) {
      for (int i = 0;; ++i) WriteDataFile(path, i % 2 ? ta : tb);
    }
    QVERIFY(child > 0);
    ::usleep(static_cast<useconds_t>(500 + round * 700));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const StatisticsRead read = ReadStatistics(ReadAll(path));
    QVERIFY2(read.statistics, read.error.c_str());
    QVERIFY(*read.statistics == a || *read.statistics == b);
  }
}

void GameKeeperTest::statisticsWindowOpensAndResets() {
  QTemporaryDir data;
  Statistics good;
  good.Record(Level::EkspeRat, GameRecord{GameResult::Won, 7, 2});
  WriteAll(data.filePath("statistika.txt"), QByteArray::fromStdString(WriteStatistics(good)));
  Kept k(data.path(), std::nullopt);
  StatisticsWindow* w = k.keeper().statisticsWindow();
  QVERIFY(!w->isVisible());
  // Its key from the toolbar, and the context menus of the toolbar and
  // the score sheet offer it.
  k.h.toolbar()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(k.h.toolbar()));
  QTest::keyClick(k.h.toolbar(), kStatisticsKey);
  QVERIFY(w->isVisible());
  for (QWidget* menuOwner : {static_cast<QWidget*>(k.h.toolbar()), static_cast<QWidget*>(k.h.d().scoreWindow())}) {
    QCOMPARE(menuOwner->contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(menuOwner->actions().contains(w->openAction()));
  }
  QCOMPARE(w->table()->item(2, 1)->text(), QString("1"));
  QCOMPARE(w->table()->item(2, 4)->text(), QLocale().toString(100.0, 'f', 1));
  QCOMPARE(w->table()->verticalHeaderItem(2)->text(), QString("EkspeRat"));
  // A screen reader reads a row as its cells: the first names the level.
  QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(w->table())->tableInterface();
  QVERIFY(table);
  QCOMPARE(table->cellAt(2, 0)->text(QAccessible::Name), QString("EkspeRat, odigrano 1"));
  QCOMPARE(table->cellAt(2, 1)->text(QAccessible::Name), QString("1"));

  QStringList asked;
  bool answer = false;
  w->setConfirm([&](const QString& q) {
    asked << q;
    return answer;
  });
  QTest::mouseClick(w->resetButton(), Qt::LeftButton);
  QCOMPARE(asked.size(), 1);
  QCOMPARE(k.keeper().statistics(), good);
  answer = true;
  QTest::mouseClick(w->resetButton(), Qt::LeftButton);
  QCOMPARE(k.keeper().statistics(), Statistics{});
  QCOMPARE(w->table()->item(2, 1)->text(), QString("0"));
  QCOMPARE(*ReadStatistics(ReadAll(data.filePath("statistika.txt"))).statistics, Statistics{});
}

void GameKeeperTest::helpDescribesBoth() {
  // The help names what the program really uses: the key, the file names,
  // the folder, the window's title and its button.
  QFile help(QStringLiteral(ZEMRIK_HELP_SOURCE));
  QVERIFY(help.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(help.readAll());
  const int from = text.indexOf("<a name=\"nastavak\">");
  QVERIFY(from > 0);
  QVERIFY(text.contains("href=\"#nastavak\""));
  const QString section = text.mid(from, text.indexOf("<h2>", from + 1) - from);
  QTemporaryDir data;
  Kept k(data.path(), std::nullopt);
  for (const QString& needle :
       {QKeySequence(kStatisticsKey).toString(), QFileInfo(k.keeper().savePath()).fileName(),
        QFileInfo(k.keeper().statisticsPath()).fileName(), QFileInfo(k.keeper().savePath()).fileName() + ".bad",
        QFileInfo(GameKeeper::DefaultFolder()).fileName(), k.keeper().statisticsWindow()->windowTitle(),
        k.keeper().statisticsWindow()->resetButton()->text(), QString("DA"), QString("NE"),
        QString("napustena")}) {
    QVERIFY2(section.contains(needle), qPrintable(needle));
  }
}

void GameKeeperTest::majstorGameSavedWhileThinkingResumesAndCounts() {
  QTemporaryDir data;
  std::string saved;
  {
    Kept first(data.path(), std::nullopt, 17);
    Harness& h = first.h;
    h.newGame([](NewGameDialog* d) {
      QTest::mouseClick(d->radio(9), Qt::LeftButton);
      QTest::mouseClick(d->radio(2), Qt::LeftButton);
    });
    // Longer than the test: the program ends in the middle of the search.
    h.engine().SetMajstorPlays(100000000);
    h.d().session().deal();
    QVERIFY(h.engine().machineThinking());
    saved = ReadAll(first.keeper().savePath());
    QVERIFY(saved.find("level Majstor\n") != std::string::npos);
    QVERIFY(saved.find("timer Timer3\n") != std::string::npos);
    first.keeper().saveAtExit();
    QCOMPARE(ReadAll(first.keeper().savePath()), saved);
  }
  {
    Kept second(data.path(), true, 5);
    Harness& h = second.h;
    QCOMPARE(second.questions.size(), 1);
    QCOMPARE(h.engine().level(), Level::Majstor);
    QVERIFY(h.d().newGameDialog()->radio(9)->isChecked());
    QCOMPARE(h.d().newGameDialog()->options().level, Level::Majstor);
    // The turn starts again and its move is worked out afresh.
    QVERIFY(h.d().timers().isRunning(TimerId::Timer3));
    QTRY_COMPARE_WITH_TIMEOUT(h.engine().model().EmptyHandSlots, 1, 20000);
    // Given up for a new game, it counts in Majstor's own row.
    h.newGame();
    const LevelStatistics& s = second.keeper().statistics().Of(Level::Majstor);
    QCOMPARE(s.abandoned, 1);
    QTableWidget* table = second.keeper().statisticsWindow()->table();
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(table->verticalHeaderItem(4)->text(), QString("Majstor"));
    QCOMPARE(table->item(4, 3)->text(), QString("1"));
    QCOMPARE(table->item(3, 0)->text(), QString("0"));
  }
}

QTEST_MAIN(GameKeeperTest)
#include "game_keeper_test.moc"
