#include "ui/desktop/game_keeper.h"

#include <QDir>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QTimer>
#include <sstream>

#include "ui/base/messages.h"
#include "ui/files/data_files.h"
#include "ui/game/game_session.h"
#include "ui/windows/statistics_window.h"

namespace zemrik {

namespace {

constexpr char kSaveFile[] = "partija.txt";
constexpr char kStatisticsFile[] = "statistika.txt";
constexpr char kWindowsLine[] = "#! windows";

// Why a file that was read could not be used, in the player's language: a newer version of
// the game wrote it, or it is damaged; the reader's own words follow for
// whoever looks closer.
QString WhyUnusable(const std::string& bytes, std::string_view magic, int version, const std::string& detail) {
  const std::string head = std::string(magic) + " ";
  if (bytes.rfind(head, 0) == 0) {
    int found = 0;
    const auto end = bytes.find_first_of("\r\n", head.size());
    const std::string number = bytes.substr(head.size(), end == std::string::npos ? std::string::npos : end - head.size());
    try {
      found = std::stoi(number);
    } catch (...) {
      found = 0;
    }
    if (found > version) {
      return GameKeeper::tr("zapisala ju je novija verzija igre (verzija %1, ova igra zna za %2)")
          .arg(found)
          .arg(version);
    }
  }
  return GameKeeper::tr("datoteka je ostecena (%1)").arg(QString::fromStdString(detail));
}

// A game from its first deal until it has a winner, between two passes too
// (no deal yet, a pass behind it): what a start offers to go on with.
bool UnderWay(const Position& position) {
  return !position.gameOver && (position.model.DealNumber > 0 || position.model.PassNumber > 1);
}

}  // namespace

WantedSideWindows ReadSavedWindows(std::string_view text) {
  WantedSideWindows windows;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind(kWindowsLine, 0) != 0) continue;
    std::istringstream words(line.substr(sizeof kWindowsLine - 1));
    std::string key;
    int value = 0;
    while (words >> key >> value) {
      if (key == "pile") windows.pile = value == 1;
      if (key == "score") windows.score = value == 1;
      if (key == "last-trick") windows.lastTrick = value == 1;
    }
  }
  return windows;
}

GameKeeper::GameKeeper(GameSession& session, SideDocking& docking, KeptWindows windows,
                       std::function<void(const QString&)> showError, QString folder)
    : m_session(session),
      m_docking(docking),
      m_windows(std::move(windows)),
      m_showError(std::move(showError)),
      m_folder(std::move(folder)) {
  m_question = [this](const QString& text) { return AskYesNo(m_windows.questionOver, text, true); };
  m_session.mutableEngine().AddObserver(this);
  RemoveDeadDataReplacements(savePath());
  RemoveDeadDataReplacements(statisticsPath());
  loadStatistics();
  m_window = std::make_unique<StatisticsWindow>(*this);
  connect(this, &GameKeeper::statisticsChanged, m_window.get(), &StatisticsWindow::fill);
  m_window->installOpeners(m_windows.statisticsOpeners);
  connect(&m_session, &GameSession::settled, this, &GameKeeper::save);
  // Hiding a side window reaches no refresh; the saved game still follows.
  connect(&m_docking, &SideDocking::wantedChanged, this, &GameKeeper::save);
}

GameKeeper::~GameKeeper() { m_session.mutableEngine().RemoveObserver(this); }

QString GameKeeper::DefaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zemrik");
}

QString GameKeeper::savePath() const { return m_folder + QLatin1Char('/') + QLatin1String(kSaveFile); }

QString GameKeeper::statisticsPath() const {
  return m_folder + QLatin1Char('/') + QLatin1String(kStatisticsFile);
}

void GameKeeper::report(const QString& text) {
  // Later, from the event loop: a report may come from inside a move, and a
  // message box there would run the game's timers in its own loop.
  QTimer::singleShot(0, this, [this, text] { m_showError(text); });
}

void GameKeeper::loadStatistics() {
  const QString path = statisticsPath();
  const DataRead read = ReadDataFile(path, kMaxStatisticsBytes);
  QString problem;
  switch (read.status) {
    case DataRead::Status::Missing: return;
    case DataRead::Status::Ok: {
      StatisticsRead parsed = ReadStatistics(read.bytes);
      if (parsed.statistics) {
        m_statistics = *parsed.statistics;
        return;
      }
      problem = GameKeeper::tr("Datoteka statistike %1 ne moze da se koristi: %2.")
                    .arg(QDir::toNativeSeparators(path),
                         WhyUnusable(read.bytes, "zemrik-stats", kStatisticsVersion, parsed.error));
      break;
    }
    case DataRead::Status::TooLarge: problem = read.error; break;
    case DataRead::Status::Failed:
      // Nothing to set aside that could be read later; the file stays
      // exactly as it is and this run keeps no record.
      m_statisticsKept = false;
      report(read.error + GameKeeper::tr("\nStatistika se u ovom pokretanju ne vodi."));
      return;
  }
  const QString aside = SetAsideDataFile(path);
  if (aside.isEmpty()) {
    m_statisticsKept = false;
    report(problem + GameKeeper::tr("\nStatistika se u ovom pokretanju ne vodi."));
  } else {
    report(problem + GameKeeper::tr("\nSacuvana je kao %1; statistika se vodi iznova.")
                         .arg(QDir::toNativeSeparators(aside)));
  }
}

bool GameKeeper::writeStatistics(const Statistics& statistics) {
  const DataWrite written = WriteDataFile(statisticsPath(), WriteStatistics(statistics));
  if (!written.ok) report(written.error);
  return written.ok;
}

