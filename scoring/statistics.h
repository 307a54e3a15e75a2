#pragma once
// The player's record, level by level: games played, won, lost and abandoned,
// the final margins, the winning streaks and the sweeps. A plain value with a
// versioned text form a person can read:
//
//   zemrik-stats 1
//   level <L> played <n> won <n> lost <n> abandoned <n> best-margin <m|-> margin-sum <s>
//         longest-streak <n> current-streak <n> sweeps <n>          (one line a level)
//
// Margins are the human's total less the machine's at the end of a finished
// game; "-" is no finished game yet. Levels without a game are left out.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/level.h"

namespace zemrik {

enum class GameResult { Won, Lost, Abandoned };

struct GameRecord {
  GameResult result = GameResult::Lost;
  int margin = 0;  // human total less machine total; ignored for an abandoned game
  int sweeps = 0;  // the human's sweeps in the game
};

struct LevelStatistics {
  long long played = 0;
  long long won = 0;
  long long lost = 0;
  long long abandoned = 0;
  std::optional<long long> bestMargin;
  long long marginSum = 0;  // over won and lost games
  long long longestStreak = 0;
  long long currentStreak = 0;
  long long sweeps = 0;

  // Share of the games played that were won, 0 for none.
  double ShareWon() const;
  // Over the finished games (won or lost); 0 for none.
  double AverageMargin() const;
  // Over every game played; 0 for none.
  double SweepsPerGame() const;

  friend bool operator==(const LevelStatistics&, const LevelStatistics&) = default;
};

class Statistics {
 public:
  // An abandoned game ends the current streak, as a lost one does.
  void Record(Level level, const GameRecord& game);
  const LevelStatistics& Of(Level level) const { return m_levels[static_cast<std::size_t>(level)]; }
  LevelStatistics& Of(Level level) { return m_levels[static_cast<std::size_t>(level)]; }

  friend bool operator==(const Statistics&, const Statistics&) = default;

 private:
  std::array<LevelStatistics, kLevels.size()> m_levels{};
};

inline constexpr int kStatisticsVersion = 1;

std::string WriteStatistics(const Statistics& statistics);

struct StatisticsRead {
  std::optional<Statistics> statistics;
  std::string error;  // set when there are none: what is wrong, and on which line
};

// Checks every figure and that they agree (won + lost + abandoned = played,
// streaks no longer than the games won, ...).
StatisticsRead ReadStatistics(std::string_view text);

// The record as a table for people, one level a line.
std::string DescribeStatistics(const Statistics& statistics);

}  // namespace zemrik
