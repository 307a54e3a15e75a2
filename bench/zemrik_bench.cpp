// Timings of the hot paths: the capture test, one machine search, one
// careful discard, one whole game. Figures only; nothing here asserts a time.

#include <benchmark/benchmark.h>

#include <vector>

#include "machine/majstor.h"
#include "machine/search.h"
#include "play/self_play.h"
#include "rules/capture.h"
#include "rules/selection.h"

namespace {

using namespace zemrik;

// A spread of real selection codes: every accepted code of every value and
// as many refused ones, so branches do not line up.
std::vector<std::pair<int, std::int32_t>> Probes() {
  std::vector<std::pair<int, std::int32_t>> probes;
  for (int v = 2; v <= 14; ++v) {
    for (std::int32_t code : AcceptedCodes(v)) {
      probes.emplace_back(v, code);
      probes.emplace_back(v == 14 ? 2 : v + 1, code);
    }
  }
  return probes;
}

void BM_ValidateCapture(benchmark::State& state) {
  const auto probes = Probes();
  TableModel model;
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [v, code] = probes[i];
    model.SelectionCode = code;
    ValidateCapture(model, v);
    benchmark::DoNotOptimize(model.CaptureAllowed);
    i = i + 1 == probes.size() ? 0 : i + 1;
  }
}
BENCHMARK(BM_ValidateCapture);

// Eight table cards and six hand cards, with many captures available.
TableCards FullTable() {
  TableCards t;
  const int values[] = {2, 3, 4, 5, 6, 7, 11, 10};
  const int points[] = {0, 0, 0, 0, 0, 0, 1, 2};
  for (int k = 0; k < 8; ++k) {
    t.value[static_cast<std::size_t>(k)] = values[k];
    t.points[static_cast<std::size_t>(k)] = points[k];
  }
  return t;
}

void BM_FindMachineCaptureEkspeRat(benchmark::State& state) {
  const TableCards table = FullTable();
  const HandValues hand{8, 9, 12, 13, 14, 10};
  for (auto _ : state) {
    auto choice = SearchCapture(table, hand, MaskListFor(Level::EkspeRat));
    benchmark::DoNotOptimize(choice);
  }
}
BENCHMARK(BM_FindMachineCaptureEkspeRat);

void BM_GenijeDiscardWorstCase(benchmark::State& state) {
  // Every card is safe until the last mask has been tried: six candidates,
  // each tested against all 218 masks and six human cards.
  TableCards table;
  const int values[] = {10, 10, 10, 14, 14, 14, 13, 13};
  for (int k = 0; k < 8; ++k) table.value[static_cast<std::size_t>(k)] = values[k];
  table.value[7] = 0;  // one free slot, as a discard needs
  const HandValues own{2, 3, 4, 5, 6, 7};
  const HandValues human{9, 9, 8, 8, 12, 12};
  for (auto _ : state) {
    int slot = ChooseDiscard(table, own, human, MaskListFor(Level::Genije), true);
    benchmark::DoNotOptimize(slot);
  }
}
BENCHMARK(BM_GenijeDiscardWorstCase);

void BM_GenijeDiscardFewTableCards(benchmark::State& state) {
  // The common case in play: a few cards on the table, so most of the 218
  // masks name the same handful of sets. Only the queen and the 4 are safe;
  // the 4, tested last, is laid.
  TableCards table;
  table.value[1] = 3;
  table.value[4] = 12;
  table.value[6] = 5;
  const HandValues own{2, 7, 6, 9, 13, 4};
  const HandValues human{8, 10, 14, 11, 0, 0};
  for (auto _ : state) {
    int slot = ChooseDiscard(table, own, human, MaskListFor(Level::Genije), true);
    benchmark::DoNotOptimize(slot);
  }
}
BENCHMARK(BM_GenijeDiscardFewTableCards);

void BM_WholeGame(benchmark::State& state) {
  SelfPlay play(7);
  NewGameOptions options;
  options.level = static_cast<Level>(state.range(0));
  const HumanPolicy human{static_cast<Level>(state.range(0))};
  for (auto _ : state) {
    auto result = play.PlayGame(options, human);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_WholeGame)
    ->Arg(static_cast<int>(Level::EkspeRat))
    ->Arg(static_cast<int>(Level::Genije))
    ->Unit(benchmark::kMicrosecond);

// "Majstor"'s move at the start of a pass, its longest think: six cards in
// each hand, four on the table, 40 unseen, a whole pass to play out each time.
InformationSet FirstMoveOfAPass() {
  SelfPlay play(11);
  NewGameOptions options;
  options.level = Level::Majstor;
  options.first = Side::Covek;
  play.StartGame(options);
  play.engine().Apply(Action::Deal());
  return ViewOf(play.engine().State(), Side::Covek);
}

void BM_MajstorFirstMove(benchmark::State& state) {
  const InformationSet view = FirstMoveOfAPass();
  const int plays = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto move = MajstorMove(view, plays);
    benchmark::DoNotOptimize(move);
  }
  state.counters["plays"] = plays;
}
BENCHMARK(BM_MajstorFirstMove)->Arg(100)->Arg(kMajstorPlays)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
