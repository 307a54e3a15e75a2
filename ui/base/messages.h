#pragma once
// Message boxes captioned with the application's title, centred over the
// window whose event they answer, and the game's messages through them (or,
// in tests, to a sink of their own).

#include <QString>
#include <functional>
#include <string>

#include "play/ports.h"

class QWidget;

namespace zemrik {

// A modal box with one OK button, captioned with the application's title,
// centred over `over`, the window whose event it answers.
void ShowMessageBox(QWidget* over, const QString& text);
// The platform's standard error box, and a warning, placed the same way.
void ShowErrorBox(QWidget* over, const QString& text);
void ShowWarningBox(QWidget* over, const QString& text);
// A question with "DA" and "NE" over `over`, captioned with the game's
// title; Esc answers "NE". True for "DA".
bool AskYesNo(QWidget* over, const QString& text, bool yesIsDefault);

// Messages of the game as modal boxes, or, in tests, to a sink of their own.
class QtMessages : public MessagePort {
 public:
  using Sink = std::function<void(const QString&)>;
  // The engine's messages, over the window set by setParent.
  void Show(const std::string& text) override;
  // A message over `over`, for the windows' own events.
  void show(const QString& text, QWidget* over);
  void setSink(Sink sink) { m_sink = std::move(sink); }
  void setBeforeShow(std::function<void()> f) { m_beforeShow = std::move(f); }
  void setParent(QWidget* parent) { m_parent = parent; }

 private:
  Sink m_sink;
  std::function<void()> m_beforeShow;
  QWidget* m_parent = nullptr;
};

}  // namespace zemrik
