#pragma once
// Bringing the program up: the window set created once, in its order, behind
// the splash, then only the toolbar on screen.

#include <cstdint>
#include <memory>

class QApplication;

namespace zemrik {

class Desktop;

// Counts from 0 to `count` doing nothing else, so the splash stays in view;
// the count is kept from being optimised away.
void CountedPause(std::uint64_t count);

inline constexpr std::uint64_t kSplashPauseCount = 70'000'000;

std::unique_ptr<Desktop> StartUp(QApplication& app, std::uint64_t seed,
                                 std::uint64_t pauseCount = kSplashPauseCount);

// A seed from the clock, for the one generator of a run.
std::uint64_t ClockSeed();

}  // namespace zemrik
