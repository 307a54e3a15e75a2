#pragma once
// "Majstor", the level that plans: for every move it may make, it plays the
// rest of the pass out many times, each time over another guess at the cards
// it has not seen, and makes the move that did best on the whole.
//
// It decides from its information set alone: its own hand, the table, the
// cards each side has captured in this pass, the scores, which deal of which
// pass it is and who captured last. The search is handed that and nothing
// else, so it cannot read the other hand or the order of the undealt cards:
// it deals those itself, consistently with what it has seen. Its chance comes
// from a generator seeded with what it sees, and its budget is counted in
// plays, not time, so the same position gives the same move on any machine.

#include <array>
#include <optional>
#include <stop_token>

#include "model/table_model.h"
#include "rules/game_state.h"

namespace zemrik {

// What one side may know when it is to move.
struct InformationSet {
  Side self = Side::Machina;
  std::array<CardId, kHandSize> hand{};          // its own hand, by slot (0 = empty)
  std::array<bool, kHandSize> opponentHolds{};   // the other side's slots that hold a card: their backs show
  std::array<CardId, kMaxTableSlots> table{};    // by slot (0 = empty)
  std::array<CardSet, 2> taken{};                // the cards each side captured in this pass
  std::array<int, 2> totals{};
  int pass = 1;
  int deal = 0;
  std::optional<Side> lastCapturer;

  friend bool operator==(const InformationSet&, const InformationSet&) = default;
};

// The part of a state that `side` may know. The one place that reads a whole
// state for the search.
InformationSet ViewOf(const GameState& state, Side side);

// One guess at the whole state: the unseen cards dealt at random into the
// other side's hand and the rest of the deck.
GameState GuessState(const InformationSet& view, Random& random);

// Plays of the rest of the pass per move, in all. A thousand win about four
// games in five against "Genije" and take some 15 ms a move on one core of a
// small machine, 100 ms at the most; three times as many win a little more
// for three times the wait.
inline constexpr int kMajstorPlays = 1000;

// The move, or nothing when `stop` asked it to stop first or when the view
// leaves no card to play.
std::optional<Action> MajstorMove(const InformationSet& view, int plays = kMajstorPlays,
                                  std::stop_token stop = {});

// The same search with the true cards in place of its guesses: the move
// "Majstor" would make if it saw every card. The game never plays it; it is
// the ceiling the strength benchmark holds a fair player against.
std::optional<Action> SightedMove(const GameState& state);

}  // namespace zemrik
