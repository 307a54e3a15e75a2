// zemrik-cli: the game's rules and engine from the command line.
//
//   zemrik-cli codes
//       every accepted selection code, one "<played value> <code>" a line
//   zemrik-cli play [--games N] [--seed S] [--level L] [--first covek|machina]
//                   [--human random|Pocetnik|Normalan|EkspeRat|Genije|Majstor] [--trace FILE]
//       self-play on the game's own engine, timers fired in order by hand
//                   [--stop-after-moves N --save FILE]
//       stops after N moves (refused attempts count) and saves the run
//   zemrik-cli play --resume FILE [--trace FILE] ...
//       goes on with a saved run exactly as it would have gone on
//   zemrik-cli play ... --stats FILE
//       adds every finished game to the statistics kept in FILE
//   zemrik-cli stats FILE
//       prints the statistics kept in FILE

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "play/position.h"
#include "play/self_play.h"
#include "play/trace_writer.h"
#include "rules/capture.h"
#include "scoring/settlement.h"
#include "scoring/statistics.h"

namespace {

using namespace zemrik;

int Usage() {
  std::cerr << "usage: zemrik-cli codes\n"
               "       zemrik-cli play [--games N] [--seed S] [--level Pocetnik|Normalan|EkspeRat|Genije|Majstor]\n"
               "                       [--first covek|machina]\n"
               "                       [--human random|Pocetnik|Normalan|EkspeRat|Genije|Majstor] [--trace FILE]\n"
               "                       [--stop-after-moves N --save FILE] [--stats FILE]\n"
               "       zemrik-cli play --resume FILE [--trace FILE] [--stop-after-moves N --save FILE] [--stats FILE]\n"
               "       zemrik-cli stats FILE\n";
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

// A self-play run stopped part way: the run's options and figures so far,
// then the position of the game in progress (or of the game just ended).
//
//   zemrik-run 1
//   games N  game N  in-game F  level L  first S  human P
//   wins COVEK MACHINA  totals COVEK MACHINA
//   position
//   <the position, as the game saves it>
struct Run {
  long long games = 1;
  long long game = 1;     // the game in progress, or the next one
  bool inGame = false;    // stopped inside game `game`
  NewGameOptions options;
  HumanPolicy human;
  long long wins[2] = {0, 0};
  long long totals[2] = {0, 0};
};

constexpr std::string_view kRunMagic = "zemrik-run 1";

std::string WriteRun(const Run& run, const Position& position) {
  std::ostringstream out;
  out << kRunMagic << '\n'
      << "games " << run.games << '\n'
      << "game " << run.game << '\n'
      << "in-game " << (run.inGame ? 1 : 0) << '\n'
      << "level " << LevelText(run.options.level) << '\n'
      << "first " << SideText(run.options.first) << '\n'
      << "human " << run.human.text() << '\n'
      << "wins " << run.wins[0] << ' ' << run.wins[1] << '\n'
      << "totals " << run.totals[0] << ' ' << run.totals[1] << '\n'
      << "position\n"
      << WritePosition(position);
  return out.str();
}

// Reads a saved run; the error names the line at fault.
std::optional<std::string> ReadRun(const std::string& text, Run& run, Position& position) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kRunMagic) return "not a saved zemrik-cli run";
  std::map<std::string, std::string> values;
  std::size_t consumed = line.size() + 1;
  int lineNo = 1;
  bool sawPosition = false;
  while (std::getline(in, line)) {
    ++lineNo;
    consumed += line.size() + 1;
    if (line == "position") {
      sawPosition = true;
      break;
    }
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) return "line " + std::to_string(lineNo) + ": no value";
    if (!values.emplace(line.substr(0, space), line.substr(space + 1)).second) {
      return "line " + std::to_string(lineNo) + ": given twice";
    }
  }
  if (!sawPosition) return "no position";
  auto take = [&](const std::string& key) -> std::optional<std::string> {
    const auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    std::string v = it->second;
    values.erase(it);
    return v;
  };
  auto number = [&](const std::string& key, long long min, long long max, long long& out) {
    const auto v = take(key);
    return v && ParseNumber(*v, min, max, out);
  };
  auto pair = [&](const std::string& key, long long (&out)[2]) {
    const auto v = take(key);
    if (!v) return false;
    const std::size_t space = v->find(' ');
    return space != std::string::npos && ParseNumber(v->substr(0, space), 0, 1LL << 40, out[0]) &&
           ParseNumber(v->substr(space + 1), 0, 1LL << 40, out[1]);
  };
  long long inGame = 0;
  if (!number("games", 1, 100000000, run.games)) return "games: a number 1..100000000 expected";
  if (!number("game", 1, run.games + 1, run.game)) return "game: a number 1..games+1 expected";
  if (!number("in-game", 0, 1, inGame)) return "in-game: 0 or 1 expected";
  run.inGame = inGame == 1;
  const auto level = LevelFromText(take("level").value_or(""));
  if (!level) return "level: Pocetnik, Normalan, EkspeRat, Genije or Majstor expected";
  run.options.level = *level;
  const auto first = SideFromText(take("first").value_or(""));
  if (!first) return "first: covek or machina expected";
  run.options.first = *first;
  const auto human = HumanPolicy::FromText(take("human").value_or(""));
  if (!human) return "human: random or a level expected";
  run.human = *human;
  if (!pair("wins", run.wins)) return "wins: two counts expected";
  if (!pair("totals", run.totals)) return "totals: two sums expected";
  if (!values.empty()) return "unknown key " + values.begin()->first;
  if (run.wins[0] + run.wins[1] != run.game - 1) return "wins do not add up to the games played";
  const PositionRead read = ReadPosition(std::string_view(text).substr(std::min(consumed, text.size())));
  if (!read.position) return "position: " + read.error;
  if (!read.position->policyRandom) return "position: not saved by zemrik-cli (no policy-random)";
  position = *read.position;
  return std::nullopt;
}

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return !in.bad();
}

