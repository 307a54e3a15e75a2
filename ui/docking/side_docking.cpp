#include "ui/docking/side_docking.h"

#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "ui/docking/placement.h"
#include "ui/docking/window_frames.h"

namespace zemrik {

namespace {

// How long after the table comes back from the task bar its side windows
// are docked once more: by then the window manager has mapped them again.
constexpr int kRedockAfterRestoreMs = 300;

// Right after the table is shown, a move is the window manager placing it,
// not the player dragging it.
constexpr qint64 kPlacingMs = 1000;

constexpr int kHelpMinimumWidth = 360;
constexpr int kHelpMinimumHeight = 300;

}  // namespace

SideDocking::SideDocking(QWidget* table, QWidget* pile, QWidget* score, QWidget* lastTrick, QObject* parent)
    : QObject(parent), m_table(table), m_pile(pile), m_score(score), m_lastTrick(lastTrick) {
  if (m_table) m_table->installEventFilter(this);
  for (QWidget* w : sideWindows()) w->installEventFilter(this);
  connect(&WindowFrames::shared(), &WindowFrames::extentsChanged, this, &SideDocking::onFrameReported);
}

std::vector<QWidget*> SideDocking::sideWindows() const {
  std::vector<QWidget*> windows;
  for (QWidget* w : {m_pile.data(), m_score.data(), m_lastTrick.data()}) {
    if (w) windows.push_back(w);
  }
  return windows;
}

bool SideDocking::isWanted(const QWidget* side) const {
  return std::find(m_wanted.begin(), m_wanted.end(), side) != m_wanted.end();
}

WantedSideWindows SideDocking::wanted() const {
  return {isWanted(m_pile), isWanted(m_score), isWanted(m_lastTrick)};
}

void SideDocking::setWanted(const WantedSideWindows& wanted) {
  setWanted(m_pile, wanted.pile);
  setWanted(m_score, wanted.score);
  setWanted(m_lastTrick, wanted.lastTrick);
}

void SideDocking::setWanted(QWidget* side, bool wanted) {
  if (!side) return;
  if (wanted) {
    if (side == m_pile) placePileWindow();
    if (side == m_score) placeScoreWindow();
    // The last trick takes its place as it shows.
    side->show();
  } else {
    side->hide();
  }
  if (isWanted(side) == wanted) return;
  if (wanted) {
    m_wanted.push_back(side);
  } else {
    m_wanted.erase(std::find(m_wanted.begin(), m_wanted.end(), side));
  }
  emit wantedChanged(side, wanted);
}

bool SideDocking::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_table) {
    switch (event->type()) {
      case QEvent::Move:
        tableMoved(event->spontaneous());
        break;
      case QEvent::WindowStateChange:
        tableStateChanged();
        break;
      case QEvent::Show:
        if (!event->spontaneous()) m_tableShown.start();
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }
  auto* w = static_cast<QWidget*>(watched);
  if (event->type() == QEvent::Show && m_table) {
    // A tool window of the game to the window manager, before it maps it.
    // Not transient for the table: KWin hides a program's tool windows
    // whenever the active window is not the main window they belong to (the
    // toolbar, say). To Qt it belongs to the table all the same (what Qt
    // counts as active). Set as it shows, so that start-up makes no
    // platform window early; a widget parent would make the table own the
    // window.
    MarkToolWindow(w);
    m_table->winId();
    if (QWindow* window = w->windowHandle(); window && window->transientParent() != m_table->windowHandle()) {
      window->setTransientParent(m_table->windowHandle());
    }
  }
  if (w == m_lastTrick) {
    // It shows below the score sheet. Qt counts a window active while the
    // window it is transient for is, and this one is the table's: only its
    // own activation, the player clicking it, brings it below the score
    // sheet again; the table's leaves it where the player put it.
    if (event->type() == QEvent::Show ||
        (event->type() == QEvent::ActivationChange && w->isActiveWindow() &&
         QGuiApplication::focusWindow() == w->windowHandle())) {
      placeLastTrickWindow();
    }
  }
  return QObject::eventFilter(watched, event);
}

QRect SideDocking::workArea() const {
  QScreen* screen = nullptr;
  if (m_table) screen = QGuiApplication::screenAt(FrameRect(m_table).center());
  if (!screen && m_table) screen = m_table->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

void SideDocking::placePileWindow() {
  if (!m_table || !m_pile) return;
  const QRect t = FrameRect(m_table);
  const int scoreWidth = m_score ? FrameRect(m_score).width() : 0;
  MoveFrameTo(m_pile, DockBeside(t, FrameRect(m_pile).size(), DockSide::Left, scoreWidth, workArea()));
}

void SideDocking::placeScoreWindow() {
  if (!m_table || !m_score) return;
  const QRect t = FrameRect(m_table);
  const int pileWidth = m_pile ? FrameRect(m_pile).width() : 0;
  MoveFrameTo(m_score, DockBeside(t, FrameRect(m_score).size(), DockSide::Right, pileWidth, workArea()));
}

void SideDocking::placeLastTrickWindow() {
  if (!m_score || !m_lastTrick) return;
  MoveFrameTo(m_lastTrick, DockBelow(FrameRect(m_score), FrameRect(m_lastTrick).size(), workArea()));
}

void SideDocking::dockSideWindows() {
  placePileWindow();
  placeScoreWindow();
}

void SideDocking::tableMoved(bool byWindowManager) {
  dockSideWindows();
  // The last trick stays where the player left it, unless the table has
  // come to lie under it: then it goes below the score sheet again, as at
  // its activation, rather than hide the player's cards.
  if (m_table && m_lastTrick && m_lastTrick->isVisible() &&
      FrameRect(m_lastTrick).intersects(FrameRect(m_table))) {
    placeLastTrickWindow();
  }
  // While the window manager places the table, a last-trick window opened
  // meanwhile stands below where the score sheet was before it found its
  // place.
  if (byWindowManager && m_tableShown.isValid() && m_tableShown.elapsed() < kPlacingMs && m_lastTrick &&
      m_lastTrick->isVisible()) {
    placeLastTrickWindow();
  }
}

void SideDocking::tableStateChanged() {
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
      if (w && isWanted(w)) w->show();
    }
    // A window mapped again may come back where the window manager last had
    // it rather than where it was asked to be (seen under openbox: a title
    // bar's height too high, now and then); once it is back on screen it is
    // docked again, and once more a while later should the window manager
    // have put it back late; neither moves a window already in place.
    for (int ms : {kRedockAfterRestoreMs, 3 * kRedockAfterRestoreMs}) {
      QTimer::singleShot(ms, this, [this] {
        if (m_table && !m_table->isMinimized()) dockSideWindows();
      });
    }
  }
}

void SideDocking::onFrameReported(QWidget* w) {
  // A frame reported after its window was placed (or different from the
  // one assumed) places the windows that depend on it again.
  // The last trick stands below the score sheet, which the table's frame
  // may have moved from a guessed place.
  if (!w) return;
  if (w == m_table || w == m_score) {
    if (w == m_table) placePileWindow();
    placeScoreWindow();
    if (m_lastTrick && m_lastTrick->isVisible()) placeLastTrickWindow();
  } else if (w == m_pile) {
    placePileWindow();
  } else if (w == m_lastTrick) {
    placeLastTrickWindow();
  }
}

void PlaceHelpWindow(QWidget* help, const std::vector<QWidget*>& windows, QScreen* screen) {
  if (!screen) return;
  QList<QRect> taken;
  for (QWidget* w : windows) {
    if (w && w->isVisible() && !w->isMinimized()) taken << FrameRect(w);
  }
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

}  // namespace zemrik
