#pragma once
// What the engine needs from the outside world, kept small so the engine runs
// the same under the windows, in tests and in the self-play tool.

#include <cstdint>
#include <optional>
#include <string>

#include "machine/majstor.h"
#include "rules/game_state.h"

namespace zemrik {

// The table window's three one-shot timers: Timer1 carries out an announced
// machine capture after the chosen pace, Timer2 lays a machine card after
// 700 ms, Timer3 starts the machine's turn 100 ms after a human move.
enum class TimerId { Timer1, Timer2, Timer3 };

inline constexpr int kTimer2IntervalMs = 700;
inline constexpr int kTimer3IntervalMs = 100;
inline constexpr int kMerac1IntervalMs = 1000;
inline constexpr int kDefaultPaceMs = 1000;
inline constexpr int kMinPaceMs = 500;
inline constexpr int kMaxPaceMs = 2000;

class TimerPort {
 public:
  virtual ~TimerPort() = default;
  // Starting a running timer restarts it; each start gives one event.
  virtual void Start(TimerId id, int intervalMs) = 0;
  virtual void Stop(TimerId id) = 0;
};

// Works out the move of the level that thinks ("Majstor") away from its
// caller, so that the windows keep answering meanwhile. Without one the
// engine works it out itself, at once, as the self-play tool wants.
class ThinkerPort {
 public:
  virtual ~ThinkerPort() = default;
  // Starts on the move for `view` within `plays` plays of the search; the
  // move, or nothing if there is none, goes later to
  // GameEngine::MachineMoveKnown with the same ticket.
  virtual void Think(const InformationSet& view, int plays, std::uint64_t ticket) = 0;
  // The move asked for last is no longer wanted: a new game, a restored one
  // or the end of the program. Its answer need not come.
  virtual void Cancel() = 0;
};

// A modal message with one OK button; returns when the user has closed it.
class MessagePort {
 public:
  virtual ~MessagePort() = default;
  virtual void Show(const std::string& text) = 0;
};

}  // namespace zemrik
