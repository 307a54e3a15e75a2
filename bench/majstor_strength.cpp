// How strong "Majstor" is and how long it thinks, over whole games on the
// game's own engine: each seed played twice, once with each side first.
// Figures only; nothing here passes or fails.
//
//   zemrik-majstor-bench [--seeds N] [--first-seed S] [--player Majstor|sighted|LEVEL]
//                        [--opponent LEVEL] [--seat machina|covek] [--plays N] [--jobs N]
//
// The player sits in the machine's seat (its level) or in the human's (a
// policy); the opponent takes the other seat. "sighted" is the same search
// given the true cards, in the human's seat: the ceiling a fair player can
// only approach. Think times are per move of the player, on the thread's
// own processor clock (one core, whatever else the machine runs) and on the
// wall clock.

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "machine/majstor.h"
#include "play/self_play.h"

namespace {

using namespace zemrik;

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double WallSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Options {
  int seeds = 1000;
  int firstSeed = 1;
  std::string player = "Majstor";
  Level opponent = Level::Genije;
  Side seat = Side::Machina;
  int plays = kMajstorPlays;
  int jobs = 1;
};

struct Think {
  double cpu = 0;
  double wall = 0;
};

struct GameResult {
  bool playerWon = false;
  int margin = 0;  // the player's total less the opponent's
  std::vector<Think> thinks;
};

// Works "Majstor"'s machine moves out at once, timing each, and hands them
// to the engine once the step that asked has returned, as the windows do.
class TimingThinker : public ThinkerPort {
 public:
  void Think(const InformationSet& view, int plays, std::uint64_t ticket) override {
    const double cpu = ThreadSeconds();
    const double wall = WallSeconds();
    m_move = MajstorMove(view, plays);
    thinks.push_back({ThreadSeconds() - cpu, WallSeconds() - wall});
    m_ticket = ticket;
    m_waiting = true;
  }
  void Cancel() override { m_waiting = false; }
  void Deliver(GameEngine& engine) {
    if (!m_waiting) return;
    m_waiting = false;
    engine.MachineMoveKnown(m_ticket, m_move);
  }
  std::vector<struct Think> thinks;

 private:
  std::optional<Action> m_move;
  std::uint64_t m_ticket = 0;
  bool m_waiting = false;
};

GameResult PlayOne(const Options& o, int seed, Side first) {
  SelfPlay play(static_cast<std::uint64_t>(seed));
  play.engine().SetMajstorPlays(o.plays);
  TimingThinker thinker;
  play.engine().SetThinker(&thinker);
  NewGameOptions options;
  options.first = first;
  const bool playerIsMachine = o.seat == Side::Machina;
  options.level = playerIsMachine ? *LevelFromText(o.player) : o.opponent;
  const HumanPolicy opponent{o.opponent};
  const std::optional<Level> humanLevel = playerIsMachine ? std::optional<Level>{} : LevelFromText(o.player);
  play.StartGame(options);
  GameResult r;
  for (int step = 0; step < 100000 && !play.engine().gameOver(); ++step) {
    GameEngine& engine = play.engine();
    if (play.timers().FireNext(engine)) {
      thinker.Deliver(engine);
      continue;
    }
    if (engine.DealDue()) {
      engine.Apply(Action::Deal());
      thinker.Deliver(engine);
      continue;
    }
    if (engine.CurrentSide() != Side::Covek) break;
    if (playerIsMachine) {
      play.PlayHumanTurn(opponent);
    } else if (humanLevel && *humanLevel != Level::Majstor) {
      play.PlayHumanTurn(HumanPolicy{humanLevel});
    } else {
      const double cpu = ThreadSeconds();
      const double wall = WallSeconds();
      const std::optional<Action> move = humanLevel ? MajstorMove(ViewOf(engine.State(), Side::Covek), o.plays)
                                                    : SightedMove(engine.State());
      r.thinks.push_back({ThreadSeconds() - cpu, WallSeconds() - wall});
      engine.Apply(move.value_or(Action::LayDown(0)));
    }
  }
  const ScoreSheet& sheet = play.engine().sheet();
  const int human = sheet.Total(Side::Covek);
  const int machine = sheet.Total(Side::Machina);
  const bool machineWon = !(human > machine);
  r.playerWon = playerIsMachine ? machineWon : !machineWon;
  r.margin = playerIsMachine ? machine - human : human - machine;
  r.thinks.insert(r.thinks.end(), thinker.thinks.begin(), thinker.thinks.end());
  return r;
}

double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(std::min<double>(static_cast<double>(v.size() - 1), std::floor(q * static_cast<double>(v.size()))));
  return v[i];
}

