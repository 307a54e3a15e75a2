#pragma once
// Colours as the design and the settings file give them, in blue-green-red
// integers, and how a window and its texts take them: the background fills
// the window, and a text whose design colour would not read on it is drawn
// in one that does.

#include <QColor>
#include <cstdint>
#include <optional>

class QWidget;

namespace zemrik {

// Colours as the settings file and the design give them: 00BBGGRR.
inline constexpr std::int32_t kClYellow = 0x00FFFF;
inline constexpr std::int32_t kClNavy = 0x800000;
inline constexpr std::int32_t kClLime = 0x00FF00;
inline constexpr std::int32_t kClMaroon = 0x000080;
inline constexpr std::int32_t kClBlack = 0x000000;
inline constexpr std::int32_t kClTeal = 0x808000;

QColor ColourFromBgr(std::int32_t bgr);
std::int32_t BgrFromColour(const QColor& colour);

// The window's colour; every text below it given a colour by SetTextColour
// is drawn again in a colour that reads on it (ReadableInk).
void PaintBackground(QWidget* w, std::int32_t bgr);
// The text colour the design gives `w`. Drawn as given wherever it reads on
// the window's colour; captions on button faces, which the background does
// not colour, always as given.
void SetTextColour(QWidget* w, std::int32_t bgr);
// The colour SetTextColour gave `w`, if any.
std::optional<std::int32_t> DesignedInk(const QWidget* w);

// The contrast ratio of two colours by their relative luminance (WCAG 2.x):
// 1 for equal colours, 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);
// The colour to draw a text in whose design colour is `designed`, on
// `background`. A player may choose any background, navy and black
// included, and a text in navy on navy is gone; so a designed colour that
// falls below 3:1 gives way to white, yellow, black or maroon, whichever
// reads best and is not close to `other` (the colour a text beside it is
// drawn in, so that a hover still shows). On the designed teal every
// designed colour stays as it is.
QColor ReadableInk(const QColor& designed, const QColor& background, const QColor& other = QColor());
inline constexpr double kReadableContrast = 3.0;

// The colour of the yellow marks (a selected or announced table card, the
// marked back) on `background`. Yellow marks a selection wherever it stands
// out; on yellow itself, the 65534 that stands in for it, white or any
// other light colour a mark in yellow would not show, so it gives way as a
// text does.
QColor MarkInk(const QColor& background);

// A mark the design draws in `bgr` (a tally stroke, a plain filled widget),
// on the window's colour: drawn again in a colour that reads, by the rule
// of the texts, whenever its window takes a colour (PaintBackground).
void SetMarkColour(QWidget* w, std::int32_t bgr);

}  // namespace zemrik
