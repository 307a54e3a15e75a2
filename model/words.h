#pragma once
// The words of one line of the game's text forms (saved positions,
// statistics): runs of anything but a blank, blanks between them of any
// length.

#include <algorithm>
#include <string_view>
#include <vector>

namespace zemrik {

inline std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ') {
      ++i;
      continue;
    }
    const std::size_t end = std::min(line.find(' ', i), line.size());
    words.push_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

// The line that starts at `i`, without its line end ("\n" or "\r\n");
// `i` moves past it.
inline std::string_view TakeLine(std::string_view text, std::size_t& i) {
  std::size_t end = text.find('\n', i);
  if (end == std::string_view::npos) end = text.size();
  std::string_view line = text.substr(i, end - i);
  i = end + 1;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// Whether the line holds a character no text form of the game writes.
inline bool HasControlCharacter(std::string_view line) {
  return std::any_of(line.begin(), line.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

}  // namespace zemrik
