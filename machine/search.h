#pragma once
// The computer's way of playing, as pure functions of what lies on the table
// and in the hands. The engine calls them for the machine's hand; the
// self-play tool calls the very same functions from the human's seat.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "machine/masks.h"
#include "model/table_model.h"

namespace zemrik {

// Capture values and points of the table slots (value 0 = empty slot).
struct TableCards {
  int slotCount = kTableSlots;  // 8, or more while overflow cards lie on the table
  std::array<int, kMaxTableSlots> value{};
  std::array<int, kMaxTableSlots> points{};
};

// Capture values of a hand's six slots, 0 for a parked slot.
using HandValues = std::array<int, kHandSize>;

TableCards ReadTable(const TableModel& model);
HandValues ReadHand(const TableModel& model, Side side);

// The masks a search works with: the level's list over the eight designed
// slots, or, while overflow cards lie on a full table, every mask of the
// same size over all the used slots, in the same order. Holds no copy of the
// level's list.
class EffectiveMasks {
 public:
  EffectiveMasks(const MaskList& levelMasks, int usedSlots);
  const MaskList& list() const { return m_extended.empty() ? *m_level : m_extended; }
  operator const MaskList&() const { return list(); }

 private:
  const MaskList* m_level;
  MaskList m_extended;
};

struct CaptureChoice {
  int handSlot = 0;  // 1..6
  Mask mask = 0;     // the table slots to take
  int count = 0;     // cards taken
  int points = 0;    // points of the table cards taken
};

// The computer's capture: every mask with every hand card, ranked as the
// ten-digit candidate texts rank them. When the cards under the list's last
// mask are worth 0 or 1 points, only the candidates taking the most cards are
// scored; the choice is then the most points, then the highest hand slot,
// then the greatest mask text.
std::optional<CaptureChoice> SearchCapture(const TableCards& table, const HandValues& hand,
                                           const MaskList& masks);

// True when some card of `opponent` could capture, with the table cards under
// some mask, a set holding a card of value `candidate`.
bool IsDiscardExposed(int candidate, const TableCards& table, const HandValues& opponent,
                      const MaskList& masks);

// The hand slot (1..6) to lay down. With `genius`, the lowest card that no
// opponent card could take at once, if it is a 9 or less or the hand holds
// four cards or fewer; otherwise the ordinary rule: with an ace or a ten on
// the table the first middle card (5..8), else the lowest card.
// With `genius`, `lastTested` receives the value of the last card tested and
// whether it was exposed.
struct DiscardTest {
  int candidateValue = 0;
  bool exposed = false;
};
int ChooseDiscard(const TableCards& table, const HandValues& own, const HandValues& opponent,
                  const MaskList& masks, bool genius, DiscardTest* lastTested = nullptr);

// The ordinary rule alone.
int OrdinaryDiscard(const TableCards& table, const HandValues& own);

}  // namespace zemrik
