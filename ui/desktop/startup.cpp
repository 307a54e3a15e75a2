#include "ui/desktop/startup.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <functional>

#include "ui/art/card_art.h"
#include "ui/desktop/desktop.h"
#include "ui/desktop/game_keeper.h"
#include "ui/base/widgets.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/toolbar_window.h"

namespace zemrik {

namespace {

// Calls `exposed` once the window it watches is on screen.
class ExposeWatcher : public QObject {
 public:
  ExposeWatcher(QWindow* window, std::function<void()> exposed)
      : m_window(window), m_exposed(std::move(exposed)) {
    window->installEventFilter(this);
  }
  ~ExposeWatcher() override { m_window->removeEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed()) m_exposed();
    return false;
  }

 private:
  QWindow* m_window;
  std::function<void()> m_exposed;
};

}  // namespace

void CountedPause(std::uint64_t count) {
  volatile std::uint64_t counter = 0;
  while (counter < count) counter = counter + 1;
}

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void PaintOnceExposed(QWidget* window, int maxWaitMs) {
  window->show();
  QWindow* handle = window->windowHandle();
  if (handle && !handle->isExposed()) {
    // A window manager maps the window in its own time, and what is painted
    // before that is lost. Only the window system's events are handled
    // meanwhile: no input reaches any window.
    QEventLoop loop;
    ExposeWatcher watcher(handle, [&loop] { loop.quit(); });
    QTimer::singleShot(maxWaitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  window->repaint();
  // Hands the painted frame to the window system now.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

std::unique_ptr<Desktop> StartUp(QApplication& app, std::uint64_t seed, std::uint64_t pauseCount) {
  app.setApplicationName(kAppTitle);
  // Nothing runs beside the start: what the worker would prepare is not
  // needed before the toolbar is up, and the start must not wait for a core.
  CardArt& art = CardArt::shared();
  art.holdBackground();
  app.setWindowIcon(appIcon());
  auto desktop = std::make_unique<Desktop>();
  desktop->createFirstWindows();
  desktop->createSplash();
  // Painted now: the pause that follows processes no events.
  PaintOnceExposed(desktop->splash());
  {
    // Whatever fails from here to the end of the pause, the splash goes.
    struct SplashGuard {
      Desktop& desktop;
      ~SplashGuard() { desktop.destroySplash(); }
    } guard{*desktop};
    app.setApplicationName(kAppTitle);
    desktop->createRemainingWindows(seed, false);
    CountedPause(pauseCount);
  }
  ToolbarWindow* toolbar = desktop->toolbar();
  toolbar->show();

  // What the user is likely to open next, in that order: the new-game
  // dialog with its preview and the table with its cards and back, then the
  // background dialog. Once the toolbar has its first frame, the worker
  // prepares them and the hidden windows get their frames.
  const qreal dpr = toolbar->devicePixelRatioF();
  art.prepare(CardArt::Set::Table, dpr, FaceDesign::Spil1);
  art.prepare(CardArt::Set::FirstBacks, dpr);
  QTimer::singleShot(kPrepareDelayMs, &app, [&art] { art.releaseBackground(); });
  QTimer::singleShot(kPrepareDelayMs, desktop.get(), [d = desktop.get()] { d->requestFrames(); });

  // Beyond the start-up itself: the game left unfinished last time is
  // offered once the toolbar is up. The question is modal, so no new game
  // can start before it is answered.
  desktop->keepGameIn(GameKeeper::DefaultFolder());
  desktop->keeper()->offerResume();
  return desktop;
}

}  // namespace zemrik
