#include "machine/search.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <vector>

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
  t.slotCount = std::max(kTableSlots, model.UsedTableSlots());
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

  // Masks that differ only in empty slots name the same cards: on the
  // designed table their test is worked out once per set of cards.
  const bool memo = table.slotCount == kTableSlots;
  unsigned occupied = 0;
  for (int k = 1; k <= kTableSlots; ++k) {
    if (table.value[static_cast<std::size_t>(k - 1)] != 0) occupied |= 1u << (kTableSlots - k);
  }
  struct Known {
    std::uint16_t accepting;
    std::int8_t count;  // -1 = not worked out yet
    std::int8_t points;
  };
  std::array<Known, 256> known;
  if (memo) known.fill(Known{0, -1, 0});

  Known scratch{0, -1, 0};
  for (Mask mask : masks) {
    Known& entry =
        memo ? known[static_cast<std::size_t>((mask >> (64 - kTableSlots)) & occupied)] : scratch;
    if (!memo || entry.count < 0) {
      const MaskCards cards = CardsUnder(table, mask);
      const std::span<const int> values(cards.values.data(), static_cast<std::size_t>(cards.count));
      entry.accepting = cards.count == 0 ? 0 : AcceptingValues(EncodeSelectionCode(values));
      entry.count = static_cast<std::int8_t>(cards.count);
      entry.points = static_cast<std::int8_t>(cards.points);
    }
    const std::uint16_t accepting = entry.accepting;
    if (accepting == 0) continue;
    const struct {
      int count;
      int points;
    } cards{entry.count, entry.points};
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

namespace {

// The distinct sets of table cards the masks name, each sorted in descending
// order, gathered once for all the candidates a discard tests. Masks that
// differ only in empty slots name the same set, and a set's answer does not
// depend on which mask named it, so each set is kept once: a table of three
// cards has seven sets where the longest list has 218 masks.
struct MaskedTable {
  std::vector<MaskCards> sets;
};

MaskCards SortedCardsUnder(const TableCards& table, Mask set) {
  MaskCards cards = CardsUnder(table, set);
  // Descending, a handful of values at most.
  for (int i = 1; i < cards.count; ++i) {
    const int v = cards.values[static_cast<std::size_t>(i)];
    int j = i;
    for (; j > 0 && cards.values[static_cast<std::size_t>(j - 1)] < v; --j) {
      cards.values[static_cast<std::size_t>(j)] = cards.values[static_cast<std::size_t>(j - 1)];
    }
    cards.values[static_cast<std::size_t>(j)] = v;
  }
  return cards;
}

MaskedTable GatherSets(const TableCards& table, const MaskList& masks) {
  Mask occupied = 0;
  for (int k = 1; k <= kMaxTableSlots; ++k) {
    if (table.value[static_cast<std::size_t>(k - 1)] != 0) occupied |= SlotBit(k);
  }
  MaskedTable out;
  if ((occupied << kTableSlots) == 0) {
    // Every card lies in the eight designed slots: a set fits in one byte,
    // and a bitmap of the 256 possible sets finds the repeats.
    const std::size_t most = (std::size_t{1} << std::popcount(occupied)) - 1;
    out.sets.reserve(std::min(most, masks.size()));
    std::array<std::uint64_t, 4> seen{};
    for (Mask mask : masks) {
      const Mask set = mask & occupied;
      const auto key = static_cast<unsigned>(set >> (64 - kTableSlots));
      std::uint64_t& word = seen[key >> 6];
      const std::uint64_t bit = std::uint64_t{1} << (key & 63u);
      if (key == 0 || (word & bit) != 0) continue;
      word |= bit;
      out.sets.push_back(SortedCardsUnder(table, set));
    }
    return out;
  }
  // Overflow cards beyond the designed slots: the masks are wider.
  std::vector<Mask> sets;
  sets.reserve(masks.size());
  for (Mask mask : masks) {
    if ((mask & occupied) != 0) sets.push_back(mask & occupied);
  }
  std::sort(sets.begin(), sets.end());
  sets.erase(std::unique(sets.begin(), sets.end()), sets.end());
  out.sets.reserve(sets.size());
  for (Mask set : sets) out.sets.push_back(SortedCardsUnder(table, set));
  return out;
}

std::uint16_t ValueBits(const HandValues& hand) {
  std::uint16_t bits = 0;
  for (int h : hand) {
    if (h != 0) bits = static_cast<std::uint16_t>(bits | (1u << h));
  }
  return bits;
}

// The code of sorted table values with the candidate put in its place.
std::int32_t CodeWith(const MaskCards& cards, int candidate) {
  std::int64_t code = 0;
  bool placed = false;
  for (int i = 0; i < cards.count; ++i) {
    const int v = cards.values[static_cast<std::size_t>(i)];
    if (!placed && candidate > v) {
      code = AppendToCode(code, candidate);
      placed = true;
    }
    code = AppendToCode(code, v);
  }
  if (!placed) code = AppendToCode(code, candidate);
  return FinishCode(code);
}

bool Exposed(int candidate, const MaskedTable& gathered, std::uint16_t opponentValues) {
  // A mask over empty slots alone tests the card by itself. On a full table
  // no such mask exists, yet an equal card still takes it.
  const int alone[1] = {candidate};
  if ((AcceptingValues(EncodeSelectionCode(alone)) & opponentValues) != 0) return true;
  for (const MaskCards& cards : gathered.sets) {
    if ((AcceptingValues(CodeWith(cards, candidate)) & opponentValues) != 0) return true;
  }
  return false;
}

}  // namespace

bool IsDiscardExposed(int candidate, const TableCards& table, const HandValues& opponent,
                      const MaskList& masks) {
  return Exposed(candidate, GatherSets(table, masks), ValueBits(opponent));
}

int OrdinaryDiscard(const TableCards& table, const HandValues& own) {
  int aceOrTenCount = 0;
  for (int k = 0; k < table.slotCount; ++k) {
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
                  const MaskList& masks, bool genius, DiscardTest* lastTested) {
  if (genius) {
    // 20 lies above every capture value and marks a card that may not be
    // chosen by this test.
    constexpr int kBarred = 20;
    int best = kBarred;
    int chosen = 0;
    int cardCount = 0;
    const MaskedTable gathered = GatherSets(table, masks);
    const std::uint16_t opponentValues = ValueBits(opponent);
    // Cards of equal value are equally exposed: test each value once.
    std::uint16_t tested = 0;
    std::uint16_t exposed = 0;
    for (int k = 1; k <= kHandSize; ++k) {
      const int v = own[static_cast<std::size_t>(k - 1)];
      if (v == 0) continue;
      ++cardCount;
      const std::uint16_t bit = static_cast<std::uint16_t>(1u << v);
      if ((tested & bit) == 0) {
        tested = static_cast<std::uint16_t>(tested | bit);
        if (Exposed(v, gathered, opponentValues)) exposed = static_cast<std::uint16_t>(exposed | bit);
      }
      const int score = (exposed & bit) != 0 ? kBarred : v;
      if (lastTested) *lastTested = DiscardTest{v, (exposed & bit) != 0};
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
