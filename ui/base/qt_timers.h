#pragma once
// The table window's three timers as single-shot Qt timers.

#include <QObject>
#include <QTimer>
#include <array>

#include "play/ports.h"

namespace zemrik {

class QtTimers : public QObject, public TimerPort {
  Q_OBJECT
 public:
  explicit QtTimers(QObject* parent = nullptr);
  void Start(TimerId id, int intervalMs) override;
  void Stop(TimerId id) override;
  bool isRunning(TimerId id) const;
  int interval(TimerId id) const;

 signals:
  void fired(TimerId id);

 private:
  std::array<QTimer, 3> m_timers;
};

}  // namespace zemrik
