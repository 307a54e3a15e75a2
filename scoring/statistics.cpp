/*
 * Keeps per-level game statistics, writes them as versioned text and reads that text back with
 * strict checks. Record updates one level's counts and streaks from a finished or abandoned game.
 * WriteStatistics emits a header line and one key-value line per level with games. ReadStatistics
 * parses that exact layout line by line and returns either the statistics or a message naming the
 * failing line. DescribeStatistics formats a fixed-width table of every level.
 */
#include "scoring/statistics.h"

#include "model/words.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <sstream>
#include <vector>

namespace zemrik {

namespace {

constexpr std::string_view kMagic = "zemrik-stats";
// Far beyond any real record, and small enough that no sum overflows.
constexpr long long kMaxCount = 1'000'000'000'000LL;
// The reader bounds margin-sum by kMaxMargin times kMaxCount, 10^18, which still fits a long long.
constexpr long long kMaxMargin = 1'000'000;

// Parses a whole word as a decimal integer within min..max. Trailing characters, a leading '+' or
// space, or an out-of-range value fail and leave out unchanged.
bool Number(std::string_view word, long long min, long long max, long long& out) {
  long long v = 0;
  const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (ec != std::errc() || ptr != word.data() + word.size() || v < min || v > max) return false;
  out = v;
  return true;
}

}  // namespace

double LevelStatistics::ShareWon() const {
  return played == 0 ? 0.0 : static_cast<double>(won) / static_cast<double>(played);
}

double LevelStatistics::AverageMargin() const {
  const long long finished = won + lost;
  return finished == 0 ? 0.0 : static_cast<double>(marginSum) / static_cast<double>(finished);
}

double LevelStatistics::SweepsPerGame() const {
  return played == 0 ? 0.0 : static_cast<double>(sweeps) / static_cast<double>(played);
}

void Statistics::Record(Level level, const GameRecord& game) {
  LevelStatistics& s = Of(level);
  ++s.played;
  s.sweeps += game.sweeps;
  switch (game.result) {
    case GameResult::Won:
      ++s.won;
      ++s.currentStreak;
      s.longestStreak = std::max(s.longestStreak, s.currentStreak);
      break;
    case GameResult::Lost:
      ++s.lost;
      s.currentStreak = 0;
      break;
    case GameResult::Abandoned:
      ++s.abandoned;
      s.currentStreak = 0;
      // Returns before the margin update, so an abandoned game adds nothing to marginSum or
      // bestMargin.
      return;
  }
  s.marginSum += game.margin;
  // The first finished game sets bestMargin to its own margin; after margins 4 and -2 it stays 4.
  s.bestMargin = std::max<long long>(s.bestMargin.value_or(game.margin), game.margin);
}

std::string WriteStatistics(const Statistics& statistics) {
  std::ostringstream out;
  out << kMagic << ' ' << kStatisticsVersion << '\n';
  for (Level level : kLevels) {
    const LevelStatistics& s = statistics.Of(level);
    // Levels without games are skipped, matching the reader, which refuses a level with played 0.
    if (s.played == 0) continue;
    out << "level " << LevelText(level) << " played " << s.played << " won " << s.won << " lost "
        << s.lost << " abandoned " << s.abandoned << " best-margin "
        << (s.bestMargin ? std::to_string(*s.bestMargin) : "-") << " margin-sum " << s.marginSum
        << " longest-streak " << s.longestStreak << " current-streak " << s.currentStreak
        << " sweeps " << s.sweeps << '\n';
  }
  return out.str();
}

StatisticsRead ReadStatistics(std::string_view text) {
  Statistics statistics;
  std::array<bool, kLevels.size()> levelSeen{};
  std::size_t i = 0;
  int lineNo = 0;
  auto fail = [&](const std::string& what) {
    return StatisticsRead{std::nullopt, "line " + std::to_string(lineNo) + ": " + what};
  };
  // The lineNo test reads one line even from empty text, so an empty input fails the header check
  // instead of passing.
  while (i < text.size() || lineNo == 0) {
    const std::string_view line = TakeLine(text, i);
    ++lineNo;
    if (HasControlCharacter(line)) return fail("a control character");
    const std::vector<std::string_view> w = SplitWords(line);
    if (lineNo == 1) {
      if (w.size() != 2 || w[0] != kMagic) return fail("not a Zemrik statistics file");
      if (w[1] != std::to_string(kStatisticsVersion)) {
        return fail("statistics version " + std::string(w[1]) + " is not known");
      }
      continue;
    }
    // Blank lines and lines starting with '#' are skipped.
    if (w.empty() || w[0].front() == '#') continue;
    static constexpr std::string_view kKeys[] = {"level",       "played",     "won",
                                                 "lost",        "abandoned",  "best-margin",
                                                 "margin-sum",  "longest-streak", "current-streak",
                                                 "sweeps"};
    // Keys sit at even indices 0..18 and their values at the odd index after each, so played is
    // w[3] and sweeps w[19].
    if (w.size() != 2 * std::size(kKeys)) return fail("a level line has ten keys and their values");
    for (std::size_t k = 0; k < std::size(kKeys); ++k) {
      if (w[2 * k] != kKeys[k]) return fail(std::string(kKeys[k]).append(" expected"));
    }
    const auto level = LevelFromText(w[1]);
    if (!level) return fail("Pocetnik, Normalan, EkspeRat, Genije or Majstor expected");
    // Indexed by the level's enum value; a second line for the same level is refused.
    bool& seen = levelSeen[static_cast<std::size_t>(*level)];
    if (seen) return fail(std::string(w[1]) + " given twice");
    seen = true;
    LevelStatistics s;
    long long* counts[] = {&s.played, &s.won, &s.lost, &s.abandoned};
    for (std::size_t k = 0; k < 4; ++k) {
      if (!Number(w[3 + 2 * k], 0, kMaxCount, *counts[k])) return fail(std::string(kKeys[1 + k]) + ": a count expected");
    }
    if (w[11] != "-") {
      long long best = 0;
      if (!Number(w[11], -kMaxMargin, kMaxMargin, best)) return fail("best-margin: a margin or - expected");
      s.bestMargin = best;
    }
    if (!Number(w[13], -kMaxMargin * kMaxCount, kMaxMargin * kMaxCount, s.marginSum)) {
      return fail("margin-sum: a number expected");
    }
    if (!Number(w[15], 0, kMaxCount, s.longestStreak) || !Number(w[17], 0, kMaxCount, s.currentStreak) ||
        !Number(w[19], 0, kMaxCount, s.sweeps)) {
      return fail("streaks and sweeps: counts expected");
    }
    const long long finished = s.won + s.lost;
    if (s.won + s.lost + s.abandoned != s.played) return fail("won, lost and abandoned do not add up to played");
    if (s.played == 0) return fail("a level without games is left out");
    if (s.bestMargin.has_value() != (finished > 0)) return fail("best-margin: - exactly when no game finished");
    // Every finished margin is at most bestMargin, so their sum is at most bestMargin times the
    // finished games: a best of 10 over 3 games allows a sum of 30 at most.
    if (s.bestMargin && s.marginSum > *s.bestMargin * finished) return fail("margin-sum above best-margin times games");
    // The current streak is part of the longest one, and every streak game is a win.
    if (s.currentStreak > s.longestStreak || s.longestStreak > s.won) return fail("streaks do not fit the games won");
    statistics.Of(*level) = s;
  }
  return StatisticsRead{statistics, {}};
}

std::string DescribeStatistics(const Statistics& statistics) {
  std::string out;
  char line[256];
  std::snprintf(line, sizeof line, "%-9s %7s %7s %7s %9s %7s %7s %8s %8s %8s %7s\n", "nivo", "igre",
                "pobede", "porazi", "napustene", "udeo", "najbolja", "prosek", "niz", "tekuci", "cistih");
  out += line;
  for (Level level : kLevels) {
    const LevelStatistics& s = statistics.Of(level);
    // The share won shows as a percentage; the averages come from LevelStatistics, which gives 0
    // for a level without games.
    std::snprintf(line, sizeof line, "%-9s %7lld %7lld %7lld %9lld %6.1f%% %7s %8.1f %8lld %8lld %7.2f\n",
                  std::string(LevelText(level)).c_str(), s.played, s.won, s.lost, s.abandoned,
                  100.0 * s.ShareWon(), s.bestMargin ? std::to_string(*s.bestMargin).c_str() : "-",
                  s.AverageMargin(), s.longestStreak, s.currentStreak, s.SweepsPerGame());
    out += line;
  }
  return out;
}

}  // namespace zemrik
