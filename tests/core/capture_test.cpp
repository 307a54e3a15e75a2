/*
 * Checks the capture rule against fixed expectations: the accepted codes per played value, the
 * five-card selections refused despite splitting into groups, single edge cases, oversized
 * selections, agreement with SplitsIntoGroups on small selections, and that ValidateCapture
 * touches only CaptureAllowed. Codes are decoded with DecodeSelection to count cards, so the tests
 * also rely on the selection encoding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "rules/capture.h"
#include "rules/selection.h"

namespace zemrik {
namespace {

// Accepted codes by played value and number of selected cards, as the game's
// design tables them: columns 1..6 cards, then all.
constexpr std::array<std::array<int, 7>, 13> kCountTable{{
    {1, 2, 2, 2, 0, 0, 7},
    {1, 2, 3, 3, 1, 0, 10},
    {1, 3, 4, 7, 2, 0, 17},
    {1, 3, 5, 8, 4, 0, 21},
    {1, 4, 7, 14, 13, 0, 39},
    {1, 4, 8, 16, 22, 0, 51},
    {1, 5, 10, 24, 28, 2, 70},
    {1, 5, 12, 27, 48, 0, 93},
    {1, 6, 14, 37, 65, 0, 123},
    {1, 6, 16, 41, 72, 0, 136},
    {1, 7, 19, 54, 103, 0, 184},
    {1, 7, 21, 59, 144, 0, 232},
    {1, 8, 24, 74, 172, 0, 279},
}};

TEST(AcceptedCodes, CountsMatchTheTableCellByCell) {
  for (int v = 2; v <= 14; ++v) {
    // Row v - 2 holds played value v. Each accepted code is tallied by its card count, and the
    // last cell holds the total.
    const auto& row = kCountTable[static_cast<std::size_t>(v - 2)];
    std::array<int, 7> counts{};
    for (std::int32_t code : AcceptedCodes(v)) {
      const std::size_t n = DecodeSelection(code).size();
      ASSERT_GE(n, 1u);
      // The tally has cells for one to six cards only.
      ASSERT_LE(n, 6u) << code;
      ++counts[n - 1];
      EXPECT_TRUE(IsCaptureAccepted(v, code)) << v << " " << code;
    }
    counts[6] = static_cast<int>(AcceptedCodes(v).size());
    EXPECT_EQ(counts, row) << "played value " << v;
  }
}

TEST(AcceptedCodes, SmallestSetsInFull) {
  using Codes = std::vector<std::int32_t>;
  // Equality with a sorted list also requires AcceptedCodes to return its codes in ascending
  // order.
  auto sorted = [](Codes c) {
    std::sort(c.begin(), c.end());
    return c;
  };
  EXPECT_EQ(AcceptedCodes(2), sorted({2, 22, 222, 1111, 11112, 111122, 11111111}));
  EXPECT_EQ(AcceptedCodes(3), sorted({3, 33, 112, 333, 1132, 11332, 111111, 111122, 113332,
                                      1111113}));
  EXPECT_EQ(AcceptedCodes(4),
            sorted({4, 22, 44, 113, 422, 444, 1143, 2222, 4422, 11112, 11322, 11443, 111133,
                    111142, 114322, 114443, 11111111}));
}

TEST(RefusedFiveCardCodes, EveryEntryIsAFiveCardSelectionThatSplits) {
  const std::map<int, std::size_t> sizes = {{2, 2},  {3, 3},  {4, 7},   {5, 8},   {6, 11},
                                            {7, 8},  {8, 19}, {9, 12},  {10, 18}, {11, 25},
                                            {12, 36}, {13, 17}, {14, 37}};
  for (int v = 2; v <= 14; ++v) {
    const auto refused = RefusedFiveCardCodes(v);
    EXPECT_EQ(refused.size(), sizes.at(v));
    for (std::int32_t code : refused) {
      const std::vector<int> cards = DecodeSelection(code);
      EXPECT_EQ(cards.size(), 5u) << code;
      EXPECT_TRUE(SplitsIntoGroups(cards, v)) << v << " " << code;
      // The round trip shows that each listed code is the canonical descending encoding of its
      // cards.
      EXPECT_EQ(EncodeSelectionCode(cards), code);
      // These are selections the partition rule alone would accept but the capture rule refuses.
      EXPECT_FALSE(IsCaptureAccepted(v, code)) << v << " " << code;
    }
  }
}

struct Case {
  int v;
  std::int32_t code;
  bool accepted;
};

// Each case gives the played value, the selection code and the expected answer; 53 decodes to 5
// and 3.
TEST(IsCaptureAccepted, EdgeCasesOfTheRule) {
  const Case cases[] = {
      // A single card of the played value.
      {7, 7, true}, {12, 12, true}, {11, 11, true}, {14, 14, true},
      // Aces count 1 or 11.
      {11, 1110, true}, {2, 1111, true}, {12, 1111, true}, {13, 1111, false},
      {4, 113, true}, {14, 113, true}, {14, 1311, true}, {13, 1211, true},
      // Four twos for a four, but not with a four beside them.
      {4, 2222, true}, {4, 42222, false},
      {3, 113332, true}, {3, 1111322, false},
      // Six cards: only two selections, both for an 8.
      {8, 1175443, true}, {8, 1176532, true}, {8, 654432, false},
      {7, 1175443, false}, {9, 1176532, false},
      {8, 53, true}, {9, 53, false},
      // Groups must all reach the value, each card in exactly one group.
      {10, 732, false}, {10, 73, true}, {12, 732, true}, {10, 55, true}, {10, 10, true}, {9, 10, false},
      // Nothing selected, or a text beyond ten digits.
      {2, 0, false}, {8, 0, false}, {14, 0, false},
      // No test exists outside 2..14.
      {1, 1, false}, {15, 14, false}, {0, 11, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsCaptureAccepted(c.v, c.code), c.accepted) << c.v << " takes " << c.code;
  }
}

TEST(IsCaptureAccepted, SevenAndEightCardSelectionsAreRefused) {
  const int seven[] = {2, 2, 2, 2, 3, 3, 3};
  const int eight[] = {2, 2, 2, 2, 3, 3, 3, 3};
  for (int v = 2; v <= 14; ++v) {
    // Both codes fit in 32 bits (3332222 and 33332222), so neither is the code 0 that every value
    // refuses.
    EXPECT_FALSE(IsCaptureAccepted(v, EncodeSelectionCode(seven)));
    EXPECT_FALSE(IsCaptureAccepted(v, EncodeSelectionCode(eight)));
  }
}

TEST(IsCaptureAccepted, AgreesWithTheRuleOnEveryFourCardSelection) {
  // Up to four cards the plain partition rule decides alone.
  const int values[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  for (int a : values)
    for (int b : values)
      for (int c : values) {
        // Keeping a ≥ b ≥ c visits each multiset once, in the descending order the encoding sorts
        // into anyway.
        if (b > a || c > b) continue;
        const int cards[] = {a, b, c};
        for (int v = 2; v <= 14; ++v) {
          // ASSERT stops at the first disagreement instead of reporting across thousands of
          // combinations.
          ASSERT_EQ(IsCaptureAccepted(v, EncodeSelectionCode(cards)), SplitsIntoGroups(cards, v))
              << v << ": " << a << " " << b << " " << c;
        }
      }
}

TEST(ValidateCapture, SetsOnlyCaptureAllowed) {
  TableModel m;
  m.SelectionCode = 53;
  m.SelectionText = "53";
  // 53 is 5 and 3, which sum to 8, so the capture is allowed for 8 and refused for 9.
  ValidateCapture(m, 8);
  EXPECT_TRUE(m.CaptureAllowed);
  ValidateCapture(m, 9);
  EXPECT_FALSE(m.CaptureAllowed);
  // Validating 8 again sets the flag back, so nothing from the refused check carries over; the
  // code and text stay as given.
  ValidateCapture(m, 8);
  EXPECT_TRUE(m.CaptureAllowed);
  EXPECT_EQ(m.SelectionCode, 53);
  EXPECT_EQ(m.SelectionText, "53");
}

}  // namespace
}  // namespace zemrik
