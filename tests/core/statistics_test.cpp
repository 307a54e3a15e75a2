// The player's record per level: what a run of games adds up to, its text
// form read back, and damaged text refused with a reason.

#include <gtest/gtest.h>

#include "model/random.h"
#include "scoring/statistics.h"

namespace zemrik {
namespace {

// The abandoned game's 99 counts toward neither the margin sum nor the best margin: 12 + 3 - 20 +
// 40 + 1 + 5 - 2 = 39, averaged over the 7 games with a margin. Its sweep does count:
// 1+0+2+1+0+0+3+1 = 8 sweeps over 8 games. The last game was a loss, so the current streak is 0.
TEST(Statistics, ARunOfGamesAddsUp) {
  // Won +12, won +3, lost -20, abandoned, won +40, won +1, won +5, lost -2.
  const GameRecord run[] = {{GameResult::Won, 12, 1},  {GameResult::Won, 3, 0},
                            {GameResult::Lost, -20, 2}, {GameResult::Abandoned, 99, 1},
                            {GameResult::Won, 40, 0},  {GameResult::Won, 1, 0},
                            {GameResult::Won, 5, 3},   {GameResult::Lost, -2, 1}};
  Statistics s;
  for (const GameRecord& g : run) s.Record(Level::Normalan, g);
  const LevelStatistics& n = s.Of(Level::Normalan);
  EXPECT_EQ(n.played, 8);
  EXPECT_EQ(n.won, 5);
  EXPECT_EQ(n.lost, 2);
  EXPECT_EQ(n.abandoned, 1);
  EXPECT_EQ(n.bestMargin, 40);
  EXPECT_EQ(n.marginSum, 12 + 3 - 20 + 40 + 1 + 5 - 2) << "an abandoned game has no margin";
  EXPECT_DOUBLE_EQ(n.AverageMargin(), 39.0 / 7.0);
  EXPECT_DOUBLE_EQ(n.ShareWon(), 5.0 / 8.0);
  EXPECT_EQ(n.longestStreak, 3);
  EXPECT_EQ(n.currentStreak, 0);
  EXPECT_DOUBLE_EQ(n.SweepsPerGame(), 8.0 / 8.0);
  EXPECT_EQ(s.Of(Level::Genije), LevelStatistics{}) << "other levels untouched";
}

// Two hundred random records, each of up to 59 games spread over every level, must come back equal
// after writing and reading.
TEST(Statistics, WrittenAndReadBackAreTheSame) {
  Random random(12);
  for (int round = 0; round < 200; ++round) {
    Statistics s;
    const int games = random.Below(60);
    for (int g = 0; g < games; ++g) {
      const auto result = static_cast<GameResult>(random.Below(3));
      s.Record(kLevels[static_cast<std::size_t>(random.Below(static_cast<int>(kLevels.size())))],
               {result, random.Below(200) - 100, random.Below(5)});
    }
    const std::string text = WriteStatistics(s);
    const StatisticsRead read = ReadStatistics(text);
    ASSERT_TRUE(read.statistics.has_value()) << read.error << "\n" << text;
    EXPECT_EQ(*read.statistics, s) << text;
  }
  // The header line alone reads as an empty record.
  const StatisticsRead empty = ReadStatistics("zemrik-stats 1\n");
  ASSERT_TRUE(empty.statistics.has_value());
  EXPECT_EQ(*empty.statistics, Statistics{});
}

TEST(Statistics, ARecordOfTheFourLevelsReadsAndIsWrittenAsBefore) {
  // A file as the game wrote it before "Majstor": read as it is, and written
  // back to the same bytes while Majstor has no game, so either version of
  // the game reads what the other wrote.
  const std::string before =
      "zemrik-stats 1\n"
      "level Pocetnik played 3 won 3 lost 0 abandoned 0 best-margin 60 margin-sum 150 longest-streak 3 "
      "current-streak 3 sweeps 4\n"
      "level Genije played 5 won 1 lost 3 abandoned 1 best-margin 4 margin-sum -70 longest-streak 1 "
      "current-streak 0 sweeps 2\n";
  const StatisticsRead read = ReadStatistics(before);
  ASSERT_TRUE(read.statistics.has_value()) << read.error;
  EXPECT_EQ(read.statistics->Of(Level::Genije).lost, 3);
  EXPECT_EQ(read.statistics->Of(Level::Majstor), LevelStatistics{});
  // Levels with no games are not written, so a file holding only Pocetnik and Genije comes back
  // byte for byte.
  EXPECT_EQ(WriteStatistics(*read.statistics), before);
  Statistics more = *read.statistics;
  more.Record(Level::Majstor, {GameResult::Lost, -9, 0});
  // Once Majstor has a game, its line appears.
  EXPECT_NE(WriteStatistics(more).find("level Majstor played 1 won 0 lost 1"), std::string::npos);
}

TEST(Statistics, DamagedTextIsRefusedWithAReason) {
  const std::string head = "zemrik-stats 1\n";
  const std::string good =
      "level Genije played 4 won 3 lost 1 abandoned 0 best-margin 9 margin-sum 10 longest-streak 2 "
      "current-streak 1 sweeps 5\n";
  ASSERT_TRUE(ReadStatistics(head + good).statistics.has_value());
  // Replaces the first occurrence of from in the good line; from must occur there.
  auto with = [&](const std::string& from, const std::string& to) {
    std::string line = good;
    line.replace(line.find(from), from.size(), to);
    return head + line;
  };
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"", "not a Zemrik statistics file"},
      {"zemrik-stats 7\n", "version 7"},
      {with("played 4", "played 5"), "do not add up"},
      {with("Genije", "Velemajstor"), "Majstor expected"},
      {with("won 3", "won x"), "won: a count"},
      {with("best-margin 9", "best-margin 1"), "margin-sum above"},
      {with("longest-streak 2", "longest-streak 4"), "streaks"},
      {with("current-streak 1", "current-streak 3"), "streaks"},
      {with("sweeps 5", "sweeps -1"), "counts expected"},
      {with(" sweeps 5", ""), "ten keys"},
      {head + good + good, "twice"},
      {with("best-margin 9", "best-margin -"), "- exactly when"},
  };
  // In the good line, played 4 equals won 3 + lost 1 + abandoned 0, so played 5 does not add up. A
  // longest-streak of 4 exceeds the 3 wins, and a current-streak of 3 exceeds the longest of 2.
  // Dropping sweeps leaves nine of the ten keys.
  for (const auto& c : cases) {
    const StatisticsRead read = ReadStatistics(c.text);
    EXPECT_FALSE(read.statistics.has_value()) << c.text;
    EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error << " / " << c.error;
  }
  // Cut anywhere or garbled, never a crash.
  Random random(3);
  const std::string text = head + good;
  // Every prefix, from empty to whole, must read without a crash; the result itself is not
  // checked.
  for (std::size_t cut = 0; cut <= text.size(); ++cut) ReadStatistics(text.substr(0, cut));
  for (int round = 0; round < 500; ++round) {
    std::string t = text;
    // One random byte is overwritten. The change may still leave valid text, so the test checks
    // only that the result holds either statistics or an error, not both.
    t[static_cast<std::size_t>(random.Below(static_cast<int>(t.size())))] = static_cast<char>(random.Below(256));
    const StatisticsRead read = ReadStatistics(t);
    EXPECT_NE(read.statistics.has_value(), !read.error.empty());
  }
}

}  // namespace
}  // namespace zemrik