// Counts the moves of a run (refused attempts included) to stop after.
struct MoveCounter : GameObserver {
  long long moves = 0;
  void OnMove(const MoveEvent&) override { ++moves; }
};

// What `play` was asked to do.
struct PlayOptions {
  Run run;
  long long seed = 1;
  long long stopAfter = 0;
  std::string tracePath;
  std::string savePath;
  std::string resumePath;
  std::string statsPath;
};

// The options of `play`, checked; empty (after a word on stderr) when they
// do not make a run.
std::optional<PlayOptions> ParsePlayOptions(const std::vector<std::string>& args) {
  PlayOptions o;
  bool runOptions = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (i + 1 >= args.size()) {
      std::cerr << "zemrik-cli: " << a << " needs a value\n";
      return std::nullopt;
    }
    const std::string& value = args[++i];
    const bool isRunOption = a == "--games" || a == "--seed" || a == "--level" || a == "--first" || a == "--human";
    runOptions = runOptions || isRunOption;
    if (a == "--games") {
      if (!ParseNumber(value, 1, 100000000, o.run.games)) return std::nullopt;
    } else if (a == "--seed") {
      if (!ParseNumber(value, 0, std::numeric_limits<long long>::max(), o.seed)) return std::nullopt;
    } else if (a == "--level") {
      const auto level = LevelFromText(value);
      if (!level) return std::nullopt;
      o.run.options.level = *level;
    } else if (a == "--first") {
      const auto side = SideFromText(value);
      if (!side) return std::nullopt;
      o.run.options.first = *side;
    } else if (a == "--human") {
      const auto policy = HumanPolicy::FromText(value);
      if (!policy) return std::nullopt;
      o.run.human = *policy;
    } else if (a == "--trace") {
      o.tracePath = value;
    } else if (a == "--stop-after-moves") {
      if (!ParseNumber(value, 1, std::numeric_limits<long long>::max(), o.stopAfter)) return std::nullopt;
    } else if (a == "--save") {
      o.savePath = value;
    } else if (a == "--resume") {
      o.resumePath = value;
    } else if (a == "--stats") {
      o.statsPath = value;
    } else {
      std::cerr << "zemrik-cli: unknown option " << a << '\n';
      return std::nullopt;
    }
  }
  if ((o.stopAfter != 0) != !o.savePath.empty()) {
    std::cerr << "zemrik-cli: --stop-after-moves and --save go together\n";
    return std::nullopt;
  }
  if (!o.resumePath.empty() && runOptions) {
    std::cerr << "zemrik-cli: a resumed run keeps its own --games, --seed, --level, --first and --human\n";
    return std::nullopt;
  }
  return o;
}

// Takes up a saved run: its options, its figures so far and its game.
bool ResumeRun(const std::string& path, Run& run, SelfPlay& play) {
  std::string text;
  if (!ReadFile(path, text)) {
    std::cerr << "zemrik-cli: cannot read " << path << '\n';
    return false;
  }
  Position position;
  if (const auto error = ReadRun(text, run, position)) {
    std::cerr << "zemrik-cli: " << path << ": " << *error << '\n';
    return false;
  }
  play.Restore(position);
  return true;
}

// The statistics kept so far; none when the file does not exist yet.
bool LoadStatistics(const std::string& path, Statistics& stats) {
  std::string text;
  if (!ReadFile(path, text)) return true;
  StatisticsRead read = ReadStatistics(text);
  if (!read.statistics) {
    std::cerr << "zemrik-cli: " << path << ": " << read.error << '\n';
    return false;
  }
  stats = *read.statistics;
  return true;
}

bool WriteTextFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.flush();
  if (!out) std::cerr << "zemrik-cli: cannot write " << path << '\n';
  return static_cast<bool>(out);
}

// The games of a run, from where it stands, each step through the engine's
// moves as actions; stops after `stopAfter` moves of the run when asked.
// False when a game does not end.
struct GamesPlayed {
  bool ok = true;
  bool stopped = false;
  double seconds = 0;
};

