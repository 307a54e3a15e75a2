/*
 * Turns the values of marked table cards into the selection text and integer code, and reads codes
 * back. Values are first sorted descending in a fixed buffer, then appended one by one through the
 * header's CodeOfDescending. ToggleSelection flips one slot's marker, and RebuildSelectionCode
 * then recomputes text and code from every slot.
 */
#include "rules/selection.h"

#include <algorithm>
#include <array>

namespace zemrik {

namespace {

// Values sorted into non-increasing order in a fixed buffer; zeros dropped.
// The buffer is left uninitialised: only the first n entries are ever read.
struct SortedValues {
  // One more than the table slots; once it is full, SortDescending skips any further positive
  // values.
  std::array<int, kMaxTableSlots + 1> v;
  int n = 0;
};

SortedValues SortDescending(std::span<const int> values) {
  SortedValues s;
  for (int x : values) {
    if (x <= 0) continue;
    if (s.n == static_cast<int>(s.v.size())) break;
    int i = s.n++;
    // Insertion step: larger values move left past smaller ones, so the input 3, 12, 5 is stored
    // as 12, 5, 3.
    while (i > 0 && s.v[static_cast<std::size_t>(i - 1)] < x) {
      s.v[static_cast<std::size_t>(i)] = s.v[static_cast<std::size_t>(i - 1)];
      --i;
    }
    s.v[static_cast<std::size_t>(i)] = x;
  }
  return s;
}

std::int32_t CodeOf(const SortedValues& s) {
  return CodeOfDescending(std::span<const int>(s.v.data(), static_cast<std::size_t>(s.n)));
}

}  // namespace

SelectionEncoding EncodeSelection(std::span<const int> values) {
  const SortedValues s = SortDescending(values);
  SelectionEncoding e;
  // The text is built even when the code overflows and becomes 0, so text and code can disagree on
  // long selections.
  for (int i = 0; i < s.n; ++i) e.text += std::to_string(s.v[static_cast<std::size_t>(i)]);
  e.code = CodeOf(s);
  return e;
}

std::int32_t EncodeSelectionCode(std::span<const int> values) { return CodeOf(SortDescending(values)); }

std::vector<int> DecodeSelection(std::int32_t code) {
  std::vector<int> values;
  if (code <= 0) return values;
  const std::string digits = std::to_string(code);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A '1' is always the first digit of 10..14, so it joins the digit after it: 1253 reads 12, 5,
    // 3. A '1' in last place stays a lone 1.
    if (digits[i] == '1' && i + 1 < digits.size()) {
      values.push_back(10 + (digits[i + 1] - '0'));
      ++i;
    } else {
      values.push_back(digits[i] - '0');
    }
  }
  return values;
}

void RebuildSelectionCode(TableModel& model) {
  std::array<int, kMaxTableSlots> values{};
  for (int k = 1; k <= kMaxTableSlots; ++k) {
    const TableSlot& t = model.slot(k);
    values[static_cast<std::size_t>(k - 1)] = t.marked ? model.CardAt(t).Value : 0;
  }
  SelectionEncoding e = EncodeSelection(values);
  model.SelectionText = std::move(e.text);
  model.SelectionCode = e.code;
}

void ToggleSelection(TableModel& model, int k) {
  if (model.CurrentTurn == Side::Machina) return;
  if (k < 1 || k > kMaxTableSlots) return;
  TableSlot& t = model.slot(k);
  if (t.card == 0) return;
  t.marked = !t.marked;
  RebuildSelectionCode(model);
}

}  // namespace zemrik
