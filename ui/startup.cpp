/*
 * Brings the program up in a fixed order: first windows, the splash, the remaining windows given
 * `seed`, a busy-wait pause, and finally only the toolbar shown. A scope guard removes the splash
 * however the middle part ends.
 */
#include "ui/startup.h"

#include <QApplication>
#include <chrono>

#include "ui/desktop.h"
#include "ui/platform.h"
#include "ui/toolbar_window.h"

namespace zemrik {

void CountedPause(std::uint64_t count) {
  // volatile makes every step a real memory access, so the loop cannot be folded away; a count of
  // 0 returns at once.
  volatile std::uint64_t counter = 0;
  while (counter < count) counter = counter + 1;
}

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

std::unique_ptr<Desktop> StartUp(QApplication& app, std::uint64_t seed, std::uint64_t pauseCount) {
  app.setApplicationName(kAppTitle);
  auto desktop = std::make_unique<Desktop>();
  desktop->createFirstWindows();
  desktop->createSplash();
  {
    // Whatever fails from here to the end of the pause, the splash goes.
    struct SplashGuard {
      Desktop& desktop;
      ~SplashGuard() { desktop.destroySplash(); }
    } guard{*desktop};
    app.setApplicationName(kAppTitle);
    desktop->createRemainingWindows(seed);
    CountedPause(pauseCount);
  }
  desktop->toolbar()->show();
  return desktop;
}

}  // namespace zemrik