GamesPlayed PlayGames(SelfPlay& play, Run& run, long long stopAfter, const MoveCounter& counter, TraceWriter* trace,
                      Statistics& stats) {
  GamesPlayed out;
  const auto start = std::chrono::steady_clock::now();
  for (; run.game <= run.games && !out.stopped; ++run.game) {
    if (trace) trace->SetGame(static_cast<int>(run.game), run.human.text());
    if (!run.inGame) play.StartGame(run.options);
    run.inGame = true;
    // A game of nine passes has under 500 moves; anything near this bound
    // means the turn cycle is stuck.
    bool over = false;
    for (int step = 0; step < 100000 && !over; ++step) {
      over = !play.Step(run.human);
      if (stopAfter != 0 && counter.moves >= stopAfter) {
        out.stopped = true;
        over = play.engine().gameOver();
        break;
      }
    }
    if (!over) {
      if (out.stopped) break;
      std::cerr << "zemrik-cli: game " << run.game << " does not end\n";
      out.ok = false;
      return out;
    }
    run.inGame = false;
    const ScoreSheet& sheet = play.engine().sheet();
    const Totals totals{sheet.Total(Side::Covek), sheet.Total(Side::Machina)};
    const Side winner = *Winner(totals[0], totals[1]);
    ++run.wins[winner == Side::Covek ? 0 : 1];
    run.totals[0] += totals[0];
    run.totals[1] += totals[1];
    stats.Record(run.options.level, GameRecord{winner == Side::Covek ? GameResult::Won : GameResult::Lost,
                                               totals[0] - totals[1], sheet.SweepCount(Side::Covek).value_or(0)});
  }
  out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return out;
}

void PrintSummary(const PlayOptions& o, const Run& run, long long firstGame, const GamesPlayed& played,
                  long long moves) {
  const long long games = run.wins[0] + run.wins[1];
  const double n = static_cast<double>(std::max(1LL, games));
  if (played.stopped) {
    std::cout << "stopped after " << moves << " moves in game " << run.game << " of " << run.games << "; saved to "
              << o.savePath << '\n';
  }
  std::cout << std::fixed << std::setprecision(1) << "games " << games << ", level " << LevelText(run.options.level)
            << ", human " << run.human.text() << ", wins covek " << run.wins[0] << " machina " << run.wins[1]
            << ", average totals " << run.totals[0] / n << ":" << run.totals[1] / n << ", "
            << (played.seconds > 0 ? static_cast<double>(games - (firstGame - 1)) / played.seconds : 0.0)
            << " games/s\n";
}

int Play(const std::vector<std::string>& args) {
  std::optional<PlayOptions> parsed = ParsePlayOptions(args);
  if (!parsed) return Usage();
  PlayOptions& o = *parsed;
  Run& run = o.run;

  SelfPlay play(static_cast<std::uint64_t>(o.seed));
  if (!o.resumePath.empty() && !ResumeRun(o.resumePath, run, play)) return 1;
  Statistics stats;
  if (!o.statsPath.empty() && !LoadStatistics(o.statsPath, stats)) return 1;

  std::ofstream traceFile;
  std::unique_ptr<TraceWriter> trace;
  if (!o.tracePath.empty()) {
    traceFile.open(o.tracePath, std::ios::binary | std::ios::trunc);
    if (!traceFile) {
      std::cerr << "zemrik-cli: cannot write " << o.tracePath << '\n';
      return 1;
    }
    trace = std::make_unique<TraceWriter>(traceFile);
    play.AddObserver(trace.get());
  }
  MoveCounter counter;
  play.AddObserver(&counter);

  const long long firstGame = run.game;
  const GamesPlayed played = PlayGames(play, run, o.stopAfter, counter, trace.get(), stats);
  if (!played.ok) return 1;
  if (trace) {
    traceFile.flush();
    if (!traceFile) {
      std::cerr << "zemrik-cli: writing " << o.tracePath << " failed\n";
      return 1;
    }
  }
  if (played.stopped && !WriteTextFile(o.savePath, WriteRun(run, play.position()))) return 1;
  if (!o.statsPath.empty() && !WriteTextFile(o.statsPath, WriteStatistics(stats))) return 1;
  PrintSummary(o, run, firstGame, played, counter.moves);
  return 0;
}

int PrintStats(const std::string& path) {
  std::string text;
  if (!ReadFile(path, text)) {
    std::cerr << "zemrik-cli: cannot read " << path << '\n';
    return 1;
  }
  const StatisticsRead read = ReadStatistics(text);
  if (!read.statistics) {
    std::cerr << "zemrik-cli: " << path << ": " << read.error << '\n';
    return 1;
  }
  std::cout << DescribeStatistics(*read.statistics);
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
  if (command == "stats" && args.size() == 1) return PrintStats(args[0]);
  return Usage();
}
