#pragma once

#include <optional>
#include <string_view>

namespace zemrik {

// The computer's four levels. "EkspeRat" and "Genije" share the capture
// search; "Genije" lays cards down more carefully.
enum class Level { Pocetnik, Normalan, EkspeRat, Genije };

constexpr std::string_view LevelText(Level level) {
  switch (level) {
    case Level::Pocetnik: return "Pocetnik";
    case Level::Normalan: return "Normalan";
    case Level::EkspeRat: return "EkspeRat";
    case Level::Genije: return "Genije";
  }
  return "";
}

constexpr std::optional<Level> LevelFromText(std::string_view text) {
  for (Level l : {Level::Pocetnik, Level::Normalan, Level::EkspeRat, Level::Genije}) {
    if (LevelText(l) == text) return l;
  }
  return std::nullopt;
}

}  // namespace zemrik
