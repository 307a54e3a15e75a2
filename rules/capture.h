#pragma once
// The capture rule. A played card of value v (2..14) may take the selected
// table cards when they split into groups that each add up to v, an ace
// counting 1 or 11 on its own choice. Up to four cards the rule alone
// decides; of the five-card selections a fixed list is refused although it
// splits; six or more cards are refused, but for two selections taken by an 8.
//
// The thirteen accepted sets are built once from that rule and the two
// exception tables; a test is then one probe of a small hash table.

#include <cstdint>
#include <span>
#include <vector>

#include "model/table_model.h"

namespace zemrik {

inline constexpr int kMinCaptureValue = 2;
inline constexpr int kMaxCaptureValue = 14;

// True when a card of capture value v may take the cards named by `code`.
// Code 0, and any v outside 2..14, are refused.
bool IsCaptureAccepted(int v, std::int32_t code);

// Bit v set for every played value v that may take the cards named by `code`:
// one probe answers for a whole hand.
std::uint16_t AcceptingValues(std::int32_t code);

// The game's capture test: reads SelectionCode, sets CaptureAllowed.
void ValidateCapture(TableModel& model, int v);

// Every accepted code for a played value, ascending. Only selections that
// can occur in a game are listed: at most four cards of a value and at most
// three of the played value (the fourth is the played card).
const std::vector<std::int32_t>& AcceptedCodes(int v);

// The plain partition rule, exposed for tests and tools: can `values` be
// split into groups that each sum to v, an ace (11) counting 1 or 11?
bool SplitsIntoGroups(std::span<const int> values, int v);

// The two exception tables as given by the game's design.
std::span<const std::int32_t> RefusedFiveCardCodes(int v);
std::span<const std::int32_t> AcceptedSixCardCodes(int v);

}  // namespace zemrik
