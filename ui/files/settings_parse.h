#pragma once
// The settings file "Zemrik.ini" holds one thing: the background colour as a
// signed decimal integer in the platform encoding 00BBGGRR, with no line end.
// The text rules live here, apart from any file handling, so the fuzzer and
// the core tests can drive them without Qt.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zemrik {

inline constexpr std::int32_t kDefaultBackgroundColour = 8421376;  // teal, 0x808000
inline constexpr char kSettingsFileName[] = "Zemrik.ini";

// Exactly one of the two is set: a colour, or the reason there is none.
struct SettingsParse {
  std::optional<std::int32_t> colour;
  std::string error;
};

// Skips blanks, tabs and line ends, then reads the characters up to the next
// such character as a decimal integer with an optional sign; whatever follows
// that token is ignored. A text of white space only gives 0 (black), as the
// file has always read. A token that is not a 32-bit decimal integer is an
// error, so a damaged file can never turn into some arbitrary colour.
SettingsParse ParseSettings(std::string_view text);

// The file's whole content for a colour: decimal, no line end.
std::string FormatSettings(std::int32_t colour);

}  // namespace zemrik
