// libFuzzer target for reading a saved position: whatever bytes the file
// holds, reading ends in a position or an error; a position that reads holds
// each of the 52 cards in one place; written again it reads back the same;
// and it plays on without a fault, since a game resumed from a file on disk
// will do just that. Two of the seeds put a card in two places, which the
// reader must refuse.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "play/position.h"
#include "play/self_play.h"
#include "tests/core/card_places.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const zemrik::PositionRead read = zemrik::ReadPosition(text);
  if (read.position.has_value() == !read.error.empty()) std::abort();
  if (!read.position) return 0;
  if (!zemrik::CardInTwoPlaces(*read.position).empty()) std::abort();
  const zemrik::PositionRead again = zemrik::ReadPosition(zemrik::WritePosition(*read.position));
  if (!again.position || !(*again.position == *read.position)) std::abort();

  zemrik::SelfPlay play(1);
  // A few plays: "Majstor"'s budget would make each input a minute's work.
  play.engine().SetMajstorPlays(20);
  zemrik::Position position = *read.position;
  if (!position.policyRandom) position.policyRandom = zemrik::Random(2);
  play.Restore(position);
  try {
    for (int step = 0; step < 200 && play.Step(zemrik::HumanPolicy{}); ++step) {
    }
  } catch (const std::logic_error&) {
    // The self-play tool finding a position stuck is an answer, not a fault.
  }
  if (!zemrik::CardInTwoPlaces(play.position()).empty()) std::abort();
  return 0;
}
