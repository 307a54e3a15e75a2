/*
 * Places window frames with plain rectangle arithmetic and no window system calls. DockBeside and
 * DockBelow compute a docked position and finish with KeptInside. FreeRoom calls FreeSpot for each
 * candidate size until one finds a free place.
 */
#include "ui/docking/placement.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace zemrik {

namespace {

// Rights are inclusive. With an area of 0..1919, left 1800 and width 120 end at 1919 and fit;
// width 121 does not.
bool FitsAcross(int left, int width, const QRect& area) {
  return left >= area.left() && left + width - 1 <= area.right();
}

}  // namespace

// Right and bottom are clamped before left and top, so when r is larger than the area its top-left
// corner wins. In an area of 0..1919, left 1850 and width 100 become min(1850, 1820) = 1820.
QRect KeptInside(QRect r, const QRect& area) {
  r.moveLeft(std::min(r.left(), area.right() + 1 - r.width()));
  r.moveTop(std::min(r.top(), area.bottom() + 1 - r.height()));
  r.moveLeft(std::max(r.left(), area.left()));
  r.moveTop(std::max(r.top(), area.top()));
  return r;
}

// For a table spanning 500..1299, own width 200 and otherWidth 180: leftOfTable 298, rightOfTable
// 1302, beyondLeft 116, beyondRight 1484.
QPoint DockBeside(const QRect& table, QSize own, DockSide side, int otherWidth, const QRect& area) {
  const int leftOfTable = table.left() - kDockGap - own.width();
  const int rightOfTable = table.right() + 1 + kDockGap;
  const int beyondLeft = leftOfTable - otherWidth - kDockGap;
  const int beyondRight = rightOfTable + otherWidth + kDockGap;
  const int onOwnSide = side == DockSide::Left ? leftOfTable : rightOfTable;
  const int onOtherSide = side == DockSide::Left ? beyondRight : beyondLeft;
  int left = onOwnSide;
  // The other side is used only when it fits and the own side does not; otherwise KeptInside
  // slides the window along its own side.
  if (!FitsAcross(onOwnSide, own.width(), area) && FitsAcross(onOtherSide, own.width(), area)) {
    left = onOtherSide;
  }
  return KeptInside(QRect(QPoint(left, table.top()), own), area).topLeft();
}

QPoint DockBelow(const QRect& above, QSize own, const QRect& area) {
  return KeptInside(QRect(QPoint(above.left(), above.bottom() + 1 + kDockGap), own), area).topLeft();
}

std::optional<QPoint> FreeSpot(QSize own, const QRect& area, const QList<QRect>& taken) {
  // The sets keep candidates sorted and unique, so the loops below try the highest top first and,
  // within it, the leftmost left.
  std::set<int> lefts{area.left(), area.right() + 1 - own.width()};
  std::set<int> tops{area.top(), area.bottom() + 1 - own.height()};
  for (const QRect& r : taken) {
    lefts.insert(r.right() + 1 + kDockGap);
    lefts.insert(r.left() - kDockGap - own.width());
    tops.insert(r.bottom() + 1 + kDockGap);
    tops.insert(r.top() - kDockGap - own.height());
  }
  for (int top : tops) {
    for (int left : lefts) {
      const QRect r(QPoint(left, top), own);
      if (!area.contains(r)) continue;
      if (std::none_of(taken.begin(), taken.end(), [&r](const QRect& t) { return t.intersects(r); })) {
        return r.topLeft();
      }
    }
  }
  return std::nullopt;
}

std::optional<QRect> FreeRoom(QSize preferred, QSize minimum, const QRect& area, const QList<QRect>& taken) {
  constexpr int kStep = 40;
  // steps(500, 360) gives 500, 460, 420, 380, 360; steps(400, 360) gives 400, 360; a preferred
  // size below the minimum gives only itself.
  const auto steps = [](int from, int to) {
    std::vector<int> v;
    for (int x = from; x > to; x -= kStep) v.push_back(x);
    v.push_back(std::min(from, to));
    return v;
  };
  // Width is the inner loop, so every width is tried at one height before the height shrinks.
  for (int height : steps(preferred.height(), minimum.height())) {
    for (int width : steps(preferred.width(), minimum.width())) {
      const QSize size(width, height);
      if (const std::optional<QPoint> at = FreeSpot(size, area, taken)) return QRect(*at, size);
    }
  }
  return std::nullopt;
}

}  // namespace zemrik
