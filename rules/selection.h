#pragma once
// The selection code: the capture values of the selected table cards, sorted
// in descending order, written one after another in decimal and read as one
// integer. Every two-digit value (10..14) starts with 1 and no card counts 1,
// so the digits read back without separators; a code names a multiset of
// values and nothing else.

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "model/table_model.h"

namespace zemrik {

struct SelectionEncoding {
  std::string text;       // empty for no cards
  std::int32_t code = 0;  // 0 for no cards and for a text beyond 32 bits
};

// Values 0 stand for "no card" and add nothing.
SelectionEncoding EncodeSelection(std::span<const int> values);

// The code alone, without building the text: the machine's searches call
// this hundreds of times a turn. Same answer as EncodeSelection(values).code.
std::int32_t EncodeSelectionCode(std::span<const int> values);

// How a code grows by one value, and the 32 bits it must fit: the one
// statement of the encoding, inline because the machine's discard test
// builds codes in its innermost loop.
inline constexpr std::int64_t kCodeLimit = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t AppendToCode(std::int64_t code, int value) {
  return code * (value >= 10 ? 100 : 10) + value;
}
constexpr std::int32_t FinishCode(std::int64_t code) {
  return code > kCodeLimit ? 0 : static_cast<std::int32_t>(code);
}

// The code of values already in non-increasing order, every one 2..14. 0
// for no values and for a code beyond 32 bits.
constexpr std::int32_t CodeOfDescending(std::span<const int> descending) {
  std::int64_t code = 0;
  for (int x : descending) {
    code = AppendToCode(code, x);
    if (code > kCodeLimit) return 0;  // more than ten digits
  }
  return FinishCode(code);
}

// Reads a code back into its capture values, in non-increasing order.
std::vector<int> DecodeSelection(std::int32_t code);

// Sets SelectionText and SelectionCode from the marked table slots.
void RebuildSelectionCode(TableModel& model);

// A press on table slot k (1-based): toggles its marker and rebuilds the code.
// Ignored during the machine's turn and on an empty slot.
void ToggleSelection(TableModel& model, int k);

}  // namespace zemrik
