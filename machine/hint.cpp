#include "machine/hint.h"

#include <algorithm>
#include <tuple>

#include "rules/game_state.h"

namespace zemrik {

namespace {

// The "EkspeRat" search looks at up to five table slots at once.
constexpr int kHintCards = 5;

// The greatest mask of the search's list that names exactly these cards: the
// set itself and, up to five marks, the lowest-numbered empty slots, since a
// mask may mark empty slots and the greater mask wins a tie.
Mask GreatestMaskFor(const TableModel& model, const std::vector<int>& slots) {
  Mask mask = 0;
  for (int k : slots) mask |= SlotBit(k);
  const int width = std::max(kTableSlots, model.UsedTableSlots());
  for (int k = 1; k <= width && MaskCardCount(mask) < kHintCards; ++k) {
    if (model.slot(k).card == 0) mask |= SlotBit(k);
  }
  return mask;
}

}  // namespace

std::optional<Hint> HintCapture(const TableModel& model, int handSlot) {
  if (handSlot < 1 || handSlot > kHandSize) return std::nullopt;
  if (!model.hand(Side::Covek, handSlot).inPlay()) return std::nullopt;

  // The search's ranking: when slots 1..5 hold at most one point, only the
  // captures taking the most cards compete; then the most points, then the
  // greater mask.
  int firstFivePoints = 0;
  for (int k = 1; k <= kHintCards; ++k) firstFivePoints += model.CardAt(model.slot(k)).Points;
  const bool mostCardsFirst = firstFivePoints <= 1;

  struct Ranked {
    std::size_t count = 0;
    int points = -1;
    Mask mask = 0;
    auto key() const { return std::tie(count, points, mask); }
  };
  // The human's moves, whoever's turn the table shows.
  GameState state = GameState::FromTable(model, {}, false);
  state.turn = Side::Covek;
  state.dealDue = false;
  state.over = false;
  std::optional<Ranked> best;
  std::optional<Hint> hint;
  for (const Action& a : state.LegalActions()) {
    if (a.kind != Action::Kind::Capture || a.hand != handSlot || MaskCardCount(a.table) > kHintCards) continue;
    std::vector<int> slots;
    for (int k = NextMarkedSlot(a.table, 0); k != 0; k = NextMarkedSlot(a.table, k)) slots.push_back(k);
    Ranked r;
    r.count = mostCardsFirst ? slots.size() : 0;
    r.points = 0;
    for (int k : slots) r.points += PointsOf(state.Table(k));
    r.mask = GreatestMaskFor(model, slots);
    if (best && r.key() <= best->key()) continue;
    best = r;
    hint = Hint{handSlot, std::move(slots), {}, r.points};
  }
  if (hint) {
    for (int k : hint->tableSlots) hint->cards.push_back(model.CardAt(model.slot(k)).CardId);
  }
  return hint;
}

}  // namespace zemrik
