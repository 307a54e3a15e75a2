#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zemrik {

// The computer's levels. "EkspeRat" and "Genije" share the capture search;
// "Genije" lays cards down more carefully. "Majstor" plans each move from
// what it has seen, by trying every move it has over many ways the unseen
// cards may lie.
enum class Level { Pocetnik, Normalan, EkspeRat, Genije, Majstor };

inline constexpr std::array<Level, 5> kLevels{Level::Pocetnik, Level::Normalan, Level::EkspeRat,
                                              Level::Genije, Level::Majstor};

constexpr std::string_view LevelText(Level level) {
  switch (level) {
    case Level::Pocetnik: return "Pocetnik";
    case Level::Normalan: return "Normalan";
    case Level::EkspeRat: return "EkspeRat";
    case Level::Genije: return "Genije";
    case Level::Majstor: return "Majstor";
  }
  return "";
}

constexpr std::optional<Level> LevelFromText(std::string_view text) {
  for (Level l : kLevels) {
    if (LevelText(l) == text) return l;
  }
  return std::nullopt;
}

}  // namespace zemrik
