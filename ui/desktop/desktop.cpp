#include "ui/desktop/desktop.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <initializer_list>

#include "ui/access/keyboard_access.h"
#include "ui/desktop/game_keeper.h"
#include "ui/desktop/startup.h"
#include "ui/docking/placement.h"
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

namespace {

// How long after the table comes back from the task bar its side windows
// are docked once more: by then the window manager has mapped them again.
constexpr int kRedockAfterRestoreMs = 300;

}  // namespace

Desktop::Desktop(QObject* parent) : QObject(parent) {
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
  // The side windows go before the table they belong to.
  m_lastTrick.reset();
  m_table.reset();
  m_splash.reset();
  m_exitDialog.reset();
  m_nameDialog.reset();
  m_toolbar.reset();
}

void Desktop::createFirstWindows() {
  m_toolbar = std::make_unique<ToolbarWindow>(m_session, *this);
  m_nameDialog = std::make_unique<NameDialog>(m_session, *this);
  m_exitDialog = std::make_unique<ExitDialog>(*this);
  m_lastTrick = std::make_unique<LastTrickWindow>(m_session, *this);
}

void Desktop::createSplash() {
  m_splash = std::make_unique<SplashWindow>();
  // Painted now: the pause that follows processes no events.
  PaintOnceExposed(m_splash.get());
}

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
  // The side windows belong to the table (see eventFilter).
  for (QWidget* w : sideWindows()) w->installEventFilter(this);
  if (requestFramesNow) requestFrames();
  m_access = std::make_unique<KeyboardAccess>(
      m_session, AccessWindows{m_toolbar.get(), m_table.get(), m_exitDialog.get(), m_about.get(),
                               m_newGame.get(), m_backDialog.get(), m_score.get(), m_nameDialog.get(),
                               m_pile.get(), m_lastTrick.get()});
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

bool Desktop::eventFilter(QObject* watched, QEvent* event) {
  // A side window is transient for the table, from before the window
  // manager first sees it: it floats over the table, not over the toolbar
  // or the help, and goes when the table is minimised. Set as it shows, so
  // that start-up makes no platform window early; a widget parent would
  // make the table own the window.
  if (event->type() == QEvent::Show && m_table) {
    auto* w = static_cast<QWidget*>(watched);
    m_table->winId();
    if (QWindow* window = w->windowHandle(); window && window->transientParent() != m_table->windowHandle()) {
      window->setTransientParent(m_table->windowHandle());
    }
  }
  return QObject::eventFilter(watched, event);
}

std::vector<QWidget*> Desktop::sideWindows() const {
  std::vector<QWidget*> windows;
  for (QWidget* w : std::initializer_list<QWidget*>{m_pile.get(), m_score.get(), m_lastTrick.get()}) {
    if (w) windows.push_back(w);
  }
  return windows;
}

