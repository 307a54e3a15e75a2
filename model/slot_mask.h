#pragma once
// A set of table slots as one 64-bit word, slot k in bit 64 - k (slot 1 in
// the top bit). Compared as numbers, two sets compare as their "0"/"1"
// texts, at any width: the computer's masks rank candidates that way, and
// a move names the table cards it takes the same way.

#include <bit>
#include <cstdint>

namespace zemrik {

using Mask = std::uint64_t;

constexpr Mask SlotBit(int k) { return Mask{1} << (64 - k); }
constexpr int MaskCardCount(Mask m) { return std::popcount(m); }

// Lowest table slot marked by a mask, 0 for none, then the next one above
// `after`. Iterates marked slots in ascending order.
constexpr int NextMarkedSlot(Mask m, int after) {
  const Mask rest = after >= 64 ? 0 : (m << after);
  if (rest == 0) return 0;
  return after + std::countl_zero(rest) + 1;
}

}  // namespace zemrik
