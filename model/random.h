#pragma once
// The one source of chance in the game. Seeded once; the same seed always
// gives the same sequence of draws, on every platform (the engine and the
// draw are both fixed here rather than left to the standard library's
// implementation-defined distributions).

#include <charconv>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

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

  // The generator's whole state as text: the 312 words of the 64-bit
  // Mersenne Twister and the index of the next one, separated by spaces, so
  // that a saved game goes on drawing the same cards.
  std::string State() const {
    std::ostringstream out;
    out << m_engine;
    return out.str();
  }

  // Takes a state written by State(); false, and the generator unchanged,
  // for anything else.
  bool SetState(std::string_view text) {
    constexpr std::size_t kWords = std::mt19937_64::state_size;
    std::size_t count = 0;
    std::uint64_t last = 0;
    std::size_t i = 0;
    while (i < text.size()) {
      if (text[i] == ' ') {
        ++i;
        continue;
      }
      const char* begin = text.data() + i;
      const char* end = text.data() + text.size();
      const auto [ptr, ec] = std::from_chars(begin, end, last);
      if (ec != std::errc() || ptr == begin || (ptr != end && *ptr != ' ')) return false;
      i += static_cast<std::size_t>(ptr - begin);
      ++count;
    }
    if (count != kWords + 1 || last > kWords) return false;
    std::istringstream in{std::string(text)};
    std::mt19937_64 engine;
    in >> engine;
    if (in.fail()) return false;
    m_engine = engine;
    return true;
  }

  friend bool operator==(const Random&, const Random&) = default;

 private:
  std::mt19937_64 m_engine;
};

}  // namespace zemrik
