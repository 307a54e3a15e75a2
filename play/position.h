#pragma once
// A whole game position, as a value and as text: everything the engine holds
// (the table and its markers, both hands, the deck, the captured pile and the
// last trick, the score sheet with its names, every register, the level, the
// pace, the face design, the card back, whose turn it is, the engine timer a
// machine move waits on, and the random generator's state), so that a game
// saved at any moment and read back goes on exactly as it would have.
//
// The text form, version 1. The first line is "zemrik-position 1"; every
// other line is "<key> <value>", one key a line, in any order; blank lines
// and lines starting with "#" are skipped. A key may appear once. Numbers are
// decimal, flags 0 or 1, "-" is "none" (a blank score cell, no turn yet).
//
//   level L              Pocetnik, Normalan, EkspeRat, Genije or Majstor
//   masks N              the level's masks mark up to N table slots: 2, 3, 5; 0 none yet
//   pace MS              how long an announced capture shows, 500..2000
//   design D             Spil1 or Spil2, the faces of jacks, queens and kings
//   back N               the card back, 1..16; 0 before the start-up timer
//   genius F             the new-game dialog shows "Genije"
//   game-over F
//   timer T              none, Timer1 (an announced capture waits), Timer2 (a
//                        discard waits) or Timer3 (the machine's turn starts;
//                        also while "Majstor" works its move out, which it
//                        then works out again, to the same move)
//   turn S               covek, machina or -
//   last-capturer S      covek, machina or -
//   majority M           covek, machina, pata or -
//   pass N  deal N  deal-allowed F
//   caption TEXT         the table window's title (the rest of the line)
//   deck-visible F  label1-visible F
//   selection-code N  selection-text DIGITS  capture-allowed F  table-empty F
//   park LEFT TOP        where an empty hand slot stands
//   free-table-slot N  next-pile-slot N  empty-hand-slots N
//   played-slot N  machine-played-slot N
//   discard-candidate VALUE F   the last card a "Genije" discard tested, and
//                        whether it was exposed
//   close-attempts N  clear-piles-pending F  clear-scores-pending F
//   card-back-ready F
//   deck ID x52          the card at deck positions 1..52: all 52 cards, or
//                        52 zeros before the first deal
//   covek1..covek6, machina1..machina6  POS LEFT TOP FACEUP
//                        a hand slot: its deck position (0 none), where it
//                        stands (at its home, or parked), its face shown
//   talon1..talon52  POS MARKED   a table slot holding a card or a marker;
//                        slots not listed are empty (9 and up: overflow)
//   pile ID x49  pile-overflow ID...   the human's captured cards
//   last-trick ID x6     the machine's last capture as shown
//   name-covek TEXT  name-machina TEXT    up to eight characters
//   rows-covek CELL...  rows-machina CELL...   the points of each pass so far
//   sweeps-covek CELL  sweeps-machina CELL  total-covek CELL  total-machina CELL
//   marks-covek N  marks-machina N          tally marks shown, 0..25
//   random WORDS         the generator: 312 words and an index, 0..312
//   policy-random WORDS  optional: the self-play tool's own human player
//
// Reading checks every value and the position as a whole (no card in two
// places, slots and counters in range), so a damaged or hand-edited file
// gives an error message and never a game in a state it cannot be in.

#include <optional>
#include <string>
#include <string_view>

#include "model/level.h"
#include "model/random.h"
#include "model/table_model.h"
#include "play/ports.h"
#include "scoring/score_sheet.h"

namespace zemrik {

inline constexpr int kPositionVersion = 1;

struct Position {
  TableModel model;
  ScoreSheet sheet;
  Random random;
  Level level = Level::EkspeRat;
  int paceMs = kDefaultPaceMs;
  int cardBack = 0;
  bool geniusSelected = false;
  bool gameOver = false;
  std::optional<TimerId> armed;  // the timer a pending machine move waits on
  std::optional<Random> policyRandom;

  friend bool operator==(const Position&, const Position&) = default;
};

std::string WritePosition(const Position& position);

struct PositionRead {
  std::optional<Position> position;
  std::string error;  // set when there is no position: what is wrong, and on which line
};

PositionRead ReadPosition(std::string_view text);

}  // namespace zemrik
