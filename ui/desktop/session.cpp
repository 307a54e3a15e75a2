/*
 * Picks the Qt windowing platform from the environment: a Wayland session that has an X display
 * and no platform already set runs through XWayland. Also tells whether a platform lets windows be
 * placed.
 */
#include "ui/desktop/session.h"

#include <cstdlib>

namespace zemrik {

namespace {

bool NonEmpty(const std::optional<std::string>& value) { return value && !value->empty(); }

}  // namespace

bool PreferXWayland(const EnvironmentReader& env) {
  return NonEmpty(env("WAYLAND_DISPLAY")) && env("XDG_SESSION_TYPE") == std::string("wayland") &&
         !NonEmpty(env("QT_QPA_PLATFORM")) && NonEmpty(env("DISPLAY"));
}

bool PlatformPlacesWindows(std::string_view platformName) {
  // Compares at most the first seven characters, so "wayland-egl" counts as Wayland and "xcb" does
  // not.
  return platformName.substr(0, 7) != "wayland";
}

void ChoosePlatform() {
  const auto env = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
  };
  if (PreferXWayland(env)) setenv("QT_QPA_PLATFORM", kXWaylandFirst, 1);
}

}  // namespace zemrik
