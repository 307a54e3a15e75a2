#include "ui/desktop.h"

#include <QApplication>

#include "ui/back_dialog.h"
#include "ui/dialogs.h"
#include "ui/new_game_dialog.h"
#include "ui/score_window.h"
#include "ui/side_windows.h"
#include "ui/table_window.h"
#include "ui/toolbar_window.h"

namespace zemrik {

Desktop::Desktop(QObject* parent) : QObject(parent) {
  connect(&m_timers, &QtTimers::fired, this, &Desktop::onTimerFired);
  // A message of the game shows over the table as it stands at that moment.
  m_messages.setBeforeShow([this] { refresh(); });
}

Desktop::~Desktop() {
  m_shuttingDown = true;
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
  m_messages.setParent(m_toolbar.get());
  m_nameDialog = std::make_unique<NameDialog>(*this);
  m_exitDialog = std::make_unique<ExitDialog>(*this);
  m_lastTrick = std::make_unique<LastTrickWindow>(*this);
}

void Desktop::createSplash() {
  m_splash = std::make_unique<SplashWindow>();
  m_splash->show();
  // Painted now: the pause that follows processes no events.
  m_splash->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Desktop::destroySplash() { m_splash.reset(); }

void Desktop::createRemainingWindows(std::uint64_t seed) {
  // The table window's creation seeds the one generator of the run.
  m_engine = std::make_unique<GameEngine>(m_timers, m_messages, seed);
  m_table = std::make_unique<TableWindow>(*this);
  m_backDialog = std::make_unique<BackDialog>(*this);
  m_about = std::make_unique<AboutBox>(*this);
  m_pile = std::make_unique<PileWindow>(*this);
  m_score = std::make_unique<ScoreWindow>(*this);
  m_newGame = std::make_unique<NewGameDialog>(*this);
  refresh();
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
}

void Desktop::placePileWindow() {
  if (!m_table || !m_pile) return;
  const QRect t = m_table->frameGeometry();
  m_pile->move(t.left() - m_pile->frameGeometry().width() - 2, t.top());
}

void Desktop::placeScoreWindow() {
  if (!m_table || !m_score) return;
  const QRect t = m_table->frameGeometry();
  m_score->move(t.left() + t.width() + 2, t.top());
}

void Desktop::dockSideWindows() {
  placePileWindow();
  placeScoreWindow();
}

void Desktop::showMessage(const QString& text) { m_messages.Show(text.toStdString()); }

void Desktop::setMessageSink(QtMessages::Sink sink) { m_messages.setSink(std::move(sink)); }

void Desktop::showError(const QString& text) {
  if (m_errorSink) {
    m_errorSink(text);
  } else {
    ShowErrorBox(m_toolbar.get(), text);
  }
}

}  // namespace zemrik
