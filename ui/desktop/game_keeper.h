#pragma once
// Keeps the game in progress and the player's record in the game's data
// folder: the position after every event that reached the engine and at
// exit, brought back at the next start when the player wants it, and the
// statistics of each level updated as each game ends.
//
// The saved game is a position in its own text form with the windows' state
// as "#!" comment lines the position reader skips: which side windows were
// shown.
//
// A game counts as abandoned when the player answers NE to going on with a
// saved one, or starts a new game over one that was dealt and not finished.
// Leaving the program with a game in progress abandons nothing: it is saved.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "play/events.h"
#include "play/position.h"
#include "scoring/statistics.h"
#include "ui/windows/statistics_window.h"

namespace zemrik {

class GameSession;
class LastTrickWindow;
class NewGameDialog;
class ScoreWindow;
class TableWindow;
class ToolbarWindow;

// The windows whose state the saved game holds or brings back.
struct KeptWindows {
  ToolbarWindow* toolbar = nullptr;
  TableWindow* table = nullptr;
  ScoreWindow* score = nullptr;
  LastTrickWindow* lastTrick = nullptr;
  NewGameDialog* newGame = nullptr;
};

// Bounds for reading: a position is a few kilobytes, a record less.
inline constexpr long long kMaxSavedGameBytes = 256 * 1024;
inline constexpr long long kMaxStatisticsBytes = 64 * 1024;

class GameKeeper : public QObject, public GameObserver, public StatisticsStore {
  Q_OBJECT
 public:
  // `folder` is where both files live; made when first written. Reads the
  // statistics at once (an error is reported through `showError`).
  GameKeeper(GameSession& session, const KeptWindows& windows, std::function<void(const QString&)> showError,
             QString folder);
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

 signals:
  void statisticsChanged();

 private:
  void loadStatistics();
  void record(Level level, const GameRecord& game);
  bool writeStatistics(const Statistics& statistics);
  void resume(const Position& position, const std::string& text);
  void showChoicesIn(NewGameDialog* dialog, const Position& position);
  void report(const QString& text);
  void write(const std::string& text);

  GameSession& m_session;
  KeptWindows m_windows;
  std::function<void(const QString&)> m_showError;
  QString m_folder;
  Question m_question;
  Statistics m_statistics;
  bool m_statisticsKept = true;
  bool m_settled = false;        // offerResume has run
  bool m_reopenSideWindows = true;
  bool m_inProgress = false;     // a game was dealt and has not ended
  Level m_level = Level::EkspeRat;
  std::string m_lastWritten;
  bool m_saveFailureShown = false;
  std::unique_ptr<StatisticsWindow> m_window;
};

// The windows' lines of a saved game: which side windows are shown.
struct SavedWindows {
  bool pile = false;
  bool score = false;
  bool lastTrick = false;
};
SavedWindows ReadSavedWindows(std::string_view text);

}  // namespace zemrik
