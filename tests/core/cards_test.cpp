/*
 * Checks the card table and the shuffled catalogue. It covers each card's capture value and
 * points, with a deck total of 22. A shuffle must give a permutation of ids 1..52 whose records
 * agree with the card table, and the same seed must give the same order. Positions outside 1..52
 * must read as an all-zero record, and Random draws must stay in range and reach every value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "model/cards.h"

namespace zemrik {
namespace {

TEST(CardTable, ValuesAndPointsOfEveryCard) {
  int totalPoints = 0;
  for (CardId id = 1; id <= kDeckSize; ++id) {
    const int rank = RankOf(id);
    const int value = CaptureValueOf(id);
    // An ace captures as 11, which no other rank gives.
    if (rank == 1) EXPECT_EQ(value, 11) << CardName(id);
    else if (rank <= 10) EXPECT_EQ(value, rank) << CardName(id);
    else EXPECT_EQ(value, rank + 1) << CardName(id);  // jack 12, queen 13, king 14
    totalPoints += PointsOf(id);
  }
  // The 22 points are spread unevenly, so only the deck total is checked here and single cards are
  // checked below.
  EXPECT_EQ(totalPoints, 22);
  // Twos score nothing but the two of clubs; tens score 1 but the ten of diamonds.
  EXPECT_EQ(PointsOf(8), 1);
  EXPECT_EQ(PointsOf(5) + PointsOf(6) + PointsOf(7), 0);
  EXPECT_EQ(PointsOf(37), 2);
  EXPECT_EQ(PointsOf(38) + PointsOf(39) + PointsOf(40), 3);
  EXPECT_EQ(CardName(37), "ten of diamonds");
  EXPECT_EQ(CardName(52), "king of clubs");
  EXPECT_EQ(CaptureValueOf(0), 0);
}

TEST(CardCatalogue, ShuffleGivesAPermutationWithCompleteRecords) {
  CardCatalogue catalogue;
  Random random(1234);
  for (int round = 0; round < 20; ++round) {
    catalogue.Shuffle(random);
    std::set<CardId> seen;
    int points = 0;
    for (DeckPosition p = 1; p <= kDeckSize; ++p) {
      const CardRecord& r = catalogue[p];
      seen.insert(r.CardId);
      EXPECT_EQ(r.Value, CaptureValueOf(r.CardId));
      EXPECT_EQ(r.Points, PointsOf(r.CardId));
      EXPECT_EQ(r.Picture, r.CardId);
      points += r.Points;
    }
    // Holding 52 distinct ids whose least is 1 and greatest is 52 means every id appears exactly
    // once.
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 52);
    EXPECT_EQ(points, 22);
  }
}

TEST(CardCatalogue, SameSeedSameDeckOtherSeedOtherDeck) {
  auto deck = [](std::uint64_t seed) {
    CardCatalogue c;
    Random r(seed);
    c.Shuffle(r);
    std::vector<CardId> ids;
    for (DeckPosition p = 1; p <= kDeckSize; ++p) ids.push_back(c[p].CardId);
    return ids;
  };
  EXPECT_EQ(deck(7), deck(7));
  // Different seeds only have to differ here; the test does not measure how far apart the orders
  // are.
  EXPECT_NE(deck(7), deck(8));
}

TEST(CardCatalogue, PositionZeroAndOutOfRangeReadAsTheEmptyCard) {
  CardCatalogue c;
  Random r(1);
  c.Shuffle(r);
  for (DeckPosition p : {0, -1, 53}) {
    EXPECT_EQ(c[p].Value, 0);
    EXPECT_EQ(c[p].Points, 0);
    EXPECT_EQ(c[p].Picture, 0);
    EXPECT_EQ(c[p].CardId, 0);
  }
  // An id outside 1..52 leaves the record as it was.
  const CardRecord before = c[5];
  // Ids 0 and 60 fall outside 1..52, so both calls must leave record 5 untouched.
  c.FillCardRecord(0);
  c.FillCardRecord(60);
  EXPECT_EQ(c[5].CardId, before.CardId);
}

TEST(Random, DrawsStayInRangeAndCoverIt) {
  Random r(99);
  std::vector<int> hits(52, 0);
  for (int i = 0; i < 52 * 200; ++i) {
    const int x = r.Below(52);
    ASSERT_GE(x, 0);
    ASSERT_LT(x, 52);
    ++hits[static_cast<std::size_t>(x)];
  }
  // 10400 draws over 52 values give 200 hits on average, so a floor of 100 catches a value that is
  // missing or heavily under-drawn.
  EXPECT_GT(*std::min_element(hits.begin(), hits.end()), 100);
}

}  // namespace
}  // namespace zemrik
