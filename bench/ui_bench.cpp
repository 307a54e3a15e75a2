// Timings of the windows, offscreen: from a click on "Podeli" to the dealt
// cards painted on the table window, and the card pictures behind them.
// Figures only.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>

#include "play/game_engine.h"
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
    CardArt::shared().prepare(CardArt::Set::Table, w.desktop.toolbar()->devicePixelRatioF());
    CardArt::shared().waitForBackground();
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

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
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
