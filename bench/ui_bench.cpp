// Timings of the windows, offscreen unless QT_QPA_PLATFORM names another
// platform: from a click on "Podeli" to the dealt cards painted on the table
// window, the card pictures behind them, and how long the window thread is
// ever kept from its events during a game against "Majstor". Figures only.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <ctime>
#include <memory>

#include "play/game_engine.h"
#include "play/self_play.h"
#include "ui/art/card_art.h"
#include "ui/desktop/desktop.h"
#include "ui/base/fonts.h"
#include "ui/windows/table_window.h"
#include "ui/windows/toolbar_window.h"

namespace {

using namespace zemrik;

struct Windows {
  Windows() {
    desktop.settings().setPath("/nonexistent/Zemrik.ini");
    desktop.setMessageSink([](const QString&) {});
    desktop.setErrorSink([](const QString&) {});
    desktop.createFirstWindows();
    desktop.createRemainingWindows(1);
    desktop.tableWindow()->show();
  }
  // The table's pictures made ready, as the program does while its toolbar
  // is up, untimed.
  void prepareTable() {
    CardArt::shared().prepare(CardArt::Set::Table, desktop.toolbar()->devicePixelRatioF());
    CardArt::shared().waitForBackground();
  }
  // False when the click did not deal.
  bool deal() {
    desktop.session().act([](GameEngine& engine) {
      engine.NewGame(NewGameOptions{});
      engine.ApplyPendingClears();
    });
    QTest::mouseClick(desktop.tableWindow()->findChild<QLabel*>("Label1"), Qt::LeftButton);
    desktop.tableWindow()->repaint();
    return desktop.engine().model().DealNumber == 1;
  }
  Desktop desktop;
};

// The first deal of a run, with nothing on disk: as at the program's start,
// the worker has prepared the table's pictures while the toolbar was up
// (untimed), and the deal takes them. It runs first and once, so that no
// picture has been handed to a window before it. What it times is handing
// prepared pictures to the windows, not drawing them: the time the start
// saves is measured by scripts/bench-startup.
void BM_PodeliToCardsFirstDealPrepared(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Windows w;
    w.prepareTable();
    state.ResumeTiming();
    if (!w.deal()) state.SkipWithError("no deal");
  }
}
BENCHMARK(BM_PodeliToCardsFirstDealPrepared)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PodeliToCards(benchmark::State& state) {
  Windows w;
  w.deal();
  for (auto _ : state) {
    if (!w.deal()) state.SkipWithError("no deal");
  }
}
BENCHMARK(BM_PodeliToCards)->Unit(benchmark::kMicrosecond);

// The card pictures on their own, each round with a CardArt of its own:
// the table's set asked for by the windows with nothing made yet, from the
// decks (cold: the window thread draws one deck, the worker the other) or
// from the disk cache (warm), and the same 53 pictures asked for again once
// they are made, as every repaint does.
enum class Cache { Cold, Warm };

QStringList DataDirs() { return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation); }

void AskForTable(CardArt& art) {
  for (CardId id = 1; id <= kDeckSize; ++id) benchmark::DoNotOptimize(art.face(id, FaceDesign::Spil1, 1));
  benchmark::DoNotOptimize(art.back(kDefaultCardBack, 1));
}

void BM_CardArtTable(benchmark::State& state) {
  const auto cache = static_cast<Cache>(state.range(0));
  QTemporaryDir warm;
  if (cache == Cache::Warm) {
    CardArt art(DataDirs(), warm.path());
    AskForTable(art);
    art.waitForBackground();
  }
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir cold;
    auto art = std::make_unique<CardArt>(DataDirs(), cache == Cache::Warm ? warm.path() : cold.path());
    state.ResumeTiming();
    AskForTable(*art);
    state.PauseTiming();
    art->waitForBackground();
    art.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CardArtTable)->Arg(static_cast<int>(Cache::Cold))->Arg(static_cast<int>(Cache::Warm))
    ->ArgName("warm")->Unit(benchmark::kMillisecond)->Iterations(5);

