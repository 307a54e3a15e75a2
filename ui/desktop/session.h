#pragma once
// Which windowing platform the game runs on. The side windows dock to the
// table window and the dialogs centre themselves by position, which a
// Wayland compositor does not let a window do; on a Wayland desktop the game
// therefore runs through XWayland, unless the user chose a platform.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zemrik {

// Reads one environment variable; empty when it is not set.
using EnvironmentReader = std::function<std::optional<std::string>(const char* name)>;

// True when the session is Wayland (WAYLAND_DISPLAY set and XDG_SESSION_TYPE
// "wayland"), QT_QPA_PLATFORM is not set, and an X display is there to use.
bool PreferXWayland(const EnvironmentReader& env);

// What QT_QPA_PLATFORM is set to when PreferXWayland says so: XWayland
// first, and Wayland itself should the X display not answer (a stale
// DISPLAY), rather than no game at all.
inline constexpr const char* kXWaylandFirst = "xcb;wayland";

// Sets QT_QPA_PLATFORM to kXWaylandFirst when PreferXWayland says so;
// before the application object exists.
void ChoosePlatform();

// Whether windows on the platform Qt runs on (its platformName) go where the
// game puts them. Not on Wayland ("wayland", "wayland-egl" and the like),
// where the compositor places every window itself: KWin centres each one, so
// the side windows would land over the table.
bool PlatformPlacesWindows(std::string_view platformName);

}  // namespace zemrik
