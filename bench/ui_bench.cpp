// Timings of the windows, offscreen: from a click on "Podeli" to the dealt
// cards painted on the table window. Figures only.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "ui/card_art.h"
#include "ui/desktop.h"
#include "ui/platform.h"
#include "ui/table_window.h"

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
    desktop.engine().NewGame(NewGameOptions{});
    desktop.engine().ApplyPendingClears();
    desktop.refresh();
    QTest::mouseClick(desktop.tableWindow()->findChild<QLabel*>("Label1"), Qt::LeftButton);
    desktop.tableWindow()->repaint();
    return desktop.engine().model().DealNumber == 1;
  }
  Desktop desktop;
};

// The first deal of a run renders its card pictures from the decks; it runs
// first and once, so that nothing has been rendered before it.
void BM_PodeliToCardsFirstDeal(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Windows w;
    state.ResumeTiming();
    if (!w.deal()) state.SkipWithError("no deal");
  }
}
BENCHMARK(BM_PodeliToCardsFirstDeal)->Unit(benchmark::kMillisecond)->Iterations(1);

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
  QApplication app(argc, argv);
  InstallFontSubstitutes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
