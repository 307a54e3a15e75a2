#include "ui/base/colours.h"

#include <QAbstractButton>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace zemrik {

QColor ColourFromBgr(std::int32_t bgr) {
  const auto v = static_cast<std::uint32_t>(bgr);
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>((v >> 16) & 0xFF));
}

std::int32_t BgrFromColour(const QColor& colour) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(colour.red()) |
                                   (static_cast<std::uint32_t>(colour.green()) << 8) |
                                   (static_cast<std::uint32_t>(colour.blue()) << 16));
}

namespace {

// The design colour a widget's text was given, kept so that a new
// background can draw it again.
constexpr char kDesignedInk[] = "zemrikDesignedInk";
// The design colour a mark was filled with, kept likewise.
constexpr char kDesignedFill[] = "zemrikDesignedFill";

// Push and tool buttons draw their captions on faces of their own.
bool OnButtonFace(const QWidget* w) {
  const auto* b = qobject_cast<const QAbstractButton*>(w);
  return b && !b->inherits("QRadioButton") && !b->inherits("QCheckBox");
}

void ApplyTextColour(QWidget* w, const QColor& colour) {
  // Active and inactive only: a disabled control keeps the greyed look.
  QPalette p = w->palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      p.setColor(g, r, colour);
    }
  }
  w->setPalette(p);
}

void ApplyDesignedInk(QWidget* w) {
  if (const QVariant fill = w->property(kDesignedFill); fill.isValid() && w->parentWidget()) {
    // A mark fills itself: the colour it must stand out from is its parent's.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ReadableInk(ColourFromBgr(fill.toInt()),
                                             w->parentWidget()->palette().color(QPalette::Window)));
    w->setPalette(p);
    w->setAutoFillBackground(true);
  }
  const QVariant designed = w->property(kDesignedInk);
  if (!designed.isValid()) return;
  const QColor colour = ColourFromBgr(designed.toInt());
  ApplyTextColour(w, OnButtonFace(w) ? colour : ReadableInk(colour, w->palette().color(QPalette::Window)));
}

double Luminance(const QColor& c) {
  const auto channel = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Near enough in hue and lightness that a hover between them would not show.
bool Close(const QColor& a, const QColor& b) {
  const int dr = a.red() - b.red(), dg = a.green() - b.green(), db = a.blue() - b.blue();
  return dr * dr + dg * dg + db * db < 160 * 160;
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableInk(const QColor& designed, const QColor& background, const QColor& other) {
  if (background.rgb() == ColourFromBgr(kClTeal).rgb()) return designed;
  if (ContrastRatio(designed, background) >= kReadableContrast) return designed;
  QColor best;
  double bestRatio = 0;
  for (std::int32_t bgr : {0xFFFFFF, kClYellow, kClBlack, kClMaroon}) {
    const QColor c = ColourFromBgr(bgr);
    if (other.isValid() && Close(c, other)) continue;
    const double ratio = ContrastRatio(c, background);
    if (ratio > bestRatio) {
      best = c;
      bestRatio = ratio;
    }
  }
  return best;
}

QColor MarkInk(const QColor& background) { return ReadableInk(ColourFromBgr(kClYellow), background); }

void PaintBackground(QWidget* w, std::int32_t bgr) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, ColourFromBgr(bgr));
  w->setPalette(p);
  w->setAutoFillBackground(true);
  ApplyDesignedInk(w);
  for (QWidget* child : w->findChildren<QWidget*>()) {
    // Another window keeps to its own colour.
    if (!child->isWindow()) ApplyDesignedInk(child);
  }
}

void SetTextColour(QWidget* w, std::int32_t bgr) {
  w->setProperty(kDesignedInk, bgr);
  ApplyDesignedInk(w);
}

std::optional<std::int32_t> DesignedInk(const QWidget* w) {
  const QVariant designed = w->property(kDesignedInk);
  if (!designed.isValid()) return std::nullopt;
  return designed.toInt();
}

void SetMarkColour(QWidget* w, std::int32_t bgr) {
  w->setProperty(kDesignedFill, bgr);
  ApplyDesignedInk(w);
}

}  // namespace zemrik
