#pragma once
// "Majstor" thinks on a thread of its own: the search gets a copy of what
// the machine may know, and its move comes back to the window thread as a
// queued call, so the windows keep answering meanwhile. A new question, a
// cancelled one or the end of the program stops the search where it is.

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>

#include "play/ports.h"

namespace zemrik {

class BackgroundThinker : public QObject, public ThinkerPort {
  Q_OBJECT
 public:
  using Answer = std::function<void(std::uint64_t ticket, const std::optional<Action>& move)>;

  explicit BackgroundThinker(QObject* parent = nullptr);
  // Stops the search and waits for its thread: the program's end cancels it.
  ~BackgroundThinker() override;

  // Where the move goes, on the window thread.
  void setAnswer(Answer answer) { m_answer = std::move(answer); }

  void Think(const InformationSet& view, int plays, std::uint64_t ticket) override;
  void Cancel() override;

 private:
  Answer m_answer;
  std::jthread m_worker;
};

}  // namespace zemrik
