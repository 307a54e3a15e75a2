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

// The human's move at a level: the computer's own method from the human's
// seat ("Majstor" sees only the human's side of the game).
Action HumanLevelMove(const GameEngine& engine, Level level);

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

  // The same game a step at a time: StartGame, then Step until it returns
  // false; result() then holds the winner.
  void StartGame(const NewGameOptions& options);
  // One step of the game: the next timer fires, or the next deal is made, or
  // the human moves (a refused attempt counts). False once the game is over.
  bool Step(const HumanPolicy& policy);
  const std::optional<GameOverEvent>& result() const { return m_catcher.result; }

  // The engine's position with the human player's own generator, so that a
  // game saved between two steps and restored goes on exactly as before.
  Position position() const;
  // Takes a saved position; false when it lacks the human player's generator.
  bool Restore(const Position& position);

  // One human move (a refused attempt counts) for the given policy.
  void PlayHumanTurn(const HumanPolicy& policy);

 private:
  // Every kind of move a person makes: a capture of the rules' choosing, a
  // card laid down, and now and then a selection the rules may refuse.
  Action RandomMove();

  ManualTimers m_timers;
  CollectedMessages m_messages;
  GameEngine m_engine;
  Random m_policyRandom;
  struct GameOverCatcher : GameObserver {
    std::optional<GameOverEvent> result;
    void OnGameOver(const GameOverEvent& e) override { result = e; }
  } m_catcher;

 public:
  // Another observer of every event (a trace writer, a checker).
  void AddObserver(GameObserver* observer) { m_engine.AddObserver(observer); }
  void RemoveObserver(GameObserver* observer) { m_engine.RemoveObserver(observer); }
};

}  // namespace zemrik
