#include "machine/hint.h"

namespace zemrik {

std::optional<Hint> HintCapture(const TableModel& model, int handSlot) {
  if (handSlot < 1 || handSlot > kHandSize) return std::nullopt;
  const HandSlot& played = model.hand(Side::Covek, handSlot);
  if (!played.inPlay()) return std::nullopt;

  // The card alone in an otherwise empty hand: the search's tie on the hand
  // slot cannot arise, and no other card's capture can win instead.
  HandValues hand{};
  hand[static_cast<std::size_t>(handSlot - 1)] = model.CardAt(played).Value;
  const EffectiveMasks masks(MaskListFor(Level::EkspeRat), model.UsedTableSlots());
  const std::optional<CaptureChoice> choice = SearchCapture(ReadTable(model), hand, masks);
  if (!choice) return std::nullopt;

  Hint hint;
  hint.handSlot = handSlot;
  hint.points = choice->points;
  for (int k = NextMarkedSlot(choice->mask, 0); k != 0; k = NextMarkedSlot(choice->mask, k)) {
    if (k > kMaxTableSlots) break;
    const TableSlot& t = model.slot(k);
    if (t.card == 0) continue;
    hint.tableSlots.push_back(k);
    hint.cards.push_back(model.CardAt(t).CardId);
  }
  return hint;
}

}  // namespace zemrik
