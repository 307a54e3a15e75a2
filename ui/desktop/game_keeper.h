#pragma once
// Keeps the game in progress and the player's record in the game's data
// folder: the position after every event that reached the engine and at
// exit, brought back at the next start when the player wants it, and the
// statistics of each level updated as each game ends.
//
// The saved game is a position in its own text form with the windows' state
// as "#!" comment lines the position reader skips: which side windows were
// shown. It stands for what the player last saw at any moment from the first
// deal to the winner, between passes too, so that a kill at any of them
// brings back that table and nothing of it twice.
//
// A game counts as abandoned when the player answers NE to going on with a
// saved one, or starts a new game over one that was dealt and not finished.
// Leaving the program with a game in progress abandons nothing: it is saved.
//
// Whatever ends a game (its winner, a new game over it, NE) removes the saved
// game first and writes the record after: a kill between the two loses that
// one record, and never counts the game twice.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "play/events.h"
#include "play/position.h"
#include "scoring/statistics.h"
#include "ui/docking/side_docking.h"
#include "ui/windows/statistics_window.h"

namespace zemrik {

class GameSession;

// What the keeper needs of the windows, none of them by its class.
struct KeptWindows {
  QWidget* questionOver = nullptr;          // the question about the saved game shows over it
  std::vector<QWidget*> statisticsOpeners;  // their context menus open "Statistika"
  std::function<void()> showTable;          // the table as "Nova Igra" shows it
};

// Bounds for reading: a position is a few kilobytes, a record less.
inline constexpr long long kMaxSavedGameBytes = 256 * 1024;
inline constexpr long long kMaxStatisticsBytes = 64 * 1024;

class GameKeeper : public QObject, public GameObserver, public StatisticsStore {
  Q_OBJECT
 public:
  // `folder` is where both files live; made when first written. Reads the
  // statistics at once (an error is reported through `showError`). The
  // session has the game, the docking the side windows the player wants.
  GameKeeper(GameSession& session, SideDocking& docking, KeptWindows windows,
             std::function<void(const QString&)> showError, QString folder);
  ~GameKeeper() override;

  // The game's data folder: "zemrik" in the user's data folder.
  static QString DefaultFolder();

  QString savePath() const;
  QString statisticsPath() const;

  // The question "go on with the saved game?"; true is DA. A message box
  // unless a test sets its own.
  using Question = std::function<bool(const QString&)>;
  void setQuestion(Question question) { m_question = std::move(question); }

  // Whether a resumed game opens its side windows again as they were; not
  // where the game cannot place them beside the table (see
  // PlatformPlacesWindows), so that none covers the table when it shows:
  // the player opens them from the toolbar. Before offerResume().
  void setReopenSideWindows(bool reopen) { m_reopenSideWindows = reopen; }

  // Once the toolbar is on screen: offers a saved unfinished game. Until
  // this has run nothing is written, so a start that fails before it never
  // overwrites the saved game.
  void offerResume();

  // Whenever the game session has settled, and when a side window is shown
  // or hidden: writes the game in progress when it changed.
  void save();
  // At exit: the same, whatever was written before.
  void saveAtExit();

  // "Statistika", made with the keeper and opened from the toolbar's and
  // the score sheet's context menus and by its key.
  StatisticsWindow* statisticsWindow() const { return m_window.get(); }

  const Statistics& statistics() const override { return m_statistics; }
  // False while the statistics file could not be read: then it is left as it
  // is and nothing is recorded into it in this run.
  bool statisticsKept() const { return m_statisticsKept; }
  // Empties the record of every level and writes it; false (and a message)
  // when it could not be written, the old record then stays.
  bool resetStatistics() override;

  // GameObserver
  void OnNewGame(const NewGameOptions& options) override;
  void OnDeal(const DealEvent& deal) override;
  void OnGameOver(const GameOverEvent& over) override;

  // The saved game's text: the position and the windows' lines.
  std::string SavedGameText() const;

  // Called between the two writes that end a game: the saved game is gone,
  // the record not yet written. For tests only.
  void setBetweenWritesForTesting(std::function<void()> observer) { m_betweenWrites = std::move(observer); }

 signals:
  void statisticsChanged();
  // The saved game is on the table again, its windows shown.
  void resumed();

 private:
  void loadStatistics();
  void record(Level level, const GameRecord& game);
  bool writeStatistics(const Statistics& statistics);
  void resume(const Position& position, const std::string& text);
  // The saved game removed, then `game` recorded: see the top of this file.
  void endGame(Level level, const GameRecord& game);
  // False (and a message) when a saved game stays on the disk.
  bool forgetSavedGame();
  void report(const QString& text);
  void write(const std::string& text);

  GameSession& m_session;
  SideDocking& m_docking;
  KeptWindows m_windows;
  std::function<void(const QString&)> m_showError;
  QString m_folder;
  Question m_question;
  Statistics m_statistics;
  bool m_statisticsKept = true;
  bool m_settled = false;        // offerResume has run
  bool m_reopenSideWindows = true;
  bool m_inProgress = false;     // a game was dealt and has not ended
  bool m_restoring = false;      // a saved game is being brought back: one save after
  Level m_level = Level::EkspeRat;
  std::string m_lastWritten;
  bool m_saveFailureShown = false;
  std::function<void()> m_betweenWrites;
  std::unique_ptr<StatisticsWindow> m_window;
};

// The windows' lines of a saved game: which side windows are shown.
WantedSideWindows ReadSavedWindows(std::string_view text);

}  // namespace zemrik
