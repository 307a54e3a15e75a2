#pragma once
// The one source of chance in the game. Seeded once; the same seed always
// gives the same sequence of draws, on every platform (the engine and the
// draw are both fixed here rather than left to the standard library's
// implementation-defined distributions).

#include <cstdint>
#include <random>

namespace zemrik {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : m_engine(seed) {}

  void Seed(std::uint64_t seed) { m_engine.seed(seed); }

  // Uniform integer in 0..n-1, without modulo bias. n must be positive.
  int Below(int n) {
    const std::uint64_t range = static_cast<std::uint64_t>(n);
    const std::uint64_t limit = std::mt19937_64::max() - (std::mt19937_64::max() % range);
    std::uint64_t draw = 0;
    do {
      draw = m_engine();
    } while (draw >= limit);
    return static_cast<int>(draw % range);
  }

 private:
  std::mt19937_64 m_engine;
};

}  // namespace zemrik
