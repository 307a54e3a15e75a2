#pragma once
// Timers and messages without a clock or a screen, for tests and the
// self-play tool: started timers wait on a virtual clock and are fired by
// hand, earliest first; messages are collected instead of shown.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "play/game_engine.h"
#include "play/ports.h"

namespace zemrik {

class ManualTimers : public TimerPort {
 public:
  void Start(TimerId id, int intervalMs) override {
    Entry& e = m_entries[Index(id)];
    e.running = true;
    e.due = m_now + intervalMs;
    e.interval = intervalMs;
  }
  void Stop(TimerId id) override { m_entries[Index(id)].running = false; }

  bool running(TimerId id) const { return m_entries[Index(id)].running; }
  int interval(TimerId id) const { return m_entries[Index(id)].interval; }
  bool anyRunning() const {
    for (const Entry& e : m_entries) {
      if (e.running) return true;
    }
    return false;
  }
  std::int64_t now() const { return m_now; }

  // The timer that would fire next, if any.
  std::optional<TimerId> Next() const {
    std::optional<TimerId> next;
    std::int64_t due = 0;
    for (int i = 0; i < 3; ++i) {
      const Entry& e = m_entries[static_cast<std::size_t>(i)];
      if (e.running && (!next || e.due < due)) {
        next = static_cast<TimerId>(i);
        due = e.due;
      }
    }
    return next;
  }

  // Advances the clock to the next timer and runs its handler. False when no
  // timer is running.
  bool FireNext(GameEngine& engine) {
    const std::optional<TimerId> id = Next();
    if (!id) return false;
    m_now = m_entries[Index(*id)].due;
    switch (*id) {
      case TimerId::Timer1: engine.Timer1Timer(); break;
      case TimerId::Timer2: engine.Timer2Timer(); break;
      case TimerId::Timer3: engine.Timer3Timer(); break;
    }
    return true;
  }

 private:
  struct Entry {
    bool running = false;
    std::int64_t due = 0;
    int interval = 0;
  };
  static std::size_t Index(TimerId id) { return static_cast<std::size_t>(id); }

  std::array<Entry, 3> m_entries{};
  std::int64_t m_now = 0;
};

class CollectedMessages : public MessagePort {
 public:
  void Show(const std::string& text) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

}  // namespace zemrik
