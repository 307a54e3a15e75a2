#pragma once
// The 52 cards and the deck of the current pass.
//
// A card is named by its CardId: four per rank, ranks ace..king, suits
// diamonds, spades, hearts, clubs, so CardId = 4 * (rank - 1) + suit.
// Hand and table slots never hold a CardId: they hold a DeckPosition, the
// card's place in the shuffled deck, and look the card up in the catalogue.

#include <array>
#include <cstdint>
#include <string>

#include "model/random.h"

namespace zemrik {

using CardId = int;        // 1..52, 0 = no card
using DeckPosition = int;  // 1..52, 0 = no card

inline constexpr int kDeckSize = 52;

// The two designs of the jacks, queens and kings.
enum class FaceDesign { Spil1, Spil2 };

enum class Suit { Diamonds = 1, Spades = 2, Hearts = 3, Clubs = 4 };

constexpr int RankOf(CardId id) { return (id - 1) / 4 + 1; }  // 1 ace .. 13 king
constexpr Suit SuitOf(CardId id) { return static_cast<Suit>((id - 1) % 4 + 1); }
constexpr CardId MakeCardId(int rank, Suit suit) {
  return 4 * (rank - 1) + static_cast<int>(suit);
}

// Capture value: ace 11 (the rules also let it stand for 1), two to ten their
// number, jack 12, queen 13, king 14. Zero for no card.
constexpr int CaptureValueOf(CardId id) {
  if (id < 1 || id > kDeckSize) return 0;
  const int rank = RankOf(id);
  if (rank == 1) return 11;
  if (rank <= 10) return rank;
  return rank + 1;
}

// Points at the end of a pass: every ace, ten and face card 1, the two of
// clubs 1, the ten of diamonds 2 instead of 1. The deck holds 22 in all.
constexpr int PointsOf(CardId id) {
  if (id < 1 || id > kDeckSize) return 0;
  if (id == MakeCardId(2, Suit::Clubs)) return 1;
  if (id == MakeCardId(10, Suit::Diamonds)) return 2;
  const int rank = RankOf(id);
  return (rank == 1 || rank >= 10) ? 1 : 0;
}

// English name for logs and tools ("ten of diamonds").
std::string CardName(CardId id);

// One entry of the deck. Picture names the face image that shows the card:
// image n shows card n; images 41..52 hold whichever face design the last new
// game applied. 0 means no picture.
struct CardRecord {
  std::int32_t Value = 0;
  std::int32_t Picture = 0;
  std::int32_t Points = 0;
  std::int32_t CardId = 0;

  friend bool operator==(const CardRecord&, const CardRecord&) = default;
};

// The deck of the current pass: 53 records indexed by DeckPosition. Entry 0 is
// never written and always reads as the empty card.
class CardCatalogue {
 public:
  // Position p (1..52) receives a fresh random card, drawn with rejection
  // against the cards already placed at 1..p-1.
  void Shuffle(Random& random);

  // Completes the record at `position` from its CardId; an id outside 1..52
  // leaves the entry as it was.
  void FillCardRecord(DeckPosition position);

  // Which design images 41..52 show from now on.
  void ApplyFaceDesign(FaceDesign design) { m_design = design; }
  FaceDesign faceDesign() const { return m_design; }

  // Lookup by deck position; 0 or anything outside 1..52 gives the empty card.
  const CardRecord& operator[](DeckPosition position) const {
    if (position < 1 || position > kDeckSize) return m_records[0];
    return m_records[static_cast<std::size_t>(position)];
  }

  // For setting up a known deck (tests, replays): puts `id` at `position` and
  // completes the record.
  void SetCard(DeckPosition position, CardId id);

  friend bool operator==(const CardCatalogue&, const CardCatalogue&) = default;

 private:
  std::array<CardRecord, kDeckSize + 1> m_records{};
  FaceDesign m_design = FaceDesign::Spil1;
};

}  // namespace zemrik