void GameKeeper::record(Level level, const GameRecord& game) {
  if (!m_statisticsKept) return;
  // Kept in memory even when the write fails: the next write carries it,
  // and the file on the disk stays the whole old one meanwhile.
  m_statistics.Record(level, game);
  writeStatistics(m_statistics);
  emit statisticsChanged();
}

bool GameKeeper::resetStatistics() {
  if (!m_statisticsKept) {
    report(GameKeeper::tr("Statistika se u ovom pokretanju ne vodi, pa ne moze ni da se ponisti."));
    return false;
  }
  if (!writeStatistics(Statistics{})) return false;
  m_statistics = Statistics{};
  emit statisticsChanged();
  return true;
}

std::string GameKeeper::SavedGameText() const {
  std::string text = WritePosition(m_session.engine().position());
  const WantedSideWindows shown = m_docking.wanted();
  auto flag = [](bool wanted) { return wanted ? '1' : '0'; };
  text += std::string(kWindowsLine) + " pile " + flag(shown.pile) + " score " + flag(shown.score) +
          " last-trick " + flag(shown.lastTrick) + "\n";
  return text;
}

void GameKeeper::write(const std::string& text) {
  const DataWrite written = WriteDataFile(savePath(), text);
  if (written.ok) {
    m_lastWritten = text;
    m_saveFailureShown = false;
  } else if (!m_saveFailureShown) {
    // Once until a write works again: every move would repeat it.
    m_saveFailureShown = true;
    report(written.error + GameKeeper::tr("\nPartija u toku se ne cuva."));
  }
}

void GameKeeper::save() {
  // From the first deal to the winner, between the passes too: the table
  // after a pass's last move is what the player saw last, and the move must
  // not be made again at the next start.
  if (!m_settled || m_restoring || !m_inProgress) return;
  std::string text = SavedGameText();
  if (text == m_lastWritten) return;
  write(text);
}

void GameKeeper::saveAtExit() {
  m_lastWritten.clear();
  save();
}

void GameKeeper::offerResume() {
  if (m_settled) return;
  m_settled = true;
  const QString path = savePath();
  const DataRead read = ReadDataFile(path, kMaxSavedGameBytes);
  if (read.status == DataRead::Status::Missing) return;
  QString problem = read.error;
  std::optional<Position> position;
  if (read.status == DataRead::Status::Ok) {
    PositionRead parsed = ReadPosition(read.bytes);
    position = std::move(parsed.position);
    if (!position) problem = WhyUnusable(read.bytes, "zemrik-position", kPositionVersion, parsed.error);
  }
  if (!position) {
    const QString aside = SetAsideDataFile(path);
    QString text = GameKeeper::tr("Sacuvana partija ne moze da se nastavi: %1").arg(problem);
    if (!aside.isEmpty()) {
      text += GameKeeper::tr("\nDatoteka je sklonjena kao %1.").arg(QDir::toNativeSeparators(aside));
    }
    m_showError(text);
    return;
  }
  if (!UnderWay(*position)) {
    RemoveDataFile(path);
    return;
  }
  if (m_question(GameKeeper::tr("Prethodna partija nije zavrsena.\nDa li zelite da je nastavite?"))) {
    resume(*position, read.bytes);
  } else {
    endGame(position->level, GameRecord{GameResult::Abandoned, 0, 0});
  }
}

void GameKeeper::resume(const Position& position, const std::string& text) {
  m_inProgress = true;
  m_level = position.level;
  {
    // Written once, when all is back: not once for each window shown.
    const QScopedValueRollback<bool> quiet(m_restoring, true);
    m_session.restore(position);
    // The table shows as after "Nova Igra", the side windows as they were.
    if (m_windows.showTable) m_windows.showTable();
    m_docking.setWanted(m_reopenSideWindows ? ReadSavedWindows(text) : WantedSideWindows{});
  }
  m_lastWritten = text;
  m_session.notifyChanged();
  emit resumed();
}

bool GameKeeper::forgetSavedGame() {
  m_lastWritten.clear();
  const DataWrite removed = RemoveDataFile(savePath());
  if (!removed.ok) report(removed.error);
  return removed.ok;
}

void GameKeeper::endGame(Level level, const GameRecord& game) {
  // Before offerResume the file holds an earlier run's game, not this one.
  if (m_settled) {
    // A saved game that stays is offered again at the next start, and is
    // counted then.
    if (!forgetSavedGame()) return;
    if (m_betweenWrites) m_betweenWrites();
  }
  record(level, game);
}

void GameKeeper::OnNewGame(const NewGameOptions& options) {
  const bool abandoned = m_inProgress;
  m_inProgress = false;
  if (abandoned) {
    endGame(m_level, GameRecord{GameResult::Abandoned, 0, 0});
  } else if (m_settled) {
    // Nothing to count; still, a kill before the first deal of the new game
    // must not bring back anything older.
    forgetSavedGame();
  }
  m_level = options.level;
}

void GameKeeper::OnDeal(const DealEvent&) {
  m_inProgress = true;
  m_level = m_session.engine().level();
}

void GameKeeper::OnGameOver(const GameOverEvent& over) {
  m_inProgress = false;
  const int margin = over.totals[0] - over.totals[1];
  const int sweeps = m_session.engine().sheet().SweepCount(Side::Covek).value_or(0);
  m_level = m_session.engine().level();
  endGame(m_level, GameRecord{over.winner == Side::Covek ? GameResult::Won : GameResult::Lost, margin, sweeps});
}

}  // namespace zemrik
