/*
 * Tests reading and writing the saved background colour. ParseSettings skips leading white space
 * and takes one token: an optional single sign and decimal digits that fit a signed 32-bit value.
 * The token must end at white space or at the end of the text. The result is either a colour or a
 * non-empty error; text after the token is ignored, and blank text reads as 0. FormatSettings must
 * write plain decimal that ParseSettings reads back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "ui/files/settings_parse.h"

namespace zemrik {
namespace {

using namespace std::string_view_literals;

struct ParseCase {
  const char* name;
  std::string_view text;
  std::optional<std::int32_t> colour;  // nullopt: the text must be refused
};

// gtest prints a failing parameter through this, by its name instead of its bytes, some of which
// are NUL or high.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class SettingsParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(SettingsParseTest, GivesColourOrError) {
  const ParseCase& c = GetParam();
  const SettingsParse result = ParseSettings(c.text);
  if (c.colour) {
    ASSERT_TRUE(result.colour.has_value()) << result.error;
    EXPECT_EQ(*result.colour, *c.colour);
    EXPECT_TRUE(result.error.empty());
  } else {
    EXPECT_FALSE(result.colour.has_value()) << *result.colour;
    EXPECT_FALSE(result.error.empty());
  }
}

// Texts with a NUL byte use the sv suffix; a view built from a plain literal would stop at the
// NUL.
const ParseCase kParseCases[] = {
    {"DefaultTeal", "8421376", 8421376},
    {"Red", "255", 255},
    {"YellowWithBlanksAndLineEnd", "  65535\n", 65535},
    {"EmptyIsBlack", "", 0},
    {"OnlyWhiteSpaceIsBlack", " \t\r\n \n", 0},
    {"TabsAndCrLfBeforeNegative", "\t\r\n-7", -7},
    {"ExplicitPlus", "+42", 42},
    {"LeadingZeros", "007", 7},
    {"RestAfterTokenIgnored", "8421376 whatever \xff\x00 follows"sv, 8421376},
    {"SecondLineIgnored", "255\r\nabc", 255},
    {"Int32Max", "2147483647", std::numeric_limits<std::int32_t>::max()},
    {"Int32Min", "-2147483648", std::numeric_limits<std::int32_t>::min()},
    {"Letters", "abc", std::nullopt},
    {"DigitsThenLetters", "12abc", std::nullopt},
    {"JustAbove32Bits", "2147483648", std::nullopt},
    {"Beyond32Bits", "4294967296", std::nullopt},
    {"BelowInt32Min", "-2147483649", std::nullopt},
    {"ManyDigits", "123456789012345678901234567890", std::nullopt},
    {"SignOnly", "-", std::nullopt},
    {"PlusOnly", "+", std::nullopt},
    {"DoubleSign", "--5", std::nullopt},
    {"SignThenBlank", "- 5", std::nullopt},
    {"Hexadecimal", "0x808000", std::nullopt},
    {"Exponent", "1e5", std::nullopt},
    {"Fraction", "3.5", std::nullopt},
    {"NulInsideToken", "12\x00"sv, std::nullopt},
    {"BinaryJunk", "\x00\x01\xfe\xff\x7f"sv, std::nullopt},
    {"ByteOrderMark", "\xef\xbb\xbf" "255", std::nullopt},
};

// Case names become test names, so each one must be a valid identifier.
INSTANTIATE_TEST_SUITE_P(Texts, SettingsParseTest, testing::ValuesIn(kParseCases),
                         [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// What the program writes it must read back, across the whole 32-bit range.
TEST(SettingsFormat, WritesPlainDecimalThatReadsBack) {
  const std::int32_t colours[] = {std::numeric_limits<std::int32_t>::min(), -1, 0, 255, 65534,
                                  kDefaultBackgroundColour, std::numeric_limits<std::int32_t>::max()};
  for (const std::int32_t colour : colours) {
    const std::string text = FormatSettings(colour);
    SCOPED_TRACE(text);
    // The output has no white space and no plus sign, only the bare form.
    EXPECT_EQ(text.find_first_of(" \t\r\n+"), std::string::npos);
    const SettingsParse back = ParseSettings(text);
    ASSERT_TRUE(back.colour.has_value()) << back.error;
    EXPECT_EQ(*back.colour, colour);
  }
  EXPECT_EQ(FormatSettings(kDefaultBackgroundColour), "8421376");
  EXPECT_EQ(FormatSettings(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

}  // namespace
}  // namespace zemrik
