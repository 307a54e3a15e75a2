#pragma once
// Where the game puts a window on the screen: the side windows beside the
// table and the help window beside the rest. Plain arithmetic on frames
// (the rectangles windows cover with their title bars), so that it is the
// same under every window manager and can be tried without one.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace zemrik {

enum class DockSide { Left, Right };

// Room between a docked window and the table, and between two windows.
inline constexpr int kDockGap = 2;

// The top-left corner of the frame of size `own` docked 2 pixels beside the
// table's frame `table` on `side`, top-aligned with it, inside the work area
// `area`. A window that would leave the area on its own side goes to the
// other side, beyond the place of the window docked there (`otherWidth`
// wide), so that the two never cover each other; where neither side has
// room it slides along its own side back into the area. Its top slides the
// same way when the table stands too low or too high.
QPoint DockBeside(const QRect& table, QSize own, DockSide side, int otherWidth, const QRect& area);

// The frame of size `own` below `above` (2 pixels apart, left-aligned),
// slid back into `area` where it would leave it.
QPoint DockBelow(const QRect& above, QSize own, const QRect& area);

// The rectangle `r` moved the least that puts it inside `area` (its top-left
// corner first, when it is larger).
QRect KeptInside(QRect r, const QRect& area);

// A place for a frame of size `own` inside `area` that covers none of
// `taken`: beside or below one of them, or at the area's corners, the
// highest and then the leftmost of those that fit. None when the area has
// no such room.
std::optional<QPoint> FreeSpot(QSize own, const QRect& area, const QList<QRect>& taken);

// The same for a window that may be smaller than it would like, down to
// `minimum`: the first size that finds a free spot, giving up width (in
// steps of 40 pixels) before height. None when even `minimum` finds none.
std::optional<QRect> FreeRoom(QSize preferred, QSize minimum, const QRect& area, const QList<QRect>& taken);

}  // namespace zemrik
