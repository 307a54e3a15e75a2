#include "ui/game/background_thinker.h"

#include <QMetaObject>

namespace zemrik {

BackgroundThinker::BackgroundThinker(QObject* parent) : QObject(parent) {}

BackgroundThinker::~BackgroundThinker() { Cancel(); }

void BackgroundThinker::Think(const InformationSet& view, int plays, std::uint64_t ticket) {
  // A search still stopping is waited for (within a play or so) before the
  // next begins: at most one runs at a time.
  m_worker = std::jthread([this, view, plays, ticket](std::stop_token stop) {
    const std::optional<Action> move = MajstorMove(view, plays, stop);
    if (stop.stop_requested()) return;
    // Delivered by the event loop, on this object's thread; dropped with the
    // object if the program ends first.
    QMetaObject::invokeMethod(
        this, [this, ticket, move] {
          if (m_answer) m_answer(ticket, move);
        },
        Qt::QueuedConnection);
  });
}

void BackgroundThinker::Cancel() { m_worker.request_stop(); }

}  // namespace zemrik
