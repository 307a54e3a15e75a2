#pragma once
// A hint for the human: the capture that one of the human's hand cards would
// make if the computer played it at "EkspeRat", whatever level the game is
// played at. The search is the computer's own, so the choice is the one that
// level would make with that card alone: up to five table cards, the most
// points, ties going to the greater mask (the lower-numbered table slot);
// when the cards in slots 1 to 5 are worth 0 or 1 points, only the
// candidates taking the most cards count.
//
// It only reads the model: asking for a hint changes no register, no marker
// and no selection.

#include <optional>
#include <vector>

#include "machine/masks.h"
#include "model/table_model.h"

namespace zemrik {

struct Hint {
  int handSlot = 0;               // the human's hand slot, 1..6
  std::vector<int> tableSlots;    // the table slots it would take, ascending
  std::vector<CardId> cards;      // the cards lying there, in the same order
  int points = 0;                 // their points
};

// Empty when the slot holds no card in play or the card can take nothing.
std::optional<Hint> HintCapture(const TableModel& model, int handSlot);

}  // namespace zemrik