QRect Desktop::workArea() const {
  QScreen* screen = nullptr;
  if (m_table) screen = QGuiApplication::screenAt(FrameRect(m_table.get()).center());
  if (!screen && m_table) screen = m_table->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

void Desktop::setKeeper(std::unique_ptr<GameKeeper> keeper) { m_keeper = std::move(keeper); }

void Desktop::placePileWindow() {
  if (!m_table || !m_pile) return;
  const QRect t = FrameRect(m_table.get());
  const int scoreWidth = m_score ? FrameRect(m_score.get()).width() : 0;
  MoveFrameTo(m_pile.get(),
              DockBeside(t, FrameRect(m_pile.get()).size(), DockSide::Left, scoreWidth, workArea()));
}

void Desktop::placeScoreWindow() {
  if (!m_table || !m_score) return;
  const QRect t = FrameRect(m_table.get());
  const int pileWidth = m_pile ? FrameRect(m_pile.get()).width() : 0;
  MoveFrameTo(m_score.get(),
              DockBeside(t, FrameRect(m_score.get()).size(), DockSide::Right, pileWidth, workArea()));
}

void Desktop::placeLastTrickWindow() {
  if (m_lastTrick && m_lastTrick->isVisible()) dockLastTrickWindow();
}

void Desktop::dockLastTrickWindow() {
  if (!m_score || !m_lastTrick) return;
  MoveFrameTo(m_lastTrick.get(),
              DockBelow(FrameRect(m_score.get()), FrameRect(m_lastTrick.get()).size(), workArea()));
}

void Desktop::tableMoved() {
  dockSideWindows();
  // The last trick stays where the player left it, unless the table has
  // come to lie under it: then it goes below the score sheet again, as at
  // its activation, rather than hide the player's cards.
  if (m_table && m_lastTrick && m_lastTrick->isVisible() &&
      FrameRect(m_lastTrick.get()).intersects(FrameRect(m_table.get()))) {
    dockLastTrickWindow();
  }
}

void Desktop::tableStateChanged() {
  if (!m_table) return;
  // Not every window manager minimises a window's transients with it; the
  // side windows go with the table and come back with it all the same.
  const bool minimised = m_table->isMinimized();
  if (minimised) {
    for (QWidget* w : sideWindows()) {
      if (w->isVisible()) {
        m_hiddenWithTable.push_back(w);
        w->hide();
      }
    }
  } else if (m_table->isVisible() && !m_hiddenWithTable.empty()) {
    const std::vector<QPointer<QWidget>> back = std::move(m_hiddenWithTable);
    m_hiddenWithTable.clear();
    dockSideWindows();
    for (const QPointer<QWidget>& w : back) {
      // One the player put away meanwhile with its toggle stays away.
      const int toggle = w == m_pile.get() ? 6 : w == m_score.get() ? 7 : 8;
      if (w && m_toolbar && m_toolbar->toggle(toggle)->isChecked()) w->show();
    }
    // A window mapped again may come back where the window manager last had
    // it rather than where it was asked to be (seen under openbox: a title
    // bar's height too high, now and then); once it is back on screen it is
    // docked again, which moves nothing when it is already in place.
    QTimer::singleShot(kRedockAfterRestoreMs, this, [this] {
      if (m_table && !m_table->isMinimized()) dockSideWindows();
    });
  }
}

namespace {

constexpr int kHelpMinimumWidth = 360;
constexpr int kHelpMinimumHeight = 300;

}  // namespace

void Desktop::placeHelpWindow(QWidget* help) {
  QList<QRect> taken;
  for (QWidget* w : std::initializer_list<QWidget*>{m_toolbar.get(), m_table.get(), m_pile.get(),
                                                    m_score.get(), m_lastTrick.get()}) {
    if (w && w->isVisible() && !w->isMinimized()) taken << FrameRect(w);
  }
  QScreen* screen = m_toolbar ? m_toolbar->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // A little smaller than it likes where that finds it room, but never too
  // small to read; where there is no such room the window manager places it.
  const QMargins m = WindowFrames::shared().margins(help);
  const QSize minimum = QSize(kHelpMinimumWidth, kHelpMinimumHeight).grownBy(m);
  if (const std::optional<QRect> room =
          FreeRoom(FrameRect(help).size(), minimum, screen->availableGeometry(), taken)) {
    help->resize(room->size().shrunkBy(m));
    MoveFrameTo(help, room->topLeft());
  }
}

void Desktop::onFrameReported(QWidget* w) {
  // A frame reported after its window was placed (or different from the
  // one assumed) places the windows that depend on it again.
  // The last trick stands below the score sheet, which the table's frame
  // may have moved from a guessed place.
  if (w == m_table.get() || w == m_score.get()) {
    if (w == m_table.get()) placePileWindow();
    placeScoreWindow();
    if (m_lastTrick && m_lastTrick->isVisible()) dockLastTrickWindow();
  } else if (w == m_pile.get()) {
    placePileWindow();
  } else if (w == m_lastTrick.get()) {
    dockLastTrickWindow();
  }
}

void Desktop::dockSideWindows() {
  placePileWindow();
  placeScoreWindow();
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

void Desktop::paintBackgrounds() {
  for (QWidget* w : std::initializer_list<QWidget*>{m_toolbar.get(), m_table.get(), m_pile.get(),
                                                    m_score.get(), m_lastTrick.get()}) {
    if (w) PaintBackground(w, m_background);
  }
}

void Desktop::showSideWindow(SideWindow which, bool shown) {
  // A side window shown shows the game as it stands, and the saved game
  // notes it.
  switch (which) {
    case SideWindow::Pile:
      if (!m_pile) return;
      if (shown) {
        placePileWindow();
        m_pile->show();
        m_session.notifyChanged();
      } else {
        m_pile->hide();
      }
      break;
    case SideWindow::Score:
      if (!m_score) return;
      if (shown) {
        placeScoreWindow();
        m_score->show();
        m_session.notifyChanged();
      } else {
        m_score->hide();
      }
      break;
    case SideWindow::LastTrick:
      if (!m_lastTrick) return;
      if (shown) {
        m_lastTrick->show();
        m_session.notifyChanged();
      } else {
        m_lastTrick->close();
      }
      break;
  }
}

void Desktop::sideWindowClosed(SideWindow which) {
  if (m_toolbar) m_toolbar->sideWindowClosed(which);
}

void Desktop::openNewGame() {
  if (!m_newGame || !m_table) return;
  m_newGame->setQuestion(engine().model().DealNumber > 0 ? "Nova igra ?" : "Ko igra prvi ?");
  if (m_newGame->exec() != kResultOk) return;
  // One event to the windows: the new game with the table's activation.
  m_session.act([this](GameEngine& engine) {
    engine.NewGame(m_newGame->options());
    m_table->show();
    m_table->raise();
    m_table->activateWindow();
    // The activation empties the sheet and the pile; a platform that does
    // not activate the window on request must not keep the old game's
    // scores.
    m_table->applyBackground();
    engine.ApplyPendingClears();
    if (m_toolbar) m_toolbar->enableToggles();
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
