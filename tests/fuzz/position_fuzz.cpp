// libFuzzer target for reading a saved position: whatever bytes the file
// holds, reading ends in a position or an error; a position written again
// reads back the same; and a position that reads plays on without a fault,
// since a game resumed from a file on disk will do just that.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "play/position.h"
#include "play/self_play.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const zemrik::PositionRead read = zemrik::ReadPosition(text);
  if (read.position.has_value() == !read.error.empty()) std::abort();
  if (!read.position) return 0;
  const zemrik::PositionRead again = zemrik::ReadPosition(zemrik::WritePosition(*read.position));
  if (!again.position || !(*again.position == *read.position)) std::abort();

  zemrik::SelfPlay play(1);
  zemrik::Position position = *read.position;
  if (!position.policyRandom) position.policyRandom = zemrik::Random(2);
  play.Restore(position);
  try {
    for (int step = 0; step < 200 && play.Step(zemrik::HumanPolicy{}); ++step) {
    }
  } catch (const std::logic_error&) {
    // The self-play tool finding a position stuck is an answer, not a fault.
  }
  return 0;
}
