// The hint: the capture one of the human's cards would make at the
// "EkspeRat" search, checked on small tables and against a brute-force
// statement of the same choice on random ones.

#include <bit>

#include "engine_fixture.h"
#include "machine/hint.h"
#include "rules/capture.h"
#include "rules/selection.h"

namespace zemrik::testing {
namespace {

class HintTest : public EngineFixture {
 protected:
  void SetUp() override { MidDeal(Side::Covek); }
};

TEST_F(HintTest, NamesTheSlotsAndCardsItWouldTake) {
  Table(1, Card(5, H));
  Table(2, Card(13, C));
  Table(4, Card(3, S));
  Hand(Side::Covek, 2, Card(8, D));
  const std::optional<Hint> hint = HintCapture(m(), 2);
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(hint->handSlot, 2);
  EXPECT_EQ(hint->tableSlots, (std::vector<int>{1, 4}));
  EXPECT_EQ(hint->cards, (std::vector<CardId>{Card(5, H), Card(3, S)}));
  EXPECT_EQ(hint->points, 0);
}

TEST_F(HintTest, ACardThatTakesNothingGivesNoHint) {
  Table(1, Card(5, H));
  Table(2, Card(3, S));
  Hand(Side::Covek, 1, Card(9, D));
  EXPECT_FALSE(HintCapture(m(), 1).has_value());
  // An empty table, and slots without a card in play.
  Hand(Side::Covek, 3, Card(8, D));
  m().ParkHandSlot(Side::Covek, 3);
  EXPECT_FALSE(HintCapture(m(), 3)) << "a parked slot keeps its old card but plays none";
  EXPECT_FALSE(HintCapture(m(), 4));
  EXPECT_FALSE(HintCapture(m(), 0));
  EXPECT_FALSE(HintCapture(m(), 7));
  m().ClearTable();
  EXPECT_FALSE(HintCapture(m(), 1));
}

TEST_F(HintTest, LooksAtFiveCardsWhateverTheGameLevel) {
  MidDeal(Side::Covek, Level::Pocetnik);
  // A 9 takes 2 + 2 + 2 + 3 only as four cards.
  Table(1, Card(2, D));
  Table(2, Card(2, H));
  Table(3, Card(2, S));
  Table(4, Card(3, C));
  Hand(Side::Covek, 6, Card(9, S));
  const std::optional<Hint> hint = HintCapture(m(), 6);
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(hint->tableSlots, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(m().MaskList.size(), MasksUpTo2().size()) << "the game's own list stays";

  // Six cards are beyond the search, although a human may take them.
  MidDeal(Side::Covek);
  const CardId six[] = {Card(1, D), Card(7, D), Card(5, D), Card(4, D), Card(4, H), Card(3, D)};
  for (int k = 1; k <= 6; ++k) Table(k, six[k - 1]);
  Hand(Side::Covek, 1, Card(8, C));
  m().ClearMarkers();
  for (int k = 1; k <= 6; ++k) ToggleSelection(m(), k);
  ASSERT_TRUE(IsCaptureAccepted(8, m().SelectionCode));
  const std::optional<Hint> partial = HintCapture(m(), 1);
  ASSERT_TRUE(partial.has_value());
  EXPECT_LE(partial->tableSlots.size(), 5u);
}

TEST_F(HintTest, TheMostPointsWinAndTiesGoToTheGreaterMask) {
  // The ten of diamonds under slots 1..5 is worth 2: every candidate counts.
  // Slot 1 alone and slots 1, 2, 3 (10 | 6 + 4) both bring 2 points; the
  // mask "11100000" is the greater.
  Table(1, Card(10, D));
  Table(2, Card(6, H));
  Table(3, Card(4, C));
  Table(6, Card(9, S));
  Hand(Side::Covek, 4, Card(10, S));
  const std::optional<Hint> hint = HintCapture(m(), 4);
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(hint->tableSlots, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(hint->points, 2);
}

TEST_F(HintTest, FewPointsUnderSlotsOneToFivePreferTheMostCards) {
  // Five cards worth nothing in slots 1..5 make two groups of 14; the king of
  // diamonds in slot 6 is worth a point but takes one card only.
  const CardId five[] = {Card(9, D), Card(5, D), Card(5, S), Card(5, H), Card(4, C)};
  for (int k = 1; k <= 5; ++k) Table(k, five[k - 1]);
  Table(6, Card(13, D));
  Hand(Side::Covek, 1, Card(13, S));
  ASSERT_TRUE(IsCaptureAccepted(14, 95554));
  const std::optional<Hint> hint = HintCapture(m(), 1);
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(hint->tableSlots, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(hint->points, 0);

  // With the ten of diamonds in slot 5 (two points there) every candidate is
  // scored. Nothing takes the ten; the king with the nine and a five (three
  // cards, one point) ties the king alone, and the greater mask wins.
  m().catalogue.SetCard(m().slot(5).card, Card(10, D));
  const std::optional<Hint> scored = HintCapture(m(), 1);
  ASSERT_TRUE(scored.has_value());
  EXPECT_EQ(scored->points, 1);
  EXPECT_EQ(scored->tableSlots, (std::vector<int>{1, 2, 6}));
}

TEST_F(HintTest, CardsBeyondTheEighthCanBeTaken) {
  const CardId full[] = {Card(8, D), Card(9, D), Card(10, D), Card(11, D),
                         Card(12, D), Card(13, D), Card(8, S), Card(9, S)};
  for (int k = 1; k <= 8; ++k) Table(k, full[k - 1]);
  Table(9, Card(7, C));
  Hand(Side::Covek, 5, Card(7, H));
  const std::optional<Hint> hint = HintCapture(m(), 5);
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(hint->tableSlots, (std::vector<int>{9}));
  EXPECT_EQ(hint->cards, (std::vector<CardId>{Card(7, C)}));
}

// The same choice stated independently: every set of at most five table
// cards the card may take, ranked by the most cards (only when slots 1..5
// hold at most one point), the most points, and then the greatest mask that
// marks the set, where a mask may also mark empty slots up to five marks.
std::optional<std::vector<int>> BruteForce(const TableModel& model, int value) {
  int lastPoints = 0;
  for (int k = 1; k <= 5; ++k) lastPoints += model.CardAt(model.slot(k)).Points;
  unsigned occupied = 0;
  for (int k = 1; k <= 8; ++k) {
    if (model.slot(k).card != 0) occupied |= 1u << (8 - k);
  }
  struct Key {
    int count = -1, points = -1;
    unsigned mask = 0;
  } best;
  unsigned bestSet = 0;
  for (unsigned set = 1; set < 256; ++set) {
    if ((set & ~occupied) != 0 || std::popcount(set) > 5) continue;
    std::vector<int> values;
    int points = 0;
    for (int k = 1; k <= 8; ++k) {
      if ((set >> (8 - k)) & 1u) {
        values.push_back(model.CardAt(model.slot(k)).Value);
        points += model.CardAt(model.slot(k)).Points;
      }
    }
    if (!IsCaptureAccepted(value, EncodeSelectionCode(values))) continue;
    unsigned mask = set;
    for (int k = 1; k <= 8 && std::popcount(mask) < 5; ++k) {
      const unsigned bit = 1u << (8 - k);
      if ((occupied & bit) == 0) mask |= bit;
    }
    const Key key{lastPoints > 1 ? 0 : std::popcount(set), points, mask};
    if (std::tie(key.count, key.points, key.mask) > std::tie(best.count, best.points, best.mask)) {
      best = key;
      bestSet = set;
    }
  }
  if (bestSet == 0) return std::nullopt;
  std::vector<int> slots;
  for (int k = 1; k <= 8; ++k) {
    if ((bestSet >> (8 - k)) & 1u) slots.push_back(k);
  }
  return slots;
}

TEST_F(HintTest, AgreesWithABruteForceChoiceOnRandomTables) {
  Random random(2024);
  int withHint = 0;
  for (int round = 0; round < 3000; ++round) {
    MidDeal(Side::Covek);
    m().catalogue.Shuffle(random);
    // Deck positions 1..8 are table slots 1..8 when used, 9 the hand card.
    for (int k = 1; k <= 8; ++k) m().slot(k).card = random.Below(3) == 0 ? 0 : k;
    HandSlot& h = m().hand(Side::Covek, 3);
    h.card = 9;
    h.position = h.home;
    const std::optional<Hint> hint = HintCapture(m(), 3);
    const auto expected = BruteForce(m(), m().catalogue[9].Value);
    ASSERT_EQ(hint.has_value(), expected.has_value()) << "round " << round;
    if (!hint) continue;
    ++withHint;
    EXPECT_EQ(hint->tableSlots, *expected) << "round " << round;
    int points = 0;
    for (CardId c : hint->cards) points += PointsOf(c);
    EXPECT_EQ(hint->points, points);
  }
  EXPECT_GT(withHint, 300) << "too few tables with a capture to check anything";
}

TEST_F(HintTest, AskingChangesNothing) {
  Table(1, Card(5, H));
  Table(2, Card(3, S));
  Hand(Side::Covek, 1, Card(8, D));
  ToggleSelection(m(), 2);
  const TableModel before = m();
  ASSERT_TRUE(HintCapture(m(), 1).has_value());
  EXPECT_EQ(m().SelectionCode, before.SelectionCode);
  EXPECT_EQ(m().SelectionText, before.SelectionText);
  EXPECT_EQ(m().CaptureAllowed, before.CaptureAllowed);
  EXPECT_EQ(m().FreeTableSlot, before.FreeTableSlot);
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(m().slot(k).marked, before.slot(k).marked) << k;
  EXPECT_EQ(m().MaskList, before.MaskList);
}

}  // namespace
}  // namespace zemrik::testing
