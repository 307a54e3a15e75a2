/*
 * Decides the capture rule from precomputed data: the first call to Sets builds, for every played
 * value 2..14, the selections that value may take. Build enumerates each multiset of up to five
 * capture values, keeps those that SplitsIntoGroups accepts and that are not on the value's
 * refused five-card list, then adds the two six-card codes for an 8. The result is stored twice:
 * as a hash table from code to a bitmask of accepting values, which IsCaptureAccepted,
 * AcceptingValues and ValidateCapture read, and as sorted per-value lists for AcceptedCodes.
 */
#include "rules/capture.h"

#include <algorithm>
#include <array>

#include "rules/selection.h"

namespace zemrik {

namespace {

// Five-card selections that split into groups of the played value and are
// still refused. Index v - 2.
constexpr std::int32_t kRefused2[] = {1111222, 111111112};
constexpr std::int32_t kRefused3[] = {1111322, 11111133, 111111112};
constexpr std::int32_t kRefused4[] = {42222,    44422,    1111222,  1111433,
                                      1111442,  11111132, 111111114};
constexpr std::int32_t kRefused5[] = {53322,   113222,  115432,   1111332,
                                      1111422, 1111544, 11111143, 11111152};
constexpr std::int32_t kRefused6[] = {33222,   42222,   63333,   66222,    66633,    1111442,
                                      1111532, 1111622, 1111655, 11111163, 111111112};
constexpr std::int32_t kRefused7[] = {43322,   53222,   74433,   1111552,
                                      1111633, 1111642, 1111732, 111111113};
constexpr std::int32_t kRefused8[] = {44422,   63322,    64222,    82222,    84444,
                                      85533,   86622,    88422,    88844,    115433,
                                      117422,  118322,   1111222,  1111644,  1111662,
                                      1111833, 1111842,  11111132, 111111114};
constexpr std::int32_t kRefused9[] = {63333,   96633,   97722,    99333,    1111322,  1111772,
                                      1111988, 1111997, 11111133, 11111142, 11111187, 111111115};
constexpr std::int32_t kRefused10[] = {64433,   66422,    84422,    86222,    103322,   104222,
                                       105555,  106644,   107733,   108822,   119433,   1111332,
                                       1111422, 10101055, 11111044, 11111099, 11111143, 11111152};
constexpr std::int32_t kRefused11[] = {
    77422,   84433,   114222,  114322,  115222,  116555,   116655,   117744,   118833,
    119922,  1110443, 1111333, 1111432, 1111433, 1111442,  1111522,  1111532,  1111533,
    1111542, 1111622, 1111632, 1111992, 11111055, 11111155, 1111111010};
constexpr std::int32_t kRefused12[] = {
    33222,    42222,    66444,     66633,      84444,      86622,   88422,   96333,   105522,
    106422,   113332,   114322,    115222,     117655,     123333,  124422,  126222,  127755,
    128844,   129933,   1111433,   1111442,    1111444,    1111532, 1111552, 1111642, 1212444,
    1212633,  11111163, 12101022,  12111155,   12111173,   12121266, 111110102, 1211111111,
    1212121111};
constexpr std::int32_t kRefused13[] = {
    33322,   99422,   105533,   116522,   117422,   137766,    138855,     139944,    1111533,
    1111542, 1111662, 11111155, 12111166, 13101033, 111111112, 1211111111, 1313111111};
constexpr std::int32_t kRefused14[] = {
    43322,     44222,     62222,     86644,      105544,     114333,     115332,     115422,
    116322,    126622,    128422,    144433,     145522,     146422,     147777,     148866,
    149955,    1010422,   1111444,   1111552,    1111642,    1111732,    1111772,    11111132,
    12111122,  12111177,  14111133,  14121222,   14141477,   121111113,  121211112,  131111112,
    141411112, 1111111110, 1312111111, 1411111111, 1414121111};

// Indexed by v - kMinCaptureValue: v = 2 gives kRefused2 and v = 14 gives kRefused14, thirteen
// spans for thirteen values.
constexpr std::span<const std::int32_t> kRefused[] = {
    kRefused2, kRefused3,  kRefused4,  kRefused5,  kRefused6,  kRefused7, kRefused8,
    kRefused9, kRefused10, kRefused11, kRefused12, kRefused13, kRefused14};

// The only accepted selections of six or more cards: ace, 7, 5, 4, 4, 3 and
// ace, 7, 6, 5, 3, 2, both for a played 8.
constexpr std::int32_t kSixForEight[] = {1175443, 1176532};

bool ValidValue(int v) { return v >= kMinCaptureValue && v <= kMaxCaptureValue; }

// Partition search over at most a handful of cards: every card joins exactly
// one group, and each group must reach v exactly with each ace counting 1 or
// 11. Cards are placed one by one into an open group or a new one.
bool Place(std::span<const int> cards, std::size_t i, std::array<int, 8>& sums, int groups,
           int v) {
  // Every card is placed; the split holds only if every opened group reached v exactly, and groups
  // > 0 refuses an empty input.
  if (i == cards.size()) {
    for (int g = 0; g < groups; ++g) {
      if (sums[static_cast<std::size_t>(g)] != v) return false;
    }
    return groups > 0;
  }
  const int card = cards[i];
  const int options[2] = {card, 1};
  // An ace is tried as 11 first, then as 1; any other card has only its own value.
  const int optionCount = card == 11 ? 2 : 1;
  for (int o = 0; o < optionCount; ++o) {
    const int c = options[o];
    // Each open group is tried, then one fresh group (g == groups). Example: {5,3,8} with v = 8: 5
    // opens group 0, 3 joins it for 8, 8 cannot join (16 > 8) and opens group 1, so both groups
    // sum to 8 and the split is accepted.
    for (int g = 0; g <= groups && g < 8; ++g) {
      const auto gi = static_cast<std::size_t>(g);
      // Values are positive, so a group past v can never come back down to it, and that branch is
      // cut.
      if (sums[gi] + c > v) continue;
      const bool fresh = g == groups;
      sums[gi] += c;
      if (Place(cards, i + 1, sums, fresh ? groups + 1 : groups, v)) return true;
      // Undoing the addition restores the sums as they were on entry, so a later fresh group again
      // starts from 0.
      sums[gi] -= c;
    }
  }
  return false;
}

// code -> bit v set when a card of value v may take it. Open addressing over a
// power-of-two table, sized well above the ~1,000 distinct codes.
class AcceptTable {
 public:
  static constexpr std::size_t kSize = 4096;

