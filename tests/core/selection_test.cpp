/*
 * Tests how a list of card values becomes a selection code: EncodeSelection gives the text and the
 * code, EncodeSelectionCode gives the code alone, and DecodeSelection reads a code back into
 * values. The cases show the values sorted from highest down, with zeros dropped, and each value
 * written in decimal one after another. The code is 0 once the text runs past ten digits. The
 * fixture then drives ToggleSelection on a TableModel, which keeps SelectionCode and SelectionText
 * in step with the marked slots.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/selection.h"

namespace zemrik {
namespace {

// One row: the input values, plus the text and code that both encoders must produce for them.
struct EncodeCase {
  std::vector<int> values;
  std::string text;
  std::int32_t code;
};

TEST(EncodeSelection, ExamplesOfTheCodeTable) {
  const std::vector<EncodeCase> cases = {
      {{11, 4}, "114", 114},
      {{5, 3, 5}, "553", 553},
      {{10, 2}, "102", 102},
      {{12, 11}, "1211", 1211},
      {{11, 11}, "1111", 1111},
      {{14, 13, 12}, "141312", 141312},
      {{2, 2, 3, 2, 2, 3}, "332222", 332222},
      {{}, "", 0},
      {{14, 13, 14, 12, 13, 14}, "141414131312", 0},  // twelve digits
      {{0, 0, 7, 0, 0, 0, 0, 0}, "7", 7},             // empty slots add nothing
      {{14, 14, 14, 14, 14}, "1414141414", 1414141414},
  };
  for (const EncodeCase& c : cases) {
    const SelectionEncoding e = EncodeSelection(c.values);
    EXPECT_EQ(e.text, c.text);
    EXPECT_EQ(e.code, c.code) << c.text;
    EXPECT_EQ(EncodeSelectionCode(c.values), c.code) << c.text;
  }
}

TEST(EncodeSelection, CodesReadBackIntoTheirValues) {
  EXPECT_EQ(DecodeSelection(114), (std::vector<int>{11, 4}));
  // Values from 10 up take two digits and the rest take one, so 1111111010 splits as 11, 11, 11,
  // 10, 10.
  EXPECT_EQ(DecodeSelection(1111111010), (std::vector<int>{11, 11, 11, 10, 10}));
  EXPECT_EQ(DecodeSelection(332222), (std::vector<int>{3, 3, 2, 2, 2, 2}));
  EXPECT_TRUE(DecodeSelection(0).empty());
  // Only an ace with a four gives 114.
  int found = 0;
  // Only pairs with b not above a are tried, so each unordered pair counts once, and exactly one
  // of them may give 114.
  for (int a = 2; a <= 14; ++a) {
    for (int b = 2; b <= a; ++b) {
      const int pair[] = {a, b};
      found += EncodeSelectionCode(pair) == 114 ? 1 : 0;
    }
  }
  EXPECT_EQ(found, 1);
}

// A table with known cards: slot k holds deck position k.
class SelectionFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // ToggleSelection acts only on the human's turn, as the second test shows, so the fixture
    // starts on that turn.
    m.CurrentTurn = Side::Covek;
    // ace of spades, four of hearts, five of clubs, three of diamonds, ...
    const CardId cards[] = {2, 15, 20, 9, 29, 33, 49, 44};
    for (int k = 1; k <= 8; ++k) {
      // Deck position k is given card cards[k-1], and slot k points at deck position k, so slots 1
      // to 8 show exactly these cards.
      m.catalogue.SetCard(k, cards[k - 1]);
      m.slot(k).card = k;
    }
  }
  TableModel m;
};

TEST_F(SelectionFixture, PressingTwiceUnselectsAndRestoresTheCode) {
  ToggleSelection(m, 1);
  EXPECT_TRUE(m.slot(1).marked);
  EXPECT_EQ(m.SelectionCode, 11);
  ToggleSelection(m, 2);
  EXPECT_EQ(m.SelectionCode, 114);
  EXPECT_EQ(m.SelectionText, "114");
  ToggleSelection(m, 2);
  EXPECT_FALSE(m.slot(2).marked);
  EXPECT_EQ(m.SelectionCode, 11);
  ToggleSelection(m, 1);
  EXPECT_EQ(m.SelectionCode, 0);
  EXPECT_EQ(m.SelectionText, "");
}

TEST_F(SelectionFixture, EmptySlotsAndTheMachinesTurnChangeNothing) {
  ToggleSelection(m, 3);
  m.slot(6).card = 0;
  ToggleSelection(m, 6);
  EXPECT_FALSE(m.slot(6).marked);
  EXPECT_EQ(m.SelectionCode, 5);
  m.CurrentTurn = Side::Machina;
  // Slot 3 stays marked and slot 8 stays unmarked: on the machine's turn a toggle is ignored
  // rather than undoing or adding a mark.
  ToggleSelection(m, 3);
  ToggleSelection(m, 8);
  EXPECT_TRUE(m.slot(3).marked);
  EXPECT_FALSE(m.slot(8).marked);
  EXPECT_EQ(m.SelectionCode, 5);
  EXPECT_EQ(m.SelectionText, "5");
}

TEST_F(SelectionFixture, SameCardsInAnyOrderOrSlotGiveTheSameCode) {
  // The slots are marked out of slot order, yet the code comes out sorted.
  for (int k : {8, 7, 1}) ToggleSelection(m, k);  // jack, king, ace
  const std::int32_t first = m.SelectionCode;
  EXPECT_EQ(first, 141211);
  for (int k : {1, 7, 8}) ToggleSelection(m, k);
  EXPECT_EQ(m.SelectionCode, 0);
  // The same values lying in other slots.
  m.catalogue.SetCard(1, 52);  // king
  m.catalogue.SetCard(2, 43);  // jack
  m.catalogue.SetCard(3, 1);   // ace
  for (int k : {3, 1, 2}) ToggleSelection(m, k);
  EXPECT_EQ(m.SelectionCode, first);
}

TEST_F(SelectionFixture, ElevenDigitsGiveCodeZero) {
  // The eight values together write eleven digits, one past the ten that still fit a code, so only
  // the text is kept.
  for (int k = 1; k <= 8; ++k) ToggleSelection(m, k);
  EXPECT_EQ(m.SelectionText, "14121198543");
  EXPECT_EQ(m.SelectionCode, 0);
}

}  // namespace
}  // namespace zemrik
