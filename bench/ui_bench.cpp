// Timings of the windows, offscreen: from a click on "Podeli" to the dealt
// cards painted on the table window. Figures only.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "ui/art/card_art.h"
#include "ui/desktop/desktop.h"
#include "ui/base/fonts.h"
#include "ui/windows/table_window.h"
#include "ui/windows/toolbar_window.h"

namespace {

using namespace zemrik;

struct Windows {
  Windows() {
    desktop.setSettingsPath("/nonexistent/Zemrik.ini");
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
