// The legal captures: checked against the engine's own capture test on
// random tables, by playing each one, and in the order they are listed.

#include <algorithm>

#include "engine_fixture.h"
#include "rules/capture.h"
#include "rules/legal.h"
#include "rules/selection.h"

namespace zemrik::testing {
namespace {

class LegalTest : public EngineFixture {
 protected:
  // Deck positions 1..12 hold table slots 1..12, 13..18 the hand.
  void RandomTable(Random& random, int slots) {
    MidDeal(Side::Covek);
    m().catalogue.Shuffle(random);
    // A slot is left empty when Below(3) returns 0; a filled slot k holds deck position k, so
    // after the shuffle its card is random, but no two slots share a deck position.
    for (int k = 1; k <= slots; ++k) m().slot(k).card = random.Below(3) == 0 ? 0 : k;
    for (int h = 1; h <= kHandSize; ++h) {
      HandSlot& s = m().hand(Side::Covek, h);
      s.card = 12 + h;
      // Hand slot h holds deck position 12 + h, after the table's positions. A slot is parked when
      // Below(4) returns 0 and otherwise sits at its home.
      s.position = random.Below(4) == 0 ? kParkPosition : s.home;
    }
  }
};

TEST_F(LegalTest, ExactlyTheSelectionsTheCaptureTestAccepts) {
  Random random(77);
  int captures = 0;
  for (int round = 0; round < 400; ++round) {
    // Every fourth round fills ten table slots, and the rest fill eight.
    RandomTable(random, round % 4 == 0 ? 10 : 8);
    std::vector<int> occupied;
    for (int k = 1; k <= kMaxTableSlots; ++k) {
      if (m().slot(k).card != 0) occupied.push_back(k);
    }
    // Every subset of at most six table cards, with every hand card in play,
    // through the selection the human makes and the game's own test.
    std::vector<LegalCapture> expected;
    const unsigned n = static_cast<unsigned>(occupied.size());
    // Bit i of set stands for occupied[i]. With occupied {2, 5, 7}, set 5 (binary 101) picks slots
    // 2 and 7, and ten occupied slots give 1023 subsets.
    for (unsigned set = 1; set < (1u << n); ++set) {
      if (std::popcount(set) > kLargestCapture) continue;
      std::vector<int> slots;
      // Clearing first keeps the previous subset's marks out of this one's selection code.
      m().ClearMarkers();
      for (unsigned i = 0; i < n; ++i) {
        if ((set >> i) & 1u) {
          slots.push_back(occupied[i]);
          m().slot(occupied[i]).marked = true;
        }
      }
      // ValidateCapture reads the selection code, so it must be rebuilt from the new marks before
      // the loop below.
      RebuildSelectionCode(m());
      for (int h = 1; h <= kHandSize; ++h) {
        const HandSlot& s = m().hand(Side::Covek, h);
        if (!s.inPlay()) continue;
        ValidateCapture(m(), m().CardAt(s).Value);
        // A subset goes in once for each hand card it passes with. Its slots are ascending because
        // occupied is.
        if (m().CaptureAllowed) expected.push_back({h, slots});
      }
    }
    // The last subset's marks are cleared before LegalCaptures runs.
    m().ClearMarkers();
    const std::vector<LegalCapture> got = LegalCaptures(m(), Side::Covek);
    auto key = [](const LegalCapture& c) { return std::make_pair(c.tableSlots, c.handSlot); };
    std::vector<std::pair<std::vector<int>, int>> a, b;
    for (const auto& c : got) a.push_back(key(c));
    for (const auto& c : expected) b.push_back(key(c));
    // Listed in lexicographic order of the slots, then the hand slot.
    EXPECT_TRUE(std::is_sorted(a.begin(), a.end())) << "round " << round;
    // expected is built in subset-bit order, so only it is sorted; got must already be in order.
    std::sort(b.begin(), b.end());
    ASSERT_EQ(a, b) << "round " << round;
    captures += static_cast<int>(got.size());

    // A limit keeps only the smaller selections.
    const std::vector<LegalCapture> small = LegalCaptures(m(), Side::Covek, 2);
    // Under a limit of 2, the count should be the unlimited list's captures of at most two table
    // cards.
    const auto smallCount = std::count_if(got.begin(), got.end(),
                                          [](const LegalCapture& c) { return c.tableSlots.size() <= 2; });
    EXPECT_EQ(static_cast<long>(small.size()), static_cast<long>(smallCount)) << "round " << round;
  }
  EXPECT_GT(captures, 1000) << "too few captures to check anything";
}

TEST_F(LegalTest, EveryLegalCaptureIsPlayedAsACapture) {
  Random random(5);
  int played = 0;
  for (int round = 0; round < 300; ++round) {
    RandomTable(random, 8);
    const std::vector<LegalCapture> all = LegalCaptures(m(), Side::Covek);
    if (all.empty()) continue;
    // One legal capture is picked at random to play through the engine.
    const LegalCapture c = all[static_cast<std::size_t>(random.Below(static_cast<int>(all.size())))];
    std::vector<CardId> cards;
    // The taken cards are recorded before the play moves them off the table.
    for (int k : c.tableSlots) cards.push_back(TableCard(k));
    const int before = m().TableCardCount();
    // The capture is played as the human makes it: each table slot toggled, then the hand card
    // played.
    for (int k : c.tableSlots) engine.ToggleSelection(k);
    engine.PlayHumanCard(c.handSlot);
    EXPECT_EQ(m().CurrentTurn, Side::Machina) << "round " << round;
    EXPECT_EQ(m().TableCardCount(), before - static_cast<int>(c.tableSlots.size()));
    // The pile then holds the taken cards plus the played hand card.
    EXPECT_EQ(m().pile.count(), static_cast<int>(cards.size()) + 1);
    ++played;
  }
  EXPECT_GT(played, 100);
}

TEST_F(LegalTest, NoHandOrNoTableNoCapture) {
  MidDeal(Side::Covek);
  Table(1, Card(5, H));
  // The table has a card, but the human holds none.
  EXPECT_TRUE(LegalCaptures(m(), Side::Covek).empty());
  Hand(Side::Machina, 2, Card(5, S));
  // The machine's 5 takes the table's 5, so exactly one capture is listed: hand slot 2 with table
  // slot 1.
  const std::vector<LegalCapture> machine = LegalCaptures(m(), Side::Machina);
  ASSERT_EQ(machine.size(), 1u);
  EXPECT_EQ(machine[0].handSlot, 2);
  EXPECT_EQ(machine[0].tableSlots, (std::vector<int>{1}));
  m().ClearTable();
  EXPECT_TRUE(LegalCaptures(m(), Side::Machina).empty());
}

}  // namespace
}  // namespace zemrik::testing
