#include "ui/desktop/desktop.h"

#include <QApplication>
#include <initializer_list>

#include "ui/access/keyboard_access.h"
#include "ui/desktop/game_keeper.h"
#include "ui/desktop/language.h"
#include "ui/desktop/session.h"
#include "ui/docking/side_docking.h"
#include "ui/docking/window_frames.h"
#include "ui/windows/back_dialog.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/help_window.h"
#include "ui/windows/new_game_dialog.h"
#include "ui/windows/score_window.h"
#include "ui/windows/side_windows.h"
#include "ui/windows/table_window.h"
#include "ui/windows/toolbar_window.h"

namespace zemrik {

Desktop::Desktop(QObject* parent) : QObject(parent) {}

Desktop::~Desktop() {
  m_shuttingDown = true;
  if (m_keeper) m_keeper->saveAtExit();
  m_keeper.reset();
  // Every window hidden while all of them stand whole: a window destroyed
  // while active hands the activation on from inside QWidget's destructor
  // (on Wayland at once), when its own handlers, which the activation
  // calls, are already gone.
  for (QWidget* w : std::initializer_list<QWidget*>{
           m_newGame.get(), m_score.get(), m_pile.get(), m_about.get(), m_backDialog.get(), m_lastTrick.get(),
           m_table.get(), m_splash.get(), m_exitDialog.get(), m_nameDialog.get(), m_toolbar.get()}) {
    if (w) w->hide();
  }
  m_access.reset();
  m_docking.reset();
  m_newGame.reset();
  m_score.reset();
  m_pile.reset();
  m_about.reset();
  m_backDialog.reset();
  // The side windows go before the table they belong to.
  m_lastTrick.reset();
  m_table.reset();
  m_splash.reset();
  m_exitDialog.reset();
  m_nameDialog.reset();
  m_toolbar.reset();
}

void Desktop::createFirstWindows() {
  // The kept colour is read before any window exists, so that each of them
  // starts in it.
  const std::optional<QString> problem = m_settings.load();
  m_toolbar = std::make_unique<ToolbarWindow>(m_session, *this);
  if (problem) showError(*problem, m_toolbar.get());
  m_nameDialog = std::make_unique<NameDialog>(m_session, *this);
  m_exitDialog = std::make_unique<ExitDialog>(*this);
  m_lastTrick = std::make_unique<LastTrickWindow>(m_session, *this);
}

void Desktop::createSplash() { m_splash = std::make_unique<SplashWindow>(); }

void Desktop::destroySplash() { m_splash.reset(); }

void Desktop::createRemainingWindows(std::uint64_t seed, bool requestFramesNow) {
  // The table window's creation seeds the one generator of the run.
  m_session.start(seed);
  m_table = std::make_unique<TableWindow>(m_session, *this);
  m_backDialog = std::make_unique<BackDialog>(m_session, *this);
  m_about = std::make_unique<AboutBox>(*this);
  m_pile = std::make_unique<PileWindow>(m_session, *this);
  m_score = std::make_unique<ScoreWindow>(m_session, *this);
  m_newGame = std::make_unique<NewGameDialog>(m_session, *this);
  // Every message of the game answers a move or a timer of the table.
  m_session.messages().setParent(m_table.get());
  m_docking = std::make_unique<SideDocking>(m_table.get(), m_pile.get(), m_score.get(), m_lastTrick.get());
  // The toolbar's toggles show what the docking holds, whoever changed it: a
  // toggle, a window's close box, a resumed game.
  connect(m_docking.get(), &SideDocking::wantedChanged, this, [this](QWidget* side, bool wanted) {
    if (m_toolbar) m_toolbar->sideWindowWanted(sideWindowOf(side), wanted);
  });
  if (requestFramesNow) requestFrames();
  m_access = std::make_unique<KeyboardAccess>(
      m_session, AccessWindows{m_toolbar.get(), m_table.get(), m_exitDialog.get(), m_about.get(),
                               m_newGame.get(), m_backDialog.get(), m_score.get(), m_nameDialog.get(),
                               m_pile.get(), m_lastTrick.get()},
      [this] { showHelp(); });
  m_session.notifyChanged();
}

void Desktop::requestFrames() {
  // The frames are asked for while every window is still hidden, so that
  // each is placed right the first time it shows.
  for (QWidget* w : std::initializer_list<QWidget*>{
           m_table.get(), m_pile.get(), m_score.get(), m_lastTrick.get(), m_newGame.get(),
           m_exitDialog.get(), m_about.get(), m_backDialog.get(), m_nameDialog.get()}) {
    if (w && !w->isVisible()) WindowFrames::shared().request(w);
  }
}

void Desktop::keepGameIn(const QString& folder) {
  m_keeper = std::make_unique<GameKeeper>(
      m_session, *m_docking,
      KeptWindows{m_toolbar.get(), {m_toolbar.get(), m_score.get()}, [this] { showTableForGame(); }},
      [this](const QString& text) { showError(text); }, folder);
  m_keeper->setReopenSideWindows(PlatformPlacesWindows(QGuiApplication::platformName().toStdString()));
  // A player who cannot see the table hears where the game stands.
  if (m_access) {
    connect(m_keeper.get(), &GameKeeper::resumed, m_access.get(), &KeyboardAccess::tellWhereAfterResume);
  }
}

void Desktop::useLanguage(Language& language, const QString& locale) {
  language.setReport([this](const QString& text) { showError(text); });
  if (m_toolbar) language.installMenuIn(m_toolbar.get());
  const QString pointer = language.pointOutOnce(locale);
  if (!pointer.isEmpty()) showMessage(pointer, m_toolbar.get());
}

void Desktop::placeHelpWindow(QWidget* help) {
  PlaceHelpWindow(help, {m_toolbar.get(), m_table.get(), m_pile.get(), m_score.get(), m_lastTrick.get()},
                  m_toolbar ? m_toolbar->screen() : QGuiApplication::primaryScreen());
}

void Desktop::showMessage(const QString& text, QWidget* over) { m_session.messages().show(text, over); }

void Desktop::setMessageSink(QtMessages::Sink sink) { m_session.messages().setSink(std::move(sink)); }

void Desktop::showError(const QString& text, QWidget* over) {
  if (m_errorSink) {
    m_errorSink(text);
  } else {
    ShowErrorBox(over ? over : m_toolbar.get(), text);
  }
}

void Desktop::leave() {
  if (const std::optional<QString> problem = m_settings.save()) showError(*problem);
  m_shuttingDown = true;
}

QWidget* Desktop::sideWindow(SideWindow which) const {
  switch (which) {
    case SideWindow::Pile: return m_pile.get();
    case SideWindow::Score: return m_score.get();
    case SideWindow::LastTrick: return m_lastTrick.get();
  }
  return nullptr;
}

SideWindow Desktop::sideWindowOf(const QWidget* side) const {
  if (side == m_pile.get()) return SideWindow::Pile;
  if (side == m_score.get()) return SideWindow::Score;
  return SideWindow::LastTrick;
}

void Desktop::showSideWindow(SideWindow which, bool shown) {
  if (!m_docking) return;
  m_docking->setWanted(sideWindow(which), shown);
  // A side window shown shows the game as it stands.
  if (shown) m_session.notifyChanged();
}

void Desktop::sideWindowClosed(SideWindow which) {
  if (m_docking) m_docking->setWanted(sideWindow(which), false);
}

void Desktop::showTableForGame() {
  m_table->show();
  m_table->raise();
  m_table->activateWindow();
  // The activation paints the colour and empties the sheet and the pile; a
  // platform that does not activate the window on request must not keep
  // the old game's colour or scores.
  m_table->applyBackground();
  m_session.mutableEngine().ApplyPendingClears();
  if (m_toolbar) m_toolbar->enableToggles();
}

void Desktop::openNewGame() {
  if (!m_newGame || !m_table) return;
  m_newGame->setQuestion(engine().model().DealNumber > 0
                             ? QT_TRANSLATE_NOOP("zemrik::NewGameDialog", "Nova igra ?")
                             : QT_TRANSLATE_NOOP("zemrik::NewGameDialog", "Ko igra prvi ?"));
  if (m_newGame->exec() != kResultOk) return;
  // One event to the windows: the new game with the table's activation.
  m_session.act([this](GameEngine& engine) {
    engine.NewGame(m_newGame->options());
    showTableForGame();
  });
}

void Desktop::openBackDialog() {
  if (!m_backDialog) return;
  m_backDialog->exec();
  m_session.notifyChanged();
}

void Desktop::showHelp() {
  ShowHelpContents(
      m_toolbar.get(), [this](const QString& text) { showMessage(text, m_toolbar.get()); },
      [this](QWidget* help) { placeHelpWindow(help); });
}

void Desktop::showAbout() {
  if (m_about) m_about->exec();
}

bool Desktop::confirmExit() { return m_exitDialog && m_exitDialog->exec() == kResultOk; }

void Desktop::openNameDialog(Side side) {
  if (!m_nameDialog) return;
  m_nameDialog->setSide(side);
  m_nameDialog->exec();
}

}  // namespace zemrik
