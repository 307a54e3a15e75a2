#pragma once
// Plays whole games on the real engine with no window: timers fire by hand
// in order, messages are collected, and a policy plays the human's side.

#include <cstdint>
#include <optional>
#include <string>

#include "model/level.h"
#include "play/game_engine.h"
#include "play/manual_timers.h"

namespace zemrik {

// Who plays the human side: a random player that makes every kind of move a
// person makes, or the computer's own method at a level, seen from the
// human's seat.
struct HumanPolicy {
  std::optional<Level> level;  // empty = random

  static std::optional<HumanPolicy> FromText(const std::string& text);
  std::string text() const;
};

class SelfPlay {
 public:
  explicit SelfPlay(std::uint64_t seed);

  GameEngine& engine() { return m_engine; }
  ManualTimers& timers() { return m_timers; }
  // What the engine showed during the game being played or, between games,
  // the last one. Each game starts with none, so a run of any length holds
  // one game's messages at most.
  CollectedMessages& messages() { return m_messages; }

  // Plays one game from a confirmed new game to its winner. Registers that
  // outlive a game (the last capturer, the close attempts) carry over to the
  // next one, as in the game itself.
  GameOverEvent PlayGame(const NewGameOptions& options, const HumanPolicy& policy);

  // One human move (a refused attempt counts) for the given policy.
  void PlayHumanTurn(const HumanPolicy& policy);

 private:
  void PlayRandom();
  void PlayLevel(Level level);
  void Select(Mask mask);

  ManualTimers m_timers;
  CollectedMessages m_messages;
  GameEngine m_engine;
  Random m_policyRandom;
  struct GameOverCatcher : GameObserver {
    std::optional<GameOverEvent> result;
    GameObserver* forward = nullptr;
    void OnNewGame(const NewGameOptions& o) override { if (forward) forward->OnNewGame(o); }
    void OnDeal(const DealEvent& e) override { if (forward) forward->OnDeal(e); }
    void OnDealEnd(const DealEndEvent& e) override { if (forward) forward->OnDealEnd(e); }
    void OnMove(const MoveEvent& e) override { if (forward) forward->OnMove(e); }
    void OnPassEnd(const PassEndEvent& e) override { if (forward) forward->OnPassEnd(e); }
    void OnGameOver(const GameOverEvent& e) override {
      result = e;
      if (forward) forward->OnGameOver(e);
    }
  } m_catcher;

 public:
  // Observer that also sees every event (a trace writer, a checker).
  void SetObserver(GameObserver* observer) { m_catcher.forward = observer; }
};

}  // namespace zemrik
