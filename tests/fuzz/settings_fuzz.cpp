// libFuzzer target for the settings parser: whatever bytes the file holds,
// reading must end in exactly one of a colour or an error; the answer must
// agree with std::from_chars reading the same first token; and a colour must
// survive being written and read again unchanged, because that is what the
// next start of the program will do with it.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "ui/files/settings_parse.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A second opinion on the first token, built on the standard library.
std::optional<std::int32_t> referenceValue(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && isBlank(text[begin])) ++begin;
  if (begin == text.size()) return 0;
  std::size_t end = begin;
  while (end < text.size() && !isBlank(text[end])) ++end;
  std::string_view token = text.substr(begin, end - begin);
  // from_chars takes a minus but no plus; a plus must be followed by a digit.
  if (token.size() > 1 && token[0] == '+' && token[1] >= '0' && token[1] <= '9') token.remove_prefix(1);
  long long value = 0;
  const auto [stop, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (error != std::errc() || stop != token.data() + token.size()) return std::nullopt;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const zemrik::SettingsParse parsed = zemrik::ParseSettings(text);

  if (parsed.colour.has_value() == !parsed.error.empty()) std::abort();
  if (parsed.colour != referenceValue(text)) std::abort();
  if (!parsed.colour) return 0;

  const std::string written = zemrik::FormatSettings(*parsed.colour);
  const zemrik::SettingsParse again = zemrik::ParseSettings(written);
  if (!again.colour || *again.colour != *parsed.colour || !again.error.empty()) std::abort();

  // Anything after the first token is ignored, so a tail must never change
  // the colour.
  const zemrik::SettingsParse withTail = zemrik::ParseSettings(written + "\n" + std::string(text));
  if (!withTail.colour || *withTail.colour != *parsed.colour) std::abort();
  return 0;
}
