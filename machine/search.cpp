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

namespace {

// The most slots a mask of the list marks when the list is one of the three
// fixed tables over the eight designed slots (every mask marking up to that
// many), else 0. For those lists the distinct sets of cards the masks name
// are exactly the sets of up to that many table cards: on a table of a few
// cards far fewer than the masks.
int FixedListLimit(const MaskList& masks) {
  if (&masks == &MasksUpTo5()) return 5;
  if (&masks == &MasksUpTo3()) return 3;
  if (&masks == &MasksUpTo2()) return 2;
  return 0;
}

Mask OccupiedDesignedSlots(const TableCards& table) {
  Mask occupied = 0;
  for (int k = 1; k <= kTableSlots; ++k) {
    if (table.value[static_cast<std::size_t>(k - 1)] != 0) occupied |= SlotBit(k);
  }
  return occupied;
}

// How many of eight slots a pick marks.
constexpr std::array<std::uint8_t, 256> kMarks = [] {
  std::array<std::uint8_t, 256> marks{};
  for (unsigned pick = 1; pick < 256; ++pick) marks[pick] = static_cast<std::uint8_t>(marks[pick >> 1] + (pick & 1u));
  return marks;
}();

// Calls `visit(set, cards)` with each nonempty set of occupied designed
// slots marking at most `limit` of them, and the cards there with their
// values already in descending order.
template <typename Visit>
void ForEachSetUpTo(const TableCards& table, Mask occupied, int limit, Visit&& visit) {
  struct Slot {
    Mask bit;
    int value;
    int points;
  };
  std::array<Slot, kTableSlots> slots{};
  int n = 0;
  for (int k = NextMarkedSlot(occupied, 0); k != 0; k = NextMarkedSlot(occupied, k)) {
    const Slot slot{SlotBit(k), table.value[static_cast<std::size_t>(k - 1)],
                    table.points[static_cast<std::size_t>(k - 1)]};
    int i = n++;
    for (; i > 0 && slots[static_cast<std::size_t>(i - 1)].value < slot.value; --i) {
      slots[static_cast<std::size_t>(i)] = slots[static_cast<std::size_t>(i - 1)];
    }
    slots[static_cast<std::size_t>(i)] = slot;
  }
  for (unsigned pick = 1; pick < (1u << n); ++pick) {
    if (kMarks[pick] > limit) continue;
    Mask set = 0;
    MaskCards cards;
    cards.points = 0;
    for (int i = 0; i < n; ++i) {
      if (((pick >> i) & 1u) == 0) continue;
      const Slot& slot = slots[static_cast<std::size_t>(i)];
      set |= slot.bit;
      cards.values[static_cast<std::size_t>(cards.count++)] = slot.value;
      cards.points += slot.points;
    }
    visit(set, cards);
  }
}

// The candidates kept while searching: the best for each number of cards
// taken, or, with every candidate scored, the best of all in place 0.
class Candidates {
 public:
  explicit Candidates(bool everyCandidateScored) : m_everyScored(everyCandidateScored) {}

  void Offer(int count, int points, int slot, Mask mask) {
    m_topCount = std::max(m_topCount, count);
    const Key key{points, slot, mask};
    const std::size_t bucket = m_everyScored ? 0 : static_cast<std::size_t>(std::min(count, 5));
    if (key > m_best[bucket]) {
      m_best[bucket] = key;
      m_bestCount[bucket] = count;
    }
  }

  std::optional<CaptureChoice> Choice() const {
    if (m_topCount == 0) return std::nullopt;
    const std::size_t bucket = m_everyScored ? 0 : static_cast<std::size_t>(std::min(m_topCount, 5));
    const Key& k = m_best[bucket];
    return CaptureChoice{k.slot, k.mask, m_bestCount[bucket], k.points};
  }

 private:
  bool m_everyScored;
  std::array<Key, 6> m_best{};
  std::array<int, 6> m_bestCount{};
  int m_topCount = 0;
};

void OfferHand(Candidates& candidates, const HandValues& hand, std::uint16_t accepting, int count, int points,
               Mask mask) {
  for (int k = 1; k <= kHandSize; ++k) {
    const int v = hand[static_cast<std::size_t>(k - 1)];
    if (v != 0 && ((accepting >> v) & 1u) != 0) candidates.Offer(count, points, k, mask);
  }
}

// The search over the sets of cards rather than the masks. Of the masks that
// name one set, the greatest (the set with the lowest-numbered empty slots
// added, up to the limit) is the one the ranking would keep, so each set is
// offered once, under that mask.
std::optional<CaptureChoice> SearchBySets(const TableCards& table, const HandValues& hand, int limit,
                                          bool everyCandidateScored) {
  const Mask occupied = OccupiedDesignedSlots(table);
  Candidates candidates(everyCandidateScored);
  ForEachSetUpTo(table, occupied, limit, [&](Mask set, const MaskCards& cards) {
    const std::uint16_t accepting = AcceptingValues(
        CodeOfDescending(std::span<const int>(cards.values.data(), static_cast<std::size_t>(cards.count))));
    if (accepting == 0) return;
    Mask mask = set;
    for (int k = 1, marks = cards.count; k <= kTableSlots && marks < limit; ++k) {
      if ((occupied & SlotBit(k)) != 0) continue;
      mask |= SlotBit(k);
      ++marks;
    }
    OfferHand(candidates, hand, accepting, cards.count, cards.points, mask);
  });
  return candidates.Choice();
}

}  // namespace

std::optional<CaptureChoice> SearchCapture(const TableCards& table, const HandValues& hand,
                                           const MaskList& masks) {
  if (masks.empty()) return std::nullopt;
  const bool everyCandidateScored = CardsUnder(table, masks.back()).points > 1;
  if (const int limit = FixedListLimit(masks); limit != 0 && table.slotCount == kTableSlots) {
    return SearchBySets(table, hand, limit, everyCandidateScored);
  }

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

  Candidates candidates(everyCandidateScored);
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
    if (entry.accepting == 0) continue;
    OfferHand(candidates, hand, entry.accepting, entry.count, entry.points, mask);
  }
  return candidates.Choice();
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
  if (const int limit = FixedListLimit(masks); limit != 0 && (occupied << kTableSlots) == 0) {
    ForEachSetUpTo(table, occupied, limit, [&](Mask, const MaskCards& cards) { out.sets.push_back(cards); });
    return out;
  }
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
