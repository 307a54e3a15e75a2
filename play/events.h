#pragma once
// What happened in a game, reported as it happens: the self-play tool writes
// these as its trace, tests check invariants on them.

#include <array>
#include <vector>

#include "model/cards.h"
#include "model/level.h"
#include "model/side.h"

namespace zemrik {

struct NewGameOptions {
  Side first = Side::Covek;
  Level level = Level::EkspeRat;
  FaceDesign design = FaceDesign::Spil1;
  int paceMs = 1000;
};

using Totals = std::array<int, 2>;  // human, machine; a blank total is 0

struct DealEvent {
  int pass = 0;
  int deal = 0;
  Side lead = Side::Covek;
  // CardId at deck positions 1..52 after the shuffle; empty but at deal 1.
  std::vector<CardId> deck;
};

enum class MoveResult { Capture, Refused, LayDown };

struct MoveEvent {
  Side side = Side::Covek;
  int hand = 0;  // hand slot 1..6
  CardId card = 0;
  std::vector<int> select;  // table slots taken, ascending
  std::vector<CardId> taken;  // the cards of a capture's table slots, same order
  MoveResult result = MoveResult::LayDown;
  int points = 0;  // card points of a capture, sweep not included
  bool sweep = false;
  int to = 0;  // table slot of a laid card
  Totals totals{};
};

// Both hands are empty and the pass goes on: "Podeli" deals again.
struct DealEndEvent {
  int pass = 0;
  int deal = 0;  // the deal just played out, 1..3
};

// The machine shows the capture it is about to make: the playing card face
// up, the table cards highlighted.
struct CaptureAnnouncement {
  int hand = 0;  // machine hand slot 1..6
  CardId card = 0;
  std::vector<int> select;  // table slots it will take, ascending
  std::vector<CardId> taken;
};

struct PassEndEvent {
  int pass = 0;
  int humanCards = 0;
  Majority majority = Majority::Pata;
  Side restTo = Side::Machina;
  int restPoints = 0;
  Totals totals{};
};

struct GameOverEvent {
  Side winner = Side::Machina;
  Totals totals{};
};

class GameObserver {
 public:
  virtual ~GameObserver() = default;
  virtual void OnNewGame(const NewGameOptions&) {}
  virtual void OnDeal(const DealEvent&) {}
  virtual void OnDealEnd(const DealEndEvent&) {}
  virtual void OnCaptureAnnounced(const CaptureAnnouncement&) {}
  virtual void OnMove(const MoveEvent&) {}
  virtual void OnPassEnd(const PassEndEvent&) {}
  virtual void OnGameOver(const GameOverEvent&) {}
};

}  // namespace zemrik
