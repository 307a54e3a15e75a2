#pragma once
// Writes a game's events as JSON Lines, one object per line, in the order
// they happen. The format is fixed; same events, same bytes.

#include <ostream>
#include <string>

#include "play/events.h"

namespace zemrik {

class TraceWriter : public GameObserver {
 public:
  explicit TraceWriter(std::ostream& out) : m_out(out) {}

  // Set before each new game: the game's number and the human's policy.
  void SetGame(int number, std::string humanPolicy) {
    m_game = number;
    m_human = std::move(humanPolicy);
  }

  void OnNewGame(const NewGameOptions& options) override;
  void OnDeal(const DealEvent& e) override;
  void OnMove(const MoveEvent& e) override;
  void OnPassEnd(const PassEndEvent& e) override;
  void OnGameOver(const GameOverEvent& e) override;

 private:
  std::ostream& m_out;
  int m_game = 0;
  std::string m_human = "random";
};

}  // namespace zemrik
