/*
 * Gives the English card names and fills the deck. Shuffle draws a card id for each position and
 * calls FillCardRecord, which derives value, points and picture from the id; SetCard places a
 * chosen id through the same step.
 */
#include "model/cards.h"

namespace zemrik {

std::string CardName(CardId id) {
  // Keeps both table indexes below in range. For example, id 40 has rank 39/4+1 = 10 and suit
  // 39%4+1 = 4, giving "ten of clubs".
  if (id < 1 || id > kDeckSize) return "no card";
  static constexpr const char* kRanks[] = {"ace", "two",  "three", "four", "five",
                                           "six", "seven", "eight", "nine", "ten",
                                           "jack", "queen", "king"};
  static constexpr const char* kSuits[] = {"diamonds", "spades", "hearts", "clubs"};
  return std::string(kRanks[RankOf(id) - 1]) + " of " +
         kSuits[static_cast<int>(SuitOf(id)) - 1];
}

void CardCatalogue::Shuffle(Random& random) {
  for (DeckPosition p = 1; p <= kDeckSize; ++p) {
    CardId c = 0;
    bool taken = true;
    while (taken) {
      // A drawn id already placed at an earlier position is thrown away and drawn again, so later
      // positions take more draws; at position 52 only one id is accepted.
      c = random.Below(kDeckSize) + 1;
      taken = false;
      for (DeckPosition q = 1; q < p; ++q) {
        if (m_records[static_cast<std::size_t>(q)].CardId == c) {
          taken = true;
          break;
        }
      }
    }
    m_records[static_cast<std::size_t>(p)].CardId = c;
    FillCardRecord(p);
  }
}

void CardCatalogue::FillCardRecord(DeckPosition position) {
  if (position < 1 || position > kDeckSize) return;
  CardRecord& r = m_records[static_cast<std::size_t>(position)];
  // With an id outside 1..52, the CardId is kept as set, but Value, Points and Picture keep their
  // old contents.
  if (r.CardId < 1 || r.CardId > kDeckSize) return;
  r.Value = CaptureValueOf(r.CardId);
  r.Points = PointsOf(r.CardId);
  r.Picture = r.CardId;
}

void CardCatalogue::SetCard(DeckPosition position, CardId id) {
  if (position < 1 || position > kDeckSize) return;
  m_records[static_cast<std::size_t>(position)].CardId = id;
  FillCardRecord(position);
}

}  // namespace zemrik
