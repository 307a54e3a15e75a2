#pragma once
// What the engine needs from the outside world, kept small so the engine runs
// the same under the windows, in tests and in the self-play tool.

#include <string>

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

// A modal message with one OK button; returns when the user has closed it.
class MessagePort {
 public:
  virtual ~MessagePort() = default;
  virtual void Show(const std::string& text) = 0;
};

}  // namespace zemrik
