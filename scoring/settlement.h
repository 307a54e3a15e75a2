#pragma once
// What a capture and the end of a pass are worth, as pure functions over the
// score sheet and plain numbers. Both sides score a capture here, so a sweep
// and its tally mark are counted in one place only.

#include <optional>
#include <span>

#include "model/cards.h"
#include "model/side.h"
#include "scoring/score_sheet.h"

namespace zemrik {

inline constexpr int kMajorityBonus = 3;
inline constexpr int kHalfDeck = kDeckSize / 2;
inline constexpr int kWinningTotal = 100;  // a total above this wins

// Points of a set of cards (a capture, the table rest).
int CardPoints(std::span<const CardId> cards);

// A capture of `points` card points by `side` in pass `pass`; a capture that
// clears the table is a sweep, worth one point and a tally mark.
void ScoreCapture(ScoreSheet& sheet, Side side, int pass, int points, bool sweep);

// The card count of a pass, from the human's cards: more than half wins the
// majority, exactly half is "pata".
Majority MajorityOf(int humanCards);

// The bonus for the majority and the table rest for the last capturer, both
// written to the pass row and added to the total as they stand.
void ScoreMajority(ScoreSheet& sheet, Majority majority, int pass);
void ScoreRest(ScoreSheet& sheet, Side restTo, int pass, int points);

// The winner once a pass is settled: none while both totals are at most 100;
// equal totals name the machine.
std::optional<Side> Winner(int humanTotal, int machineTotal);

}  // namespace zemrik
