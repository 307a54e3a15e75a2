#pragma once
// A self-play match as a test parameter: the machine's level, the human's
// player by name, and how many games. Printed by its levels, so the test's
// name in CTest stays the same from build to build (unprinted, gtest shows
// the struct's bytes, a pointer among them).

#include <ostream>

#include "model/level.h"

namespace zemrik {

struct LevelMatch {
  Level level;
  const char* human;
  int games;
};

inline void PrintTo(const LevelMatch& c, std::ostream* os) {
  *os << LevelText(c.level) << " against " << c.human << ", " << c.games << " games";
}

}  // namespace zemrik
