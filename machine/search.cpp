#include "machine/search.h"

#include "rules/capture.h"
#include "rules/selection.h"

namespace zemrik {

namespace {

// Capture values and points of the occupied slots under a mask. A mask marks
// at most five slots; one more place is kept for a discard candidate.
struct MaskCards {
  std::array<int, 8> values;
  int count = 0;
  int points = 0;
};

MaskCards CardsUnder(const TableCards& table, Mask mask) {
  MaskCards c;
  for (int k = NextMarkedSlot(mask, 0); k != 0; k = NextMarkedSlot(mask, k)) {
    const int v = table.value[static_cast<std::size_t>(k - 1)];
    if (v == 0 || c.count == 7) continue;
    c.values[static_cast<std::size_t>(c.count++)] = v;
    c.points += table.points[static_cast<std::size_t>(k - 1)];
  }
  return c;
}

// Candidate ranking: points, then hand slot, then mask text.
struct Key {
  int points = -1;
  int slot = 0;
  Mask mask = 0;
  bool operator>(const Key& o) const {
    if (points != o.points) return points > o.points;
    if (slot != o.slot) return slot > o.slot;
    return mask > o.mask;
  }
};

}  // namespace

TableCards ReadTable(const TableModel& model) {
  TableCards t;
  t.slots = std::max(kTableSlots, model.UsedTableSlots());
  for (int k = 1; k <= kMaxTableSlots; ++k) {
    const CardRecord& r = model.CardAt(model.slot(k));
    t.value[static_cast<std::size_t>(k - 1)] = r.Value;
    t.points[static_cast<std::size_t>(k - 1)] = r.Points;
  }
  return t;
}

HandValues ReadHand(const TableModel& model, Side side) {
  HandValues h{};
  for (int k = 1; k <= kHandSize; ++k) {
    const HandSlot& s = model.hand(side, k);
    h[static_cast<std::size_t>(k - 1)] = s.parked() ? 0 : model.CardAt(s).Value;
  }
  return h;
}

EffectiveMasks::EffectiveMasks(const MaskList& levelMasks, int usedSlots) : m_level(&levelMasks) {
  if (usedSlots > kTableSlots && !levelMasks.empty()) {
    m_extended = MasksUpTo(MaskCardCount(levelMasks.back()), usedSlots);
  }
}

std::optional<CaptureChoice> SearchCapture(const TableCards& table, const HandValues& hand,
                                           const MaskList& masks) {
  if (masks.empty()) return std::nullopt;
  const bool everyCandidateScored = CardsUnder(table, masks.back()).points > 1;

  // Best candidate for each number of cards taken; with every candidate
  // scored, all counts compete in slot 0.
  std::array<Key, 6> best{};
  std::array<int, 6> bestCount{};
  int topCount = 0;
  for (Mask mask : masks) {
    const MaskCards cards = CardsUnder(table, mask);
    if (cards.count == 0) continue;
    const std::uint16_t accepting = AcceptingValues(EncodeSelectionCode(
        std::span<const int>(cards.values.data(), static_cast<std::size_t>(cards.count))));
    if (accepting == 0) continue;
    for (int k = 1; k <= kHandSize; ++k) {
      const int v = hand[static_cast<std::size_t>(k - 1)];
      if (v == 0 || ((accepting >> v) & 1u) == 0) continue;
      topCount = std::max(topCount, cards.count);
      const Key key{cards.points, k, mask};
      const std::size_t bucket =
          everyCandidateScored ? 0 : static_cast<std::size_t>(std::min(cards.count, 5));
      if (key > best[bucket]) {
        best[bucket] = key;
        bestCount[bucket] = cards.count;
      }
    }
  }
  if (topCount == 0) return std::nullopt;
  const std::size_t bucket = everyCandidateScored ? 0 : static_cast<std::size_t>(std::min(topCount, 5));
  const Key& k = best[bucket];
  return CaptureChoice{k.slot, k.mask, bestCount[bucket], k.points};
}

bool IsDiscardExposed(int candidate, const TableCards& table, const HandValues& opponent,
                      const MaskList& masks) {
  std::uint16_t opponentValues = 0;
  for (int h : opponent) {
    if (h != 0) opponentValues = static_cast<std::uint16_t>(opponentValues | (1u << h));
  }
  auto exposedBy = [&](std::span<const int> values) {
    return (AcceptingValues(EncodeSelectionCode(values)) & opponentValues) != 0;
  };
  bool someMaskEmpty = false;
  for (Mask mask : masks) {
    MaskCards cards = CardsUnder(table, mask);
    someMaskEmpty = someMaskEmpty || cards.count == 0;
    cards.values[static_cast<std::size_t>(cards.count)] = candidate;
    if (exposedBy(std::span<const int>(cards.values.data(), static_cast<std::size_t>(cards.count + 1)))) {
      return true;
    }
  }
  // On a free table some mask marks only empty slots and so tests the card
  // alone; a full table has none, yet an equal card still takes it.
  if (!someMaskEmpty) {
    const int alone[1] = {candidate};
    return exposedBy(alone);
  }
  return false;
}

int OrdinaryDiscard(const TableCards& table, const HandValues& own) {
  int aceOrTenCount = 0;
  for (int k = 0; k < table.slots; ++k) {
    const int v = table.value[static_cast<std::size_t>(k)];
    aceOrTenCount += (v == 10 || v == 11) ? 1 : 0;
  }
  if (aceOrTenCount > 0) {
    for (int k = 1; k <= kHandSize; ++k) {
      const int v = own[static_cast<std::size_t>(k - 1)];
      if (v >= 5 && v <= 8) return k;
    }
  }
  int chosen = 0;
  int best = 20;
  for (int k = 1; k <= kHandSize; ++k) {
    const int v = own[static_cast<std::size_t>(k - 1)];
    if (v != 0 && v < best) {
      best = v;
      chosen = k;
    }
  }
  return chosen;
}

int ChooseDiscard(const TableCards& table, const HandValues& own, const HandValues& opponent,
                  const MaskList& masks, bool genius) {
  if (genius) {
    // 20 lies above every capture value and marks a card that may not be
    // chosen by this test.
    constexpr int kBarred = 20;
    int best = kBarred;
    int chosen = 0;
    int cardCount = 0;
    for (int k = 1; k <= kHandSize; ++k) {
      const int v = own[static_cast<std::size_t>(k - 1)];
      if (v == 0) continue;
      ++cardCount;
      const int score = IsDiscardExposed(v, table, opponent, masks) ? kBarred : v;
      if (score < best) {
        best = score;
        chosen = k;
      }
    }
    if (best < kBarred && (best <= 9 || cardCount <= 4)) return chosen;
  }
  return OrdinaryDiscard(table, own);
}

}  // namespace zemrik
