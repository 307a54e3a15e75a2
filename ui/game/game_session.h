#pragma once
// The one game the windows show, and the one way they act on it. Each call
// that reaches the engine (a click, a key, a timer firing, a new game, a
// resumed one) ends with changed(), and every window that shows the game
// shows it again from there: no window repaints another.

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/side.h"
#include "play/game_engine.h"
#include "ui/base/messages.h"
#include "ui/base/qt_timers.h"
#include "ui/game/background_thinker.h"

namespace zemrik {

class GameSession : public QObject {
  Q_OBJECT
 public:
  explicit GameSession(QObject* parent = nullptr);
  ~GameSession() override;

  // Makes the engine, whose creation seeds the one generator of the run.
  // Until then there is no game to show and nothing is said.
  void start(std::uint64_t seed);
  bool started() const { return m_engine != nullptr; }

  const GameEngine& engine() const { return *m_engine; }
  // For what hears the engine's events or sets a position up (the keeper,
  // the keyboard's describer, tests); the windows act through the calls
  // below.
  GameEngine& mutableEngine() { return *m_engine; }
  QtTimers& timers() { return m_timers; }
  BackgroundThinker& thinker() { return m_thinker; }
  QtMessages& messages() { return m_messages; }

  // The table window's events.
  void toggleSelection(int k);
  void playHumanCard(int k);
  void deal();
  void openCards();
  void startUpTimer();
  void activateTable();
  // The dialogs' answers.
  void setPlayerName(Side side, const std::string& name);
  void applyCardBack(std::optional<int> back);
  // A level chosen in the dialog counts at once, but the table shows
  // nothing of it: it says nothing.
  void setGeniusSelected(bool genius);
  // Any other call, or several that count as one event (a new game and the
  // table's activation that follows it).
  void act(const std::function<void(GameEngine&)>& call);

  // A saved game taken up again: the engine takes its position and the
  // windows that offer the next game's options offer this one's.
  void restore(const Position& position);

  // The engine was changed some other way (a restored game, a side window
  // shown, a test setting a table up): everything shows it again.
  void notifyChanged();

 signals:
  // The game may have changed: show it again. Also said just before a
  // message of the game shows, so that it stands over the table as it is.
  void changed();
  // After changed(), unless a message is about to show: a message may stop
  // a move half made, and what keeps the game waits for the move's end.
  void settled();
  // A saved game was restored, with the level, design and pace it was
  // started with (the engine's own); changed() follows.
  void restored();

 private:
  void onTimerFired(TimerId id);

  QtTimers m_timers;
  QtMessages m_messages;
  // "Majstor"'s moves, worked out off the window thread; a new game or a
  // restored one cancels the search through the engine, the session's end
  // by the thinker's own.
  BackgroundThinker m_thinker;
  std::unique_ptr<GameEngine> m_engine;
  bool m_inMessage = false;
};

}  // namespace zemrik
