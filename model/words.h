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

}  // namespace zemrik
