#pragma once
// A game as plain values and the rules as a state machine over them: who is
// to move, which moves that side may make, and the state a move leads to.
// No pixel, marker, caption or message: a copy is a few hundred bytes, so a
// search may try a move on a copy as often as it likes. The engine hands out
// its position in this form (GameEngine::State) and takes the same moves.
//
// The deck is the order of the pass in progress. The shuffle that starts a
// pass is the engine's chance, not a move: a state's first deal of a pass
// deals the order it holds, and so does a search's guess at the unseen cards.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/slot_mask.h"
#include "model/table_model.h"

namespace zemrik {

// One move: the deal "Podeli" asks for, a hand card taking table cards, or a
// hand card laid on the table.
struct Action {
  enum class Kind : std::uint8_t { Deal, Capture, LayDown };

  Kind kind = Kind::Deal;
  int hand = 0;    // hand slot 1..6 of the card played
  Mask table = 0;  // the table slots a capture takes

  static constexpr Action Deal() { return {}; }
  static constexpr Action Capture(int hand, Mask table) { return {Kind::Capture, hand, table}; }
  static constexpr Action LayDown(int hand) { return {Kind::LayDown, hand, 0}; }

  friend bool operator==(const Action&, const Action&) = default;
};

// Cards as a set: bit c for card c (1..52).
using CardSet = std::uint64_t;
constexpr CardSet CardBit(CardId c) { return CardSet{1} << c; }

// Index 0 is the human ("covek"), 1 the machine, as everywhere in the game.
constexpr std::size_t SideIndex(Side side) { return side == Side::Covek ? 0 : 1; }

struct GameState {
  // The card at each deck position of the pass (index 0 unused; 0 = none).
  std::array<std::uint8_t, kDeckSize + 1> deck{};
  // The cards in each hand slot, [side][slot - 1]; 0 = an empty slot.
  std::array<std::array<std::uint8_t, kHandSize>, 2> hands{};
  // The card in each table slot, [slot - 1]: the eight designed slots and,
  // only while those are full, overflow slots 9, 10, ...
  std::array<std::uint8_t, kMaxTableSlots> table{};
  // The cards each side has captured in the pass in progress.
  std::array<CardSet, 2> taken{};
  std::array<int, 2> totals{};
  int pass = 1;
  int deal = 0;  // deals made in this pass, 0..4
  Side turn = Side::Covek;
  std::optional<Side> lastCapturer;  // never reset, as the engine keeps it
  bool dealDue = true;               // both hands are played out and "Podeli" waits
  bool over = false;                 // no game yet, or the game has its winner

  // The position of a table model. The sheet's totals and whether the game
  // is over are the engine's, beside the model.
  static GameState FromTable(const TableModel& model, std::array<int, 2> totals, bool over);

  // The side whose card is next; empty while a deal is due and once the
  // game is over.
  std::optional<Side> CurrentSide() const;
  // The deal alone while one is due; else every capture of the side to move,
  // in the order of LegalCaptures, then laying down each card, hand slots
  // ascending; nothing once the game is over.
  std::vector<Action> LegalActions() const;
  bool IsLegal(const Action& action) const;
  // Makes a legal move, with everything that follows it as the engine does:
  // the score of a capture, the end of a deal, the settlement at the end of
  // a pass and the next pass or the winner. A move that is not legal is
  // ignored.
  void Apply(const Action& action);

  CardId Hand(Side side, int k) const { return hands[SideIndex(side)][static_cast<std::size_t>(k - 1)]; }
  CardId Table(int k) const { return table[static_cast<std::size_t>(k - 1)]; }
  int HandCount(Side side) const;
  int TableCount() const;
  // Highest slot holding a card, 0 for an empty table.
  int UsedTableSlots() const;
  // Deck positions dealt so far in this pass: the table's four and twelve a
  // deal.
  int DealtCount() const { return deal == 0 ? 0 : 4 + 2 * kHandSize * deal; }

  friend bool operator==(const GameState&, const GameState&) = default;

 private:
  void Capture(Side side, int hand, Mask slots);
  void LayDown(Side side, int hand);
  void EndOfMove();
  void EndPass();
};

}  // namespace zemrik
