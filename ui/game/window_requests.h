#pragma once
// What a window asks of the rest of the game without knowing the window
// that answers: another window shown, a dialog opened, a message, the
// settings they all share. The desktop answers every request and is the one
// place that knows which window does what.

#include <QString>
#include <cstdint>

#include "model/side.h"
#include "ui/game/settings.h"

class QWidget;

namespace zemrik {

// The three small windows docked beside the table, each with its toggle
// on the toolbar.
enum class SideWindow { Pile, Score, LastTrick };

class WindowRequests {
 public:
  virtual ~WindowRequests() = default;

  // The kept settings, the background colour of every window among them.
  virtual Settings& settings() = 0;
  // The windows close for good only at program end.
  virtual bool shuttingDown() const = 0;
  // The player confirmed leaving: the settings are written (a problem
  // reported) and the windows may close for good.
  virtual void leave() = 0;

  // A modal message over `over`; settings-file errors over the toolbar (or
  // `over` while the toolbar is still being made).
  virtual void showMessage(const QString& text, QWidget* over) = 0;
  virtual void showError(const QString& text, QWidget* over = nullptr) = 0;

  // The toolbar's toggles: a side window shown (in its docked place) or
  // hidden.
  virtual void showSideWindow(SideWindow which, bool shown) = 0;
  // A side window closed by its own close box: its toggle goes up.
  virtual void sideWindowClosed(SideWindow which) = 0;

  // The toolbar's buttons and the score sheet's names.
  virtual void openNewGame() = 0;
  virtual void openBackDialog() = 0;
  virtual void showHelp() = 0;
  virtual void showAbout() = 0;
  // True when the player confirms leaving the game.
  virtual bool confirmExit() = 0;
  virtual void openNameDialog(Side side) = 0;
};

}  // namespace zemrik