int Usage() {
  std::cerr << "usage: zemrik-majstor-bench [--seeds N] [--first-seed S] [--player Majstor|sighted|LEVEL]\n"
               "                            [--opponent LEVEL] [--seat machina|covek] [--plays N] [--jobs N]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; i += 2) {
    if (i + 1 >= argc) return Usage();
    const std::string key = argv[i];
    const std::string value = argv[i + 1];
    try {
      if (key == "--seeds") {
        o.seeds = std::stoi(value);
      } else if (key == "--first-seed") {
        o.firstSeed = std::stoi(value);
      } else if (key == "--player") {
        o.player = value;
        if (value != "sighted" && !LevelFromText(value)) return Usage();
      } else if (key == "--opponent") {
        const auto level = LevelFromText(value);
        if (!level) return Usage();
        o.opponent = *level;
      } else if (key == "--seat") {
        const auto side = SideFromText(value);
        if (!side) return Usage();
        o.seat = *side;
      } else if (key == "--plays") {
        o.plays = std::stoi(value);
      } else if (key == "--jobs") {
        o.jobs = std::max(1, std::stoi(value));
      } else {
        return Usage();
      }
    } catch (...) {
      return Usage();
    }
  }
  if (o.player == "sighted") o.seat = Side::Covek;

  const int games = 2 * o.seeds;
  std::vector<GameResult> results(static_cast<std::size_t>(games));
  std::atomic<int> next{0};
  std::vector<std::thread> workers;
  for (int j = 0; j < o.jobs; ++j) {
    workers.emplace_back([&] {
      for (int g = next++; g < games; g = next++) {
        results[static_cast<std::size_t>(g)] =
            PlayOne(o, o.firstSeed + g / 2, g % 2 == 0 ? Side::Covek : Side::Machina);
      }
    });
  }
  for (std::thread& w : workers) w.join();

  int won = 0;
  long long marginSum = 0;
  std::vector<double> cpu;
  std::vector<double> wall;
  for (const GameResult& r : results) {
    won += r.playerWon ? 1 : 0;
    marginSum += r.margin;
    for (const Think& t : r.thinks) {
      cpu.push_back(t.cpu * 1000);
      wall.push_back(t.wall * 1000);
    }
  }
  // The share won with its 95% interval (Wilson's, fit for shares near 0 or 1).
  const double n = games;
  const double p = won / n;
  const double z = 1.959964;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("player %s in the %s seat against %s, plays %d, seeds %d..%d, both sides first\n", o.player.c_str(),
              std::string(SideText(o.seat)).c_str(), std::string(LevelText(o.opponent)).c_str(), o.plays,
              o.firstSeed, o.firstSeed + o.seeds - 1);
  std::printf("games %d, won %d, lost %d, share won %.1f%% (95%% interval %.1f%% to %.1f%%), average margin %+.1f\n",
              games, won, games - won, 100 * p, 100 * (centre - half), 100 * (centre + half),
              static_cast<double>(marginSum) / n);
  std::printf("moves thought %zu; think ms on the thread's clock: median %.1f, 90%% %.1f, 99%% %.1f, worst %.1f\n",
              cpu.size(), Quantile(cpu, 0.5), Quantile(cpu, 0.9), Quantile(cpu, 0.99), Quantile(cpu, 1.0));
  std::printf("think ms on the wall clock (%d jobs at once): median %.1f, 90%% %.1f, worst %.1f\n", o.jobs,
              Quantile(wall, 0.5), Quantile(wall, 0.9), Quantile(wall, 1.0));
  std::printf("peak resident memory of the process: %.1f MB\n", usage.ru_maxrss / 1024.0);
  return 0;
}
