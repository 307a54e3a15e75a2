#pragma once
// Draws the pictures: a card from its parsed SVG deck, the plain card that
// stands in for a missing deck or element, and the pictures put together
// from cards (the toolbar's, the splash, the icon). It makes QImages only,
// so the worker thread can use it; QPixmaps are made on the window thread.

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <array>
#include <atomic>
#include <functional>
#include <vector>

#include "ui/art/deck_catalogue.h"
#include "ui/art/picture_key.h"

class QSvgRenderer;

namespace zemrik {

// Bumped whenever the drawing in card_renderer.cpp changes, so that
// pictures kept on disk by an older build are not shown.
inline constexpr int kPictureDrawingVersion = 2;

// `logical` at `dpr` device pixels per logical pixel, as pictures are made.
QSize DevicePixels(QSize logical, qreal dpr);

// The key the picture of `card` is kept under: everything its look depends
// on, from the deck file found (`stamp`; not found: the plain card) to the
// ink of a back and the device pixels.
PictureKey CardPictureKey(const CardRequest& card, const DeckStamp& stamp);

class CardRenderer {
 public:
  // Says through `catalogue` what is wrong with a deck.
  explicit CardRenderer(DeckCatalogue& catalogue);

  // Draws `cards`, all of the deck at `stamp`: parses it (when found), draws
  // each card in turn and hands it to `deliver` with whether it came from
  // the deck (false: a plain card stands in), then drops the deck. Stops
  // before the next card once `stopped` says so. `onWorker` is passed on to
  // the fault set for testing. Returns whether a deck was parsed.
  using Deliver = std::function<void(const CardRequest& card, const QImage& image, bool fromDeck)>;
  bool drawDeck(const DeckStamp& stamp, const std::vector<const CardRequest*>& cards, bool onWorker,
                const std::function<bool()>& stopped, const Deliver& deliver);

  // One card from `svg` (none: its plain stand-in).
  static QImage drawCard(QSvgRenderer* svg, const CardRequest& card);
  // A toolbar picture: `card`, a kButtonCardSize card, in the middle.
  static QImage buttonPicture(const QPixmap& card, qreal dpr);
  // The splash: the fan of four kCardSize cards, ace at the back, and the
  // titles in `fonts` (splashFonts()) with the texts of splashTexts().
  static QImage splashPicture(const std::array<QPixmap, 4>& fan, const std::array<QFont, 3>& fonts,
                              const std::array<QString, 3>& texts, qreal dpr);
  // The title, the line under it and the makers' line of the splash.
  static std::array<QFont, 3> splashFonts();
  // The same three lines' texts, in the player's language.
  static std::array<QString, 3> splashTexts();
  // Each splash line is drawn in a box this wide, its font made smaller, a
  // pixel at a time, where a translation needs more room than the design's
  // text.
  static constexpr int kSplashTextWidth = 240;
  static QFont fittedFont(QFont font, const QString& text, int width = kSplashTextWidth);
  // The icon at `size` pixels square; a null image if `svg` could not be read.
  static QImage iconPicture(QSvgRenderer& svg, int size);

  struct Counts {
    std::atomic<int> decksParsed{0};  // SVG documents read, each time one is read
    std::atomic<int> decksAlive{0};   // SVG documents held right now
    std::atomic<int> rendered{0};     // pictures drawn from a deck or plain
  };
  const Counts& counts() const { return m_counts; }
  // Whether any card so far had to be drawn without its deck.
  bool usedFallback() const { return m_usedFallback.load(); }

  // Called before each card is drawn, on the thread that draws it. Set it
  // while nothing is being drawn.
  void setDrawFaultForTesting(std::function<void(const QString& key, bool onWorker)> fault) {
    m_drawFault = std::move(fault);
  }

 private:
  DeckCatalogue& m_catalogue;
  Counts m_counts;
  std::atomic<bool> m_usedFallback{false};
  std::function<void(const QString&, bool)> m_drawFault;
};

}  // namespace zemrik
