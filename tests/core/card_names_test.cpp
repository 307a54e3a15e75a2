/*
 * Checks the Serbian card names built from rank and suit. Eight fixed cases come first. Then,
 * across the whole deck, each name must be lower-case ASCII with blanks, start with its rank name,
 * contain its suit name and be unlike every other name. Card ids and ranks outside range must give
 * an empty string.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/card_names.h"

namespace zemrik {
namespace {

TEST(CardNames, RankThenSuitInPlainLetters) {
  struct Case {
    int rank;
    Suit suit;
    const char* name;
  };
  for (const Case& c : {Case{13, Suit::Hearts, "kralj herc"}, Case{10, Suit::Diamonds, "desetka karo"},
                        Case{1, Suit::Spades, "as pik"}, Case{11, Suit::Clubs, "zandar tref"},
                        Case{12, Suit::Diamonds, "dama karo"}, Case{2, Suit::Clubs, "dvojka tref"},
                        Case{6, Suit::Hearts, "sestica herc"}, Case{4, Suit::Spades, "cetvorka pik"}}) {
    EXPECT_EQ(CardNameSr(MakeCardId(c.rank, c.suit)), c.name);
  }
}

TEST(CardNames, EveryCardHasItsOwnName) {
  std::set<std::string> names;
  for (CardId id = 1; id <= kDeckSize; ++id) {
    const std::string name = CardNameSr(id);
    ASSERT_FALSE(name.empty()) << id;
    for (char ch : name) {
      // Serbian without diacritics: lower-case ASCII letters and one blank.
      EXPECT_TRUE((ch >= 'a' && ch <= 'z') || ch == ' ') << name;
    }
    // A match at offset 0 means the rank name opens the card name, so "kralj herc" passes while
    // "herc kralj" would not.
    EXPECT_EQ(name.find(RankName(RankOf(id))), 0u) << name;
    EXPECT_NE(name.find(SuitName(SuitOf(id))), std::string::npos) << name;
    names.insert(name);
  }
  // Because the set drops duplicates, a size of 52 proves that no two cards share a name.
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kDeckSize));
}

TEST(CardNames, NoCardHasNoName) {
  EXPECT_EQ(CardNameSr(0), "");
  EXPECT_EQ(CardNameSr(kDeckSize + 1), "");
  EXPECT_EQ(RankName(0), "");
  EXPECT_EQ(RankName(14), "");
  EXPECT_EQ(kFaceDownName, "karta okrenuta licem nadole");
}

}  // namespace
}  // namespace zemrik
