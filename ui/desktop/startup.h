#pragma once
// Bringing the program up: the window set created once, in its order, behind
// the splash, then only the toolbar on screen.

#include <cstdint>
#include <memory>

class QApplication;
class QWidget;

namespace zemrik {

class Desktop;

// Counts from 0 to `count` doing nothing else, so the splash stays in view;
// the count is kept from being optimised away.
void CountedPause(std::uint64_t count);

inline constexpr std::uint64_t kSplashPauseCount = 70'000'000;

// How long the splash may wait for the window system to put it on screen
// before it is painted anyway.
inline constexpr int kSplashExposeWaitMs = 500;

// How long after the toolbar shows the worker starts preparing pictures and
// the hidden windows get their frames: the toolbar's first frame comes
// first.
inline constexpr int kPrepareDelayMs = 150;

// Shows `window` and paints it as soon as it is on screen, handling no user
// input meanwhile, so that it stays visible through a pause that follows.
void PaintOnceExposed(QWidget* window, int maxWaitMs = kSplashExposeWaitMs);

std::unique_ptr<Desktop> StartUp(QApplication& app, std::uint64_t seed,
                                 std::uint64_t pauseCount = kSplashPauseCount);

// A seed from the clock, for the one generator of a run.
std::uint64_t ClockSeed();

}  // namespace zemrik
