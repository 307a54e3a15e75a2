#pragma once
// The whole window set and the game they show. Every window is created once,
// in the order the program starts them, and lives until the program ends.
// The windows act on the game through the session and watch it; what they
// ask of each other comes here (WindowRequests), the one place that knows
// which window answers.

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "play/game_engine.h"
#include "ui/base/colours.h"
#include "ui/base/messages.h"
#include "ui/base/qt_timers.h"
#include "ui/game/game_session.h"
#include "ui/game/settings.h"
#include "ui/game/window_requests.h"

class QWidget;

namespace zemrik {

class ToolbarWindow;
class NameDialog;
class ExitDialog;
class LastTrickWindow;
class SplashWindow;
class TableWindow;
class BackDialog;
class AboutBox;
class PileWindow;
class ScoreWindow;
class NewGameDialog;
class KeyboardAccess;
class GameKeeper;
class SideDocking;
class Language;

class Desktop : public QObject, public WindowRequests {
  Q_OBJECT
 public:
  explicit Desktop(QObject* parent = nullptr);
  ~Desktop() override;

  // The kept settings: read before the first window is made (the file set
  // with setPath() before then), written when the player leaves.
  Settings& settings() override { return m_settings; }

  // Start-up, in its order: the toolbar and the three small windows, then
  // the splash, then the table window (which seeds the generator with
  // `seed`) and the rest.
  void createFirstWindows();
  void createSplash();
  void destroySplash();
  // With `requestFramesNow` false the frames are left for requestFrames():
  // the program's start asks for them once the toolbar is up, since that
  // takes a while.
  void createRemainingWindows(std::uint64_t seed, bool requestFramesNow = true);
  // Asks the window manager for the frames of the hidden windows (making
  // their platform windows).
  void requestFrames();

  GameSession& session() { return m_session; }
  GameEngine& engine() { return m_session.mutableEngine(); }
  QtTimers& timers() { return m_session.timers(); }
  QtMessages& messages() { return m_session.messages(); }

  ToolbarWindow* toolbar() const { return m_toolbar.get(); }
  NameDialog* nameDialog() const { return m_nameDialog.get(); }
  ExitDialog* exitDialog() const { return m_exitDialog.get(); }
  LastTrickWindow* lastTrickWindow() const { return m_lastTrick.get(); }
  SplashWindow* splash() const { return m_splash.get(); }
  TableWindow* tableWindow() const { return m_table.get(); }
  BackDialog* backDialog() const { return m_backDialog.get(); }
  AboutBox* aboutBox() const { return m_about.get(); }
  PileWindow* pileWindow() const { return m_pile.get(); }
  ScoreWindow* scoreWindow() const { return m_score.get(); }
  NewGameDialog* newGameDialog() const { return m_newGame.get(); }
  // Keys, focus frame, screen-reader descriptions and the hint; made last.
  KeyboardAccess* keyboardAccess() const { return m_access.get(); }

  // The side windows beside the table; made with the table.
  SideDocking* docking() const { return m_docking.get(); }
  // The help window, before it shows, where it covers no window of the
  // game, when the screen has room for that.
  void placeHelpWindow(QWidget* help);

  // Modal boxes go through here so that tests can collect them instead.
  // The game's messages show over the table window, the others over the
  // window whose event they answer.
  void showMessage(const QString& text, QWidget* over) override;
  void setMessageSink(QtMessages::Sink sink);
  // Settings-file errors, over the toolbar (or `over` while the toolbar is
  // still being made).
  void showError(const QString& text, QWidget* over = nullptr) override;
  void setErrorSink(QtMessages::Sink sink) { m_errorSink = std::move(sink); }

  // The game in progress and the statistics kept in `folder` (the data
  // folder); none unless the program (or a test) asks for it, once every
  // window exists. The keeper hears the engine and saves whenever the
  // session has settled, and once more when the desktop goes.
  void keepGameIn(const QString& folder);
  GameKeeper* keeper() const { return m_keeper.get(); }

  // "Jezik" in the toolbar's context menu, with choices that could not be
  // kept reported as errors; on a first start under `locale` (the user's
  // messages locale) the menu is pointed out in a message, once.
  void useLanguage(Language& language, const QString& locale);

  // Lets the windows close for good at program end.
  bool shuttingDown() const override { return m_shuttingDown; }
  void leave() override;

  // The windows' other requests.
  void showSideWindow(SideWindow which, bool shown) override;
  void sideWindowClosed(SideWindow which) override;
  void openNewGame() override;
  void openBackDialog() override;
  void showHelp() override;
  void showAbout() override;
  bool confirmExit() override;
  void openNameDialog(Side side) override;

 private:
  QWidget* sideWindow(SideWindow which) const;
  SideWindow sideWindowOf(const QWidget* side) const;
  // The table as "Nova Igra" shows it, for a new game or a resumed one.
  void showTableForGame();

  Settings m_settings;
  GameSession m_session;
  QtMessages::Sink m_errorSink;
  bool m_shuttingDown = false;

  std::unique_ptr<ToolbarWindow> m_toolbar;
  std::unique_ptr<NameDialog> m_nameDialog;
  std::unique_ptr<ExitDialog> m_exitDialog;
  std::unique_ptr<LastTrickWindow> m_lastTrick;
  std::unique_ptr<SplashWindow> m_splash;
  std::unique_ptr<TableWindow> m_table;
  std::unique_ptr<BackDialog> m_backDialog;
  std::unique_ptr<AboutBox> m_about;
  std::unique_ptr<PileWindow> m_pile;
  std::unique_ptr<ScoreWindow> m_score;
  std::unique_ptr<NewGameDialog> m_newGame;
  std::unique_ptr<SideDocking> m_docking;
  std::unique_ptr<KeyboardAccess> m_access;
  std::unique_ptr<GameKeeper> m_keeper;
};

}  // namespace zemrik
