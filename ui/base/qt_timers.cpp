/*
 * Wraps three single-shot QTimers for the table window, each indexed by its TimerId, and reports
 * each expiry through fired with that id.
 */
#include "ui/base/qt_timers.h"

namespace zemrik {

QtTimers::QtTimers(QObject* parent) : QObject(parent) {
  for (std::size_t i = 0; i < m_timers.size(); ++i) {
    QTimer& t = m_timers[i];
    t.setSingleShot(true);
    const auto id = static_cast<TimerId>(i);
    connect(&t, &QTimer::timeout, this, [this, id] { emit fired(id); });
  }
}

// QTimer::start on a running timer restarts it, so calling Start again pushes the expiry back by
// the full interval.
void QtTimers::Start(TimerId id, int intervalMs) {
  m_timers[static_cast<std::size_t>(id)].start(intervalMs);
}

void QtTimers::Stop(TimerId id) { m_timers[static_cast<std::size_t>(id)].stop(); }

bool QtTimers::isRunning(TimerId id) const { return m_timers[static_cast<std::size_t>(id)].isActive(); }

int QtTimers::interval(TimerId id) const { return m_timers[static_cast<std::size_t>(id)].interval(); }

}  // namespace zemrik
