// zemrik-cli: the game's rules and engine from the command line.
//
//   zemrik-cli codes
//       every accepted selection code, one "<played value> <code>" a line
//   zemrik-cli play [--games N] [--seed S] [--level L] [--first covek|machina]
//                   [--human random|Pocetnik|Normalan|EkspeRat|Genije] [--trace FILE]
//       self-play on the game's own engine, timers fired in order by hand

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "play/self_play.h"
#include "play/trace_writer.h"
#include "rules/capture.h"

namespace {

using namespace zemrik;

int Usage() {
  std::cerr << "usage: zemrik-cli codes\n"
               "       zemrik-cli play [--games N] [--seed S] [--level Pocetnik|Normalan|EkspeRat|Genije]\n"
               "                       [--first covek|machina]\n"
               "                       [--human random|Pocetnik|Normalan|EkspeRat|Genije] [--trace FILE]\n";
  return 2;
}

int PrintCodes() {
  for (int v = kMinCaptureValue; v <= kMaxCaptureValue; ++v) {
    for (std::int32_t code : AcceptedCodes(v)) std::cout << v << ' ' << code << '\n';
  }
  return 0;
}

bool ParseNumber(const std::string& text, long long min, long long max, long long& out) {
  try {
    std::size_t used = 0;
    const long long v = std::stoll(text, &used, 10);
    if (used != text.size() || v < min || v > max) return false;
    out = v;
    return true;
  } catch (...) {
    return false;
  }
}

int Play(const std::vector<std::string>& args) {
  long long games = 1;
  long long seed = 1;
  NewGameOptions options;
  HumanPolicy human;
  std::string tracePath;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (i + 1 >= args.size()) {
      std::cerr << "zemrik-cli: " << a << " needs a value\n";
      return Usage();
    }
    const std::string& value = args[++i];
    if (a == "--games") {
      if (!ParseNumber(value, 1, 100000000, games)) return Usage();
    } else if (a == "--seed") {
      if (!ParseNumber(value, 0, std::numeric_limits<long long>::max(), seed)) return Usage();
    } else if (a == "--level") {
      const auto level = LevelFromText(value);
      if (!level) return Usage();
      options.level = *level;
    } else if (a == "--first") {
      const auto side = SideFromText(value);
      if (!side) return Usage();
      options.first = *side;
    } else if (a == "--human") {
      const auto policy = HumanPolicy::FromText(value);
      if (!policy) return Usage();
      human = *policy;
    } else if (a == "--trace") {
      tracePath = value;
    } else {
      std::cerr << "zemrik-cli: unknown option " << a << '\n';
      return Usage();
    }
  }

  std::ofstream traceFile;
  std::unique_ptr<TraceWriter> trace;
  if (!tracePath.empty()) {
    traceFile.open(tracePath, std::ios::binary | std::ios::trunc);
    if (!traceFile) {
      std::cerr << "zemrik-cli: cannot write " << tracePath << '\n';
      return 1;
    }
    trace = std::make_unique<TraceWriter>(traceFile);
  }

  SelfPlay play(static_cast<std::uint64_t>(seed));
  if (trace) play.AddObserver(trace.get());
  long long wins[2] = {0, 0};
  double totals[2] = {0, 0};
  const auto start = std::chrono::steady_clock::now();
  for (long long g = 1; g <= games; ++g) {
    if (trace) trace->SetGame(static_cast<int>(g), human.text());
    const GameOverEvent result = play.PlayGame(options, human);
    ++wins[result.winner == Side::Covek ? 0 : 1];
    totals[0] += result.totals[0];
    totals[1] += result.totals[1];
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (trace) {
    traceFile.flush();
    if (!traceFile) {
      std::cerr << "zemrik-cli: writing " << tracePath << " failed\n";
      return 1;
    }
  }
  const double n = static_cast<double>(games);
  std::cout << std::fixed << std::setprecision(1) << "games " << games << ", level "
            << LevelText(options.level) << ", human " << human.text() << ", wins covek "
            << wins[0] << " machina " << wins[1] << ", average totals " << totals[0] / n << ":"
            << totals[1] / n << ", " << (seconds > 0 ? n / seconds : 0.0) << " games/s\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  const std::string command = args.front();
  args.erase(args.begin());
  if (command == "codes" && args.empty()) return PrintCodes();
  if (command == "play") return Play(args);
  return Usage();
}
