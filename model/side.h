#pragma once

#include <optional>
#include <string_view>

namespace zemrik {

// The two players. On screen and in traces they are "covek" (the person) and
// "machina" (the computer).
enum class Side { Covek, Machina };

constexpr Side Other(Side s) { return s == Side::Covek ? Side::Machina : Side::Covek; }

constexpr std::string_view SideText(Side s) { return s == Side::Covek ? "covek" : "machina"; }

constexpr std::optional<Side> SideFromText(std::string_view text) {
  if (text == "covek") return Side::Covek;
  if (text == "machina") return Side::Machina;
  return std::nullopt;
}

// Result of the card count of a pass; "pata" is the 26:26 tie.
enum class Majority { Covek, Machina, Pata };

constexpr std::string_view MajorityText(Majority m) {
  switch (m) {
    case Majority::Covek: return "covek";
    case Majority::Machina: return "machina";
    case Majority::Pata: return "pata";
  }
  return "";
}

}  // namespace zemrik
