// libFuzzer target for the settings parser: whatever bytes the file holds,
// reading must end in exactly one of a colour or an error, and a colour must
// survive being written and read again unchanged, because that is what the
// next start of the program will do with it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ui/settings_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const zemrik::SettingsParse parsed = zemrik::ParseSettings(text);

  if (parsed.colour.has_value() == !parsed.error.empty()) std::abort();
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