  void Add(std::int32_t code, int v) {
    std::size_t i = Slot(code);
    while (m_keys[i] != 0 && m_keys[i] != code) i = (i + 1) & (kSize - 1);
    m_keys[i] = code;
    m_masks[i] = static_cast<std::uint16_t>(m_masks[i] | (1u << v));
  }

  std::uint16_t Find(std::int32_t code) const {
    std::size_t i = Slot(code);
    while (true) {
      const std::int32_t k = m_keys[i];
      if (k == code) return m_masks[i];
      // An empty slot ends the chain, so a code never added yields mask 0: no value accepts it.
      if (k == 0) return 0;
      i = (i + 1) & (kSize - 1);
    }
  }

 private:
  static std::size_t Slot(std::int32_t code) {
    // The product wraps modulo 2^32 and the shift keeps its top 12 bits, an index in 0..4095 that
    // matches kSize.
    return (static_cast<std::uint32_t>(code) * 2654435761u) >> 20;
  }
  std::array<std::int32_t, kSize> m_keys{};
  std::array<std::uint16_t, kSize> m_masks{};
};

struct Accepted {
  AcceptTable table;
  // Indexed by the value itself, so entries 0 and 1 stay empty.
  std::array<std::vector<std::int32_t>, kMaxCaptureValue + 1> lists;
};

constexpr int kValues[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// Every multiset of up to five capture values with at most four of a kind,
// fed to `visit` as a non-increasing list.
template <typename Visit>
void ForEachSelection(std::vector<int>& cur, int startIndex, Visit&& visit) {
  // Each non-empty list is reported when it is reached, so sizes one through five are each visited
  // once.
  if (!cur.empty()) visit(cur);
  if (cur.size() == 5) return;
  // Values are appended from startIndex downward and the recursion reuses i, so lists never
  // increase and each multiset appears once: after 14, 9 only 9 or lower may follow.
  for (int i = startIndex; i >= 0; --i) {
    const int value = kValues[i];
    if (std::count(cur.begin(), cur.end(), value) == 4) continue;
    cur.push_back(value);
    ForEachSelection(cur, i, visit);
    cur.pop_back();
  }
}

Accepted Build() {
  Accepted a;
  std::vector<int> cur;
  ForEachSelection(cur, 12, [&](const std::vector<int>& cards) {
    const std::int32_t code = EncodeSelectionCode(cards);
    for (int v : kValues) {
      // The played card is one of the four of its value.
      if (std::count(cards.begin(), cards.end(), v) > 3) continue;
      if (!SplitsIntoGroups(cards, v)) continue;
      // Only five-card selections meet the refused list; shorter ones are decided by the split
      // alone, and the enumeration never yields six.
      if (cards.size() == 5) {
        const auto refused = RefusedFiveCardCodes(v);
        if (std::find(refused.begin(), refused.end(), code) != refused.end()) continue;
      }
      a.table.Add(code, v);
      a.lists[static_cast<std::size_t>(v)].push_back(code);
    }
  });
  // The six-card exceptions are added after the walk, since enumeration stops at five cards.
  for (std::int32_t code : kSixForEight) {
    a.table.Add(code, 8);
    a.lists[8].push_back(code);
  }
  // Sorting makes AcceptedCodes return each list in ascending order.
  for (auto& list : a.lists) std::sort(list.begin(), list.end());
  return a;
}

const Accepted& Sets() {
  // A function-local static, built on the first call and shared afterwards; the language
  // guarantees a single initialisation even when first calls race.
  static const Accepted sets = Build();
  return sets;
}

}  // namespace

bool SplitsIntoGroups(std::span<const int> values, int v) {
  // More than eight values would overflow the eight group sums that Place works with, so such
  // inputs are refused before any search.
  if (values.empty() || values.size() > 8 || !ValidValue(v)) return false;
  std::array<int, 8> sums{};
  return Place(values, 0, sums, 0, v);
}

std::span<const std::int32_t> RefusedFiveCardCodes(int v) {
  if (!ValidValue(v)) return {};
  return kRefused[v - kMinCaptureValue];
}

std::span<const std::int32_t> AcceptedSixCardCodes(int v) {
  // Only a played 8 has six-card exceptions; every other value gets an empty span.
  if (v != 8) return {};
  return kSixForEight;
}

bool IsCaptureAccepted(int v, std::int32_t code) {
  if (code == 0 || !ValidValue(v)) return false;
  // The mask is shifted by v and bit 0 is tested: a mask with bits 4 and 8 set accepts v = 8 and
  // refuses v = 5.
  return (Sets().table.Find(code) >> v) & 1u;
}

std::uint16_t AcceptingValues(std::int32_t code) {
  return code == 0 ? 0 : Sets().table.Find(code);
}

void ValidateCapture(TableModel& model, int v) {
  // CaptureAllowed is overwritten on every call from the model's current SelectionCode.
  model.CaptureAllowed = IsCaptureAccepted(v, model.SelectionCode);
}

const std::vector<std::int32_t>& AcceptedCodes(int v) {
  // Out-of-range values get a static empty vector, so the returned reference stays valid.
  static const std::vector<std::int32_t> kNone;
  if (!ValidValue(v)) return kNone;
  return Sets().lists[static_cast<std::size_t>(v)];
}

}  // namespace zemrik
