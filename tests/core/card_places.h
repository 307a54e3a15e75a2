#pragma once
// Each of the 52 cards of a position in one place at most, counted here on
// its own for the tests and the fuzz target rather than asked of the reader:
// the part of the deck not dealt yet, the two hands, the table, the human's
// captured pile and the machine's last capture on view. A dealt card found
// in none of them is among the machine's captures, so every card is in
// exactly one place when none is in two.

#include <map>
#include <string>
#include <vector>

#include "play/position.h"

namespace zemrik {

// Empty when every card lies in one place; else which card lies where.
inline std::string CardInTwoPlaces(const Position& p) {
  const TableModel& m = p.model;
  std::map<CardId, std::vector<std::string>> places;
  const int dealt = m.DealNumber == 0 ? kDeckSize : 4 + 12 * m.DealNumber;
  for (DeckPosition pos = dealt + 1; pos <= kDeckSize; ++pos) {
    places[m.catalogue[pos].CardId].push_back("deck position " + std::to_string(pos));
  }
  for (int k = 1; k <= kHandSize; ++k) {
    if (m.human[k - 1].inPlay()) places[m.CardAt(m.human[k - 1]).CardId].push_back("covek" + std::to_string(k));
    if (m.machine[k - 1].inPlay()) places[m.CardAt(m.machine[k - 1]).CardId].push_back("machina" + std::to_string(k));
  }
  for (int k = 1; k <= kMaxTableSlots; ++k) {
    if (m.slot(k).card != 0) places[m.CardAt(m.slot(k)).CardId].push_back("talon" + std::to_string(k));
  }
  for (CardId c : m.pile.places) {
    if (c != 0) places[c].push_back("the pile");
  }
  for (CardId c : m.pile.overflow) places[c].push_back("the pile's overflow");
  for (CardId c : m.lastTrick) {
    if (c != 0) places[c].push_back("the last trick");
  }
  for (const auto& [card, where] : places) {
    if (card == 0 || where.size() < 2) continue;
    std::string text = "card " + std::to_string(card) + " lies in";
    for (const std::string& w : where) text += " " + w;
    return text;
  }
  return "";
}

}  // namespace zemrik
