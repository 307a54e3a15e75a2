#include "ui/files/settings_parse.h"

#include <cstdint>
#include <limits>

namespace zemrik {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

SettingsParse ParseSettings(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && isBlank(text[begin])) ++begin;
  if (begin == text.size()) return {0, {}};

  std::size_t end = begin;
  while (end < text.size() && !isBlank(text[end])) ++end;
  std::string_view token = text.substr(begin, end - begin);

  const bool negative = token.front() == '-';
  if (token.front() == '-' || token.front() == '+') token.remove_prefix(1);
  if (token.empty()) return {std::nullopt, "prvi podatak nije ceo broj"};

  // Accumulate the magnitude in 64 bits and stop as soon as it leaves the
  // 32-bit range, so a long run of digits can never overflow the accumulator.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  bool tooLarge = false;
  for (const char c : token) {
    if (!isDigit(c)) return {std::nullopt, "prvi podatak nije ceo broj"};
    if (!tooLarge) {
      magnitude = magnitude * 10 + (c - '0');
      tooLarge = magnitude > kLimit;
    }
  }
  if (tooLarge || (!negative && magnitude == kLimit)) {
    return {std::nullopt, "broj je izvan opsega 32-bitnog celog broja"};
  }
  return {static_cast<std::int32_t>(negative ? -magnitude : magnitude), {}};
}

std::string FormatSettings(std::int32_t colour) { return std::to_string(colour); }

}  // namespace zemrik
