#pragma once
// The legal captures of a position: every selection of table cards that one
// of a side's hand cards may take. The hint, the self-play tool's random
// player, the moves of a game state and the tests all ask this one walk
// rather than working captures out their own way.

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "model/slot_mask.h"
#include "model/table_model.h"

namespace zemrik {

// Six cards is the most the capture rule ever accepts (two selections for an
// 8); larger ones are refused for every played card.
inline constexpr int kLargestCapture = 6;

struct LegalCapture {
  int handSlot = 0;             // 1..6
  std::vector<int> tableSlots;  // ascending
};

// Every capture `side` may make, at most `maxCards` table cards each. The
// order is fixed: selections in lexicographic order of their slot lists, a
// selection before those that extend it ({1}, {1,2}, {1,2,3}, {1,3}, {2},
// ...), and for each selection the hand slots ascending.
std::vector<LegalCapture> LegalCaptures(const TableModel& model, Side side,
                                        int maxCards = kLargestCapture);

// The same walk over plain capture values: `table` by slot (0 = empty),
// `hand` by hand slot (0 = no card). Each capture is handed over as its hand
// slot and its table slots, in the order above.
void ForEachCapture(std::span<const int> table, const std::array<int, kHandSize>& hand, int maxCards,
                    const std::function<void(int handSlot, Mask tableSlots)>& visit);

}  // namespace zemrik