// The eight backs of the background dialog as it shows them: asked for
// without drawing, and again every 25 ms until all are there.
void BM_CardArtBacksWhenReady(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir cold;
    auto art = std::make_unique<CardArt>(DataDirs(), cold.path());
    state.ResumeTiming();
    for (int missing = 8; missing > 0;) {
      missing = 0;
      for (int back = 1; back <= 8; ++back) missing += art->backIfReady(back, 1).isNull() ? 1 : 0;
      if (missing > 0) QThread::msleep(25);
    }
    state.PauseTiming();
    art->waitForBackground();
    art.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CardArtBacksWhenReady)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CardArtTableAgain(benchmark::State& state) {
  CardArt art(DataDirs(), QString());
  AskForTable(art);
  for (auto _ : state) AskForTable(art);
  art.waitForBackground();
}
BENCHMARK(BM_CardArtTableAgain)->Unit(benchmark::kMicrosecond);

double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A whole game against "Majstor" in the window set, its moves worked out on
// their own thread as in the game, the human's side played the "Genije" way
// through the session as clicks would; beside it the same against "Genije",
// whose moves take no time, for what a busy machine alone does to the beats. The table's pictures are prepared
// first, as the program does while its toolbar is up. A heartbeat every 5 ms
// notes the longest time between two of its beats less those 5 ms, on the
// wall clock (which a busy machine stretches) and on the window thread's own
// processor clock (the work that kept it), over the whole game and over the
// times the search was running. Each round plays the next seed, the sides
// taking turns to lead.
void BM_WindowThreadLongestStall(benchmark::State& state) {
  double longestWall = 0;
  double longestWork = 0;
  double longestWallThinking = 0;
  double longestWorkThinking = 0;
  double thinkingMs = 0;
  int machineMoves = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    Windows w;
    w.prepareTable();
    state.ResumeTiming();
    GameSession& session = w.desktop.session();
    session.act([&](GameEngine& engine) {
      NewGameOptions options;
      options.level = static_cast<Level>(state.range(0));
      options.paceMs = kMinPaceMs;
      options.first = seed % 2 == 1 ? Side::Covek : Side::Machina;
      engine.NewGame(options);
      engine.ApplyPendingClears();
    });
    QEventLoop loop;
    QElapsedTimer sinceBeat;
    QElapsedTimer thinking;
    double workAtBeat = ThreadMs();
    bool thoughtSinceBeat = false;
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
      const double wall = sinceBeat.nsecsElapsed() / 1e6 - heartbeat.interval();
      const double work = ThreadMs() - workAtBeat;
      longestWall = std::max(longestWall, wall);
      longestWork = std::max(longestWork, work);
      if (thoughtSinceBeat || thinking.isValid()) {
        longestWallThinking = std::max(longestWallThinking, wall);
        longestWorkThinking = std::max(longestWorkThinking, work);
      }
      thoughtSinceBeat = false;
      sinceBeat.restart();
      workAtBeat = ThreadMs();
    });
    // The player: whenever the game waits for the person, the next click.
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
      const GameEngine& engine = w.desktop.engine();
      if (engine.gameOver()) {
        loop.quit();
      } else if (engine.machinePending()) {
      } else if (engine.DealDue()) {
        session.deal();
      } else if (engine.CurrentSide() == Side::Covek) {
        const Action move = HumanLevelMove(engine, Level::Genije);
        session.act([&move](GameEngine& e) { e.Apply(move); });
      }
    });
    QObject::connect(&session, &GameSession::changed, [&] {
      const bool now = w.desktop.engine().machineThinking();
      if (now && !thinking.isValid()) {
        thinking.start();
      } else if (!now && thinking.isValid()) {
        thinkingMs += thinking.nsecsElapsed() / 1e6;
        thinking.invalidate();
        thoughtSinceBeat = true;
        ++machineMoves;
      }
    });
    sinceBeat.start();
    heartbeat.start(5);
    player.start(20);
    loop.exec();
    ++seed;
  }
  state.counters["stall_ms_wall"] = longestWall;
  state.counters["stall_ms_work"] = longestWork;
  state.counters["stall_ms_wall_thinking"] = longestWallThinking;
  state.counters["stall_ms_work_thinking"] = longestWorkThinking;
  state.counters["machine_moves"] = machineMoves;
  state.counters["think_ms_wall_mean"] = machineMoves ? thinkingMs / machineMoves : 0;
}
BENCHMARK(BM_WindowThreadLongestStall)
    ->Arg(static_cast<int>(Level::Genije))
    ->Arg(static_cast<int>(Level::Majstor))
    ->ArgName("level")
    ->Unit(benchmark::kSecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A cache of its own, empty: the first deal draws from the decks, and the
  // user's cache is left alone.
  QTemporaryDir cache;
  qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
  QApplication app(argc, argv);
  InstallFontSubstitutes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
