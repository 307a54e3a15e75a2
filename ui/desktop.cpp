#include "ui/desktop.h"

#include <QApplication>
#include <initializer_list>

#include "ui/back_dialog.h"
#include "ui/dialogs.h"
#include "ui/game_keeper.h"
#include "ui/keyboard_access.h"
#include "ui/new_game_dialog.h"
#include "ui/score_window.h"
#include "ui/side_windows.h"
#include "ui/startup.h"
#include "ui/table_window.h"
#include "ui/toolbar_window.h"
#include "ui/window_frames.h"

namespace zemrik {

Desktop::Desktop(QObject* parent) : QObject(parent) {
  connect(&m_timers, &QtTimers::fired, this, &Desktop::onTimerFired);
  // A message of the game shows over the table as it stands at that moment.
  // Nothing is saved there: a message may stop a move half made.
  m_messages.setBeforeShow([this] {
    m_inMessage = true;
    refresh();
    m_inMessage = false;
  });
  connect(&WindowFrames::shared(), &WindowFrames::extentsChanged, this, &Desktop::onFrameReported);
}

Desktop::~Desktop() {
  m_shuttingDown = true;
  if (m_keeper) m_keeper->saveAtExit();
  m_keeper.reset();
  m_access.reset();
  m_newGame.reset();
  m_score.reset();
  m_pile.reset();
  m_about.reset();
  m_backDialog.reset();
  m_table.reset();
  m_splash.reset();
  m_lastTrick.reset();
  m_exitDialog.reset();
  m_nameDialog.reset();
  m_toolbar.reset();
}

void Desktop::createFirstWindows() {
  m_toolbar = std::make_unique<ToolbarWindow>(*this);
  m_nameDialog = std::make_unique<NameDialog>(*this);
  m_exitDialog = std::make_unique<ExitDialog>(*this);
  m_lastTrick = std::make_unique<LastTrickWindow>(*this);
}

void Desktop::createSplash() {
  m_splash = std::make_unique<SplashWindow>();
  // Painted now: the pause that follows processes no events.
  PaintOnceExposed(m_splash.get());
}

void Desktop::destroySplash() { m_splash.reset(); }

void Desktop::createRemainingWindows(std::uint64_t seed, bool requestFramesNow) {
  // The table window's creation seeds the one generator of the run.
  m_engine = std::make_unique<GameEngine>(m_timers, m_messages, seed);
  m_table = std::make_unique<TableWindow>(*this);
  m_backDialog = std::make_unique<BackDialog>(*this);
  m_about = std::make_unique<AboutBox>(*this);
  m_pile = std::make_unique<PileWindow>(*this);
  m_score = std::make_unique<ScoreWindow>(*this);
  m_newGame = std::make_unique<NewGameDialog>(*this);
  // Every message of the game answers a move or a timer of the table.
  m_messages.setParent(m_table.get());
  if (requestFramesNow) requestFrames();
  m_access = std::make_unique<KeyboardAccess>(*this);
  refresh();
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

void Desktop::onTimerFired(TimerId id) {
  if (!m_engine) return;
  switch (id) {
    case TimerId::Timer1: m_engine->Timer1Timer(); break;
    case TimerId::Timer2: m_engine->Timer2Timer(); break;
    case TimerId::Timer3: m_engine->Timer3Timer(); break;
  }
  refresh();
}

void Desktop::refresh() {
  if (!m_engine) return;
  if (m_table) m_table->refresh();
  if (m_pile) m_pile->refresh();
  if (m_lastTrick) m_lastTrick->refresh();
  if (m_score) m_score->refresh();
  if (m_access) m_access->refresh();
  if (m_keeper && !m_inMessage) m_keeper->save();
}

void Desktop::setKeeper(std::unique_ptr<GameKeeper> keeper) { m_keeper = std::move(keeper); }

void Desktop::placePileWindow() {
  if (!m_table || !m_pile) return;
  const QRect t = FrameRect(m_table.get());
  MoveFrameTo(m_pile.get(), {t.left() - FrameRect(m_pile.get()).width() - 2, t.top()});
}

void Desktop::placeScoreWindow() {
  if (!m_table || !m_score) return;
  const QRect t = FrameRect(m_table.get());
  MoveFrameTo(m_score.get(), {t.right() + 1 + 2, t.top()});
}

void Desktop::placeLastTrickWindow() {
  if (!m_score || !m_lastTrick) return;
  const QRect s = FrameRect(m_score.get());
  MoveFrameTo(m_lastTrick.get(), {s.left(), s.bottom() + 1 + 2});
}

void Desktop::onFrameReported(QWidget* w) {
  // A frame reported after its window was placed (or different from the
  // one assumed) places the windows that depend on it again.
  // The last trick stands below the score sheet, which the table's frame
  // may have moved from a guessed place.
  if (w == m_table.get() || w == m_score.get()) {
    if (w == m_table.get()) placePileWindow();
    placeScoreWindow();
    if (m_lastTrick && m_lastTrick->isVisible()) placeLastTrickWindow();
  } else if (w == m_pile.get()) {
    placePileWindow();
  } else if (w == m_lastTrick.get()) {
    placeLastTrickWindow();
  }
}

void Desktop::dockSideWindows() {
  placePileWindow();
  placeScoreWindow();
}

void Desktop::showMessage(const QString& text, QWidget* over) { m_messages.show(text, over); }

void Desktop::setMessageSink(QtMessages::Sink sink) { m_messages.setSink(std::move(sink)); }

void Desktop::showError(const QString& text, QWidget* over) {
  if (m_errorSink) {
    m_errorSink(text);
  } else {
    ShowErrorBox(over ? over : m_toolbar.get(), text);
  }
}

}  // namespace zemrik
