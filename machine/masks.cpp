/*
 * Builds the slot masks the capture search walks: every combination of 1 to maxCards slots over a
 * width, sorted by numeric value. The three eight-slot lists are built once and shared.
 */
#include "machine/masks.h"

#include <algorithm>

namespace zemrik {

namespace {

// Each mask is emitted and then extended only with higher slots, so every combination appears
// once. For example, maxCards 2 over width 3 gives six masks.
void AddCombinations(MaskList& out, Mask prefix, int firstSlot, int left, int width) {
  for (int k = firstSlot; k <= width; ++k) {
    const Mask m = prefix | SlotBit(k);
    out.push_back(m);
    if (left > 1) AddCombinations(out, m, k + 1, left - 1, width);
  }
}

}  // namespace

MaskList MasksUpTo(int maxCards, int width) {
  MaskList masks;
  if (maxCards < 1 || width < 1 || width > 64) return masks;
  AddCombinations(masks, 0, 1, maxCards, width);
  // Generation order is not numeric order (slots 1, then 1+2, then 1+2+3, then 1+3). Sorting puts
  // slots 1..maxCards last, where the search reads back().
  std::sort(masks.begin(), masks.end());
  return masks;
}

const MaskList& MasksUpTo2() {
  // Callers recognise these lists by address, so each must stay this one static object.
  static const MaskList list = MasksUpTo(2, 8);
  return list;
}

const MaskList& MasksUpTo3() {
  static const MaskList list = MasksUpTo(3, 8);
  return list;
}

const MaskList& MasksUpTo5() {
  static const MaskList list = MasksUpTo(5, 8);
  return list;
}

const MaskList& MaskListFor(Level level) {
  switch (level) {
    case Level::Pocetnik: return MasksUpTo2();
    case Level::Normalan: return MasksUpTo3();
    case Level::EkspeRat:
    case Level::Genije:
    case Level::Majstor: return MasksUpTo5();
  }
  return MasksUpTo5();
}

std::string MaskText(Mask mask, int width) {
  std::string text(static_cast<std::size_t>(width), '0');
  for (int k = 1; k <= width; ++k) {
    if (mask & SlotBit(k)) text[static_cast<std::size_t>(k - 1)] = '1';
  }
  return text;
}

}  // namespace zemrik
