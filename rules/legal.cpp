/*
 * Enumerates every capture a hand can make. Walk visits each set of occupied table slots of up to
 * maxCards cards, depth-first in ascending slot order, and for each non-empty set asks
 * AcceptingValues which played values take it. It reports each hand slot whose value is accepted,
 * together with the slot mask. GameState calls ForEachCapture directly; LegalCaptures first reads
 * a TableModel into values, then turns each reported mask into a list of slots.
 */
#include "rules/legal.h"

#include "rules/capture.h"
#include "rules/selection.h"

namespace zemrik {

namespace {

struct Walk {
  const std::array<int, kHandSize>& hand;
  std::span<const int> table;
  std::vector<int> occupied;
  int maxCards = kLargestCapture;
  const std::function<void(int, Mask)>& visit;
  Mask chosen = 0;
  std::vector<int> values;

  void Visit(std::size_t next) {
    if (chosen != 0) {
      // One probe per set of slots answers for the whole hand.
      const std::uint16_t accepting = AcceptingValues(EncodeSelectionCode(values));
      for (int h = 1; h <= kHandSize; ++h) {
        const int v = hand[static_cast<std::size_t>(h - 1)];
        if (v != 0 && ((accepting >> v) & 1u) != 0) visit(h, chosen);
      }
    }
    // The set already visited counts; it only stops growing at maxCards.
    if (static_cast<int>(values.size()) == maxCards) return;
    // Only later occupied slots are added, so each set appears once, in the order {1}, {1,2},
    // {1,2,3}, and so on.
    for (std::size_t i = next; i < occupied.size(); ++i) {
      const int k = occupied[i];
      chosen |= SlotBit(k);
      values.push_back(table[static_cast<std::size_t>(k - 1)]);
      Visit(i + 1);
      chosen &= ~SlotBit(k);
      values.pop_back();
    }
  }
};

}  // namespace

void ForEachCapture(std::span<const int> table, const std::array<int, kHandSize>& hand, int maxCards,
                    const std::function<void(int, Mask)>& visit) {
  bool anyCard = false;
  for (int v : hand) anyCard = anyCard || v != 0;
  // An empty hand yields no captures and skips the walk.
  if (!anyCard) return;
  Walk walk{hand, table, {}, maxCards, visit, 0, {}};
  for (std::size_t k = 1; k <= table.size(); ++k) {
    if (table[k - 1] != 0) walk.occupied.push_back(static_cast<int>(k));
  }
  walk.Visit(0);
}

std::vector<LegalCapture> LegalCaptures(const TableModel& model, Side side, int maxCards) {
  std::array<int, kHandSize> hand{};
  for (int h = 1; h <= kHandSize; ++h) {
    const HandSlot& s = model.hand(side, h);
    if (s.inPlay()) hand[static_cast<std::size_t>(h - 1)] = model.CardAt(s).Value;
  }
  std::array<int, kMaxTableSlots> table{};
  for (int k = 1; k <= kMaxTableSlots; ++k) table[static_cast<std::size_t>(k - 1)] = model.CardAt(model.slot(k)).Value;
  std::vector<LegalCapture> out;
  ForEachCapture(table, hand, maxCards, [&out](int handSlot, Mask slots) {
    LegalCapture c{handSlot, {}};
    for (int k = NextMarkedSlot(slots, 0); k != 0; k = NextMarkedSlot(slots, k)) c.tableSlots.push_back(k);
    out.push_back(std::move(c));
  });
  return out;
}

}  // namespace zemrik
