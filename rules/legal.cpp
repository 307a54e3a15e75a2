#include "rules/legal.h"

#include <array>

#include "rules/capture.h"
#include "rules/selection.h"

namespace zemrik {

namespace {

struct Walk {
  const TableModel& model;
  std::array<int, kHandSize> handValues{};
  std::vector<int> occupied;
  int maxCards = kLargestCapture;
  std::vector<int> chosen;
  std::vector<int> values;
  std::vector<LegalCapture>& out;

  void Visit(std::size_t next) {
    if (!chosen.empty()) {
      const std::uint16_t accepting = AcceptingValues(EncodeSelectionCode(values));
      for (int h = 1; h <= kHandSize; ++h) {
        const int v = handValues[static_cast<std::size_t>(h - 1)];
        if (v != 0 && ((accepting >> v) & 1u) != 0) out.push_back({h, chosen});
      }
    }
    if (static_cast<int>(chosen.size()) == maxCards) return;
    for (std::size_t i = next; i < occupied.size(); ++i) {
      chosen.push_back(occupied[i]);
      values.push_back(model.CardAt(model.slot(occupied[i])).Value);
      Visit(i + 1);
      chosen.pop_back();
      values.pop_back();
    }
  }
};

}  // namespace

std::vector<LegalCapture> LegalCaptures(const TableModel& model, Side side, int maxCards) {
  std::vector<LegalCapture> out;
  Walk walk{model, {}, {}, maxCards, {}, {}, out};
  bool anyCard = false;
  for (int h = 1; h <= kHandSize; ++h) {
    const HandSlot& s = model.hand(side, h);
    if (!s.inPlay()) continue;
    walk.handValues[static_cast<std::size_t>(h - 1)] = model.CardAt(s).Value;
    anyCard = anyCard || model.CardAt(s).Value != 0;
  }
  if (!anyCard) return out;
  for (int k = 1; k <= kMaxTableSlots; ++k) {
    if (model.slot(k).card != 0) walk.occupied.push_back(k);
  }
  walk.Visit(0);
  return out;
}

}  // namespace zemrik
