#include "ui/art/card_renderer.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgRenderer>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <memory>

namespace zemrik {

namespace {

// Debug output (parse times) is off unless QT_LOGGING_RULES turns it on.
Q_LOGGING_CATEGORY(lcCardArt, "zemrik.cardart", QtInfoMsg)

// Part of each deck's back cut away on each side, as a fraction of its width
// and height: its own border, so that only the pattern shows inside the
// outline every back shares.
constexpr qreal kBackCrop = 0.06;

// How light an inked back is on average, 0 black to 1 white: about as light
// as the navy default.
constexpr qreal kBackLightness = 0.365;

// Indexed by Suit (1 diamonds .. 4 clubs).
constexpr std::array<char16_t, 5> kSuitSigns{u' ', u'\u2666', u'\u2660', u'\u2665', u'\u2663'};

bool isRed(Suit suit) { return suit == Suit::Diamonds || suit == Suit::Hearts; }

// Ranks 1, 11, 12 and 13 get letters; every other rank prints as its number.
QString rankLabel(int rank) {
  switch (rank) {
    case 1: return QStringLiteral("A");
    case 11: return QStringLiteral("J");
    case 12: return QStringLiteral("Q");
    case 13: return QStringLiteral("K");
    default: return QString::number(rank);
  }
}

// Sized in device pixels but carrying the ratio, so painting uses logical coordinates; transparent
// so rounded corners stay clear.
QImage blankImage(QSize logical, qreal dpr) {
  QImage image(DevicePixels(logical, dpr), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::transparent);
  return image;
}

// Inset by half a pixel so a 1-pixel pen stroke lies wholly inside the picture instead of half
// outside it.
QRectF cardOutline(const QRectF& rect) { return rect.adjusted(0.5, 0.5, -0.5, -0.5); }
qreal cornerRadius(const QRectF& rect) { return rect.width() / 14.0; }

void drawPlainFace(QPainter& painter, const QRectF& rect, CardId id) {
  const Suit suit = SuitOf(id);
  // The sign table is indexed by the suit's numeric value; slot 0 is a blank for no suit.
  const QString sign = QChar(kSuitSigns[static_cast<std::size_t>(suit)]);
  painter.setPen(QPen(QColor(90, 90, 90), 1.0));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(cardOutline(rect), cornerRadius(rect), cornerRadius(rect));

  painter.setPen(isRed(suit) ? QColor(200, 0, 0) : Qt::black);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  // At least 6 pixels so small cards keep a readable corner; a 100-pixel-high card gets 16.
  font.setPixelSize(qMax(6, qRound(rect.height() * 0.16)));
  painter.setFont(font);
  const QRectF corner(rect.left() + rect.width() * 0.06, rect.top() + rect.height() * 0.03,
                      rect.width() * 0.3, rect.height() * 0.36);
  painter.drawText(corner, Qt::AlignHCenter | Qt::AlignTop, rankLabel(RankOf(id)) + u'\n' + sign);
  font.setPixelSize(qMax(8, qRound(rect.height() * 0.4)));
  painter.setFont(font);
  painter.drawText(rect.adjusted(0, rect.height() * 0.15, 0, 0), Qt::AlignCenter, sign);
}

// Every back has the same card: a white edge inside a grey outline with
// rounded corners, and its own pattern in the rounded field within.
void drawFramedBack(QPainter& painter, const QRectF& rect, qreal crop,
                    const std::function<void(QPainter&, const QRectF&)>& pattern) {
  painter.setPen(QPen(QColor(90, 90, 90), 1.0));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(cardOutline(rect), cornerRadius(rect), cornerRadius(rect));
  // The white edge is 3.5/72 of the width: a 72-wide card has a 3.5-pixel edge.
  const qreal edge = rect.width() * 3.5 / 72.0;
  const QRectF field = rect.adjusted(edge, edge, -edge, -edge);
  QPainterPath clip;
  clip.addRoundedRect(field, cornerRadius(rect) / 2, cornerRadius(rect) / 2);
  painter.save();
  painter.setClipPath(clip, Qt::IntersectClip);
  // The pattern is enlarged so the crop fraction falls outside the clip on each side: with crop
  // 0.06 a 60-wide field gets a 68.2-wide pattern, about 4.1 clipped per side.
  const QSizeF whole(field.width() / (1 - 2 * crop), field.height() / (1 - 2 * crop));
  pattern(painter, QRectF(QPointF(field.center().x() - whole.width() / 2,
                                  field.center().y() - whole.height() / 2),
                          whole));
  painter.restore();
}

// Without a deck each back still gets a colour and hatch of its own, so the
// background dialog keeps sixteen choices that can be told apart.
void drawPlainBack(QPainter& painter, const QRectF& rect, int back) {
  static constexpr std::array<Qt::BrushStyle, 4> kHatches{
      Qt::DiagCrossPattern, Qt::CrossPattern, Qt::BDiagPattern, Qt::Dense6Pattern};
  drawFramedBack(painter, rect, 0, [back](QPainter& p, const QRectF& field) {
    // Hue steps 45 degrees per back, so backs 1 and 9 share hue and hatch; only the value (150 for
    // backs up to 8, 90 above) tells such pairs apart.
    const QColor ground = QColor::fromHsv((back - 1) * 45 % 360, 200, back <= 8 ? 150 : 90);
    p.fillRect(field, ground);
    p.fillRect(field, QBrush(ground.lighter(170), kHatches[static_cast<std::size_t>(back - 1) % 4]));
  });
}

// Prints a pattern in one ink: its grey levels, stretched to run from its
// darkest to its lightest few percent, go from the ink to white, bent by a
// power that gives the part of `image` inside `visible` the lightness
// kBackLightness on average (as near as the pattern allows: a pattern of
// two flat colours keeps its share of each).
void printInInk(QImage& image, const QRect& visible, const QColor& ink) {
  // Counted only inside `visible`, so the deck's own border, which the frame clips away, does not
  // sway the levels.
  std::array<qint64, 256> histogram{};
  qint64 total = 0;
  for (int y = visible.top(); y <= visible.bottom(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = visible.left(); x <= visible.right(); ++x) {
      ++histogram[static_cast<std::size_t>(qGray(line[x]))];
      ++total;
    }
  }
  // An empty visible area leaves the image as it is.
  if (total == 0) return;
  // Two percent of the pixels at each end are treated as outliers: of 10000 pixels, the darkest
  // and lightest 200.
  const qint64 tail = total / 50;
  int low = 0;
  // The low bound stops at 254 and the high one stays above it, so high - low is never zero in
  // `level`.
  for (qint64 seen = histogram[0]; low < 254 && seen < tail; seen += histogram[static_cast<std::size_t>(++low)]) {
  }
  int high = 255;
  for (qint64 seen = histogram[255]; high > low + 1 && seen < tail;
       seen += histogram[static_cast<std::size_t>(--high)]) {
  }
  const auto level = [low, high](int grey) {
    return std::clamp(static_cast<qreal>(grey - low) / (high - low), qreal(0), qreal(1));
  };
  // The printed lightness is the ink's plus (1 - ink) times the mean of level^power over the
  // histogram.
  const qreal inkLightness = qGray(ink.rgb()) / 255.0;
  const auto lightness = [&](qreal power) {
    qreal sum = 0;
    for (int grey = 0; grey < 256; ++grey) {
      sum += histogram[static_cast<std::size_t>(grey)] * std::pow(level(grey), power);
    }
    return inkLightness + (1 - inkLightness) * sum / total;
  };
  // Lightness falls as the power grows: halve the range on a log scale.
  qreal lowPower = 0.1, highPower = 10;
  // Levels lie in 0..1, so a larger power darkens; 30 geometric halvings of 0.1..10 settle the
  // power, and an unreachable target leaves it at a bound.
  for (int step = 0; step < 30; ++step) {
    const qreal middle = std::sqrt(lowPower * highPower);
    (lightness(middle) > kBackLightness ? lowPower : highPower) = middle;
  }
  const qreal power = std::sqrt(lowPower * highPower);
  // A 256-entry table maps each grey to a blend from the ink (t = 0) to white (t = 1).
  std::array<QRgb, 256> colours{};
  for (int grey = 0; grey < 256; ++grey) {
    const qreal t = std::pow(level(grey), power);
    colours[static_cast<std::size_t>(grey)] =
        qRgb(qRound(ink.red() + (255 - ink.red()) * t), qRound(ink.green() + (255 - ink.green()) * t),
             qRound(ink.blue() + (255 - ink.blue()) * t));
  }
  // The whole image is recoloured, the cropped margin too, since the frame clips that part anyway.
  for (int y = 0; y < image.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = colours[static_cast<std::size_t>(qGray(line[x]))];
  }
}

}  // namespace

// Each side is rounded separately: 71x96 at ratio 1.25 gives 89x120.
QSize DevicePixels(QSize logical, qreal dpr) {
  return QSize(qRound(logical.width() * dpr), qRound(logical.height() * dpr));
}

PictureKey CardPictureKey(const CardRequest& card, const DeckStamp& stamp) {
  const CardSource& source = card.source;
  // The crop and ink go into the key, so changing either makes new pictures instead of reusing
  // stored ones; plain pictures are keyed by the deck path rather than a stamp.
  QString look = source.back != 0 ? QStringLiteral("framed,%1").arg(kBackCrop) : QStringLiteral("whole");
  if (source.ink.isValid()) look += QStringLiteral(",ink%1,%2").arg(source.ink.name()).arg(kBackLightness);
  return PictureKey{stamp.found() ? QStringLiteral("deck") : QStringLiteral("plain"),
                    stamp.found() ? stamp.text : QString(QLatin1String(source.deck->path)),
                    source.element,
                    look,
                    kPictureDrawingVersion,
                    RendererIdentity(),
                    {},
                    DevicePixels(card.logical, card.dpr),
                    card.dpr};
}

CardRenderer::CardRenderer(DeckCatalogue& catalogue) : m_catalogue(catalogue) {}

bool CardRenderer::drawDeck(const DeckStamp& stamp, const std::vector<const CardRequest*>& cards,
                            bool onWorker, const std::function<bool()>& stopped, const Deliver& deliver) {
  // Nothing to draw: no parse, and false so no memory trim is asked for.
  if (cards.empty()) return false;
  std::unique_ptr<QSvgRenderer> svg;
  // Counted alive for as long as it is held, also when drawing fails.
  struct Alive {
    std::atomic<int>* count = nullptr;
    ~Alive() {
      if (count) --*count;
    }
  } alive;
  if (stamp.found()) {
    QElapsedTimer clock;
    clock.start();
    svg = std::make_unique<QSvgRenderer>(stamp.path);
    qCDebug(lcCardArt) << "parsed" << stamp.path << "in" << clock.elapsed() << "ms";
    ++m_counts.decksParsed;
    ++m_counts.decksAlive;
    alive.count = &m_counts.decksAlive;
    // An unreadable deck still counts as parsed; its cards all fall back to plain ones.
    if (!svg->isValid()) {
      m_catalogue.warnOnce(
          stamp.path, QStringLiteral("Card deck %1 could not be read; drawing plain cards instead").arg(stamp.path));
    }
  }
  const bool readable = svg && svg->isValid();
  for (const CardRequest* card : cards) {
    if (stopped && stopped()) break;
    const QString& element = card->source.element;
    // Each element is checked on its own: a missing one becomes a plain card, warned once per path
    // and element.
    QSvgRenderer* source = readable && svg->elementExists(element) ? svg.get() : nullptr;
    if (readable && !source) {
      m_catalogue.warnOnce(stamp.path + u'#' + element,
                           QStringLiteral("Card deck %1 has no element \"%2\"; drawing a plain card instead")
                               .arg(stamp.path, element));
    }
    if (!source) m_usedFallback = true;
    // The test hook runs before drawing and may throw, which the callers handle.
    if (m_drawFault) m_drawFault(card->key, onWorker);
    const QImage image = drawCard(source, *card);
    ++m_counts.rendered;
    // The flag is false for plain cards, which the caller keeps off disk.
    deliver(*card, image, source != nullptr);
  }
  // Reports whether a document was parsed, readable or not, so the caller can free its memory
  // afterwards.
  return svg != nullptr;
}

QImage CardRenderer::drawCard(QSvgRenderer* svg, const CardRequest& card) {
  const qreal dpr = card.dpr;
  const CardSource& from = card.source;
  QImage image = blankImage(card.logical, dpr);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::TextAntialiasing);
  const QRectF rect(QPointF(0, 0), QSizeF(card.logical));
  const QString& element = from.element;
  // Order of cases: inked deck back, plain-colour deck back, whole deck element (faces), then the
  // plain back or plain face.
  if (svg && from.back != 0 && from.ink.isValid()) {
    const QColor& ink = from.ink;
    drawFramedBack(painter, rect, kBackCrop, [svg, &element, &ink, dpr](QPainter& p, const QRectF& r) {
      // Drawn on white apart from the card, so that the levels are the
      // pattern's alone.
      QImage pattern(DevicePixels(r.size().toSize(), dpr), QImage::Format_RGB32);
      pattern.fill(Qt::white);
      {
        QPainter onPattern(&pattern);
        onPattern.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        svg->render(&onPattern, element, QRectF(QPointF(0, 0), QSizeF(pattern.size())));
      }
      // The crop is rounded up in pattern pixels, matching what the frame clips: a 100-pixel-wide
      // pattern loses 6 on each side.
      const int cropX = qCeil(pattern.width() * kBackCrop), cropY = qCeil(pattern.height() * kBackCrop);
      printInInk(pattern, pattern.rect().adjusted(cropX, cropY, -cropX, -cropY), ink);
      p.drawImage(r, pattern);
    });
  } else if (svg && from.back != 0) {
    drawFramedBack(painter, rect, kBackCrop,
                   [svg, &element](QPainter& p, const QRectF& r) { svg->render(&p, element, r); });
  } else if (svg) {
    svg->render(&painter, element, rect);
  } else if (from.back != 0) {
    drawPlainBack(painter, rect, from.back);
  } else {
    drawPlainFace(painter, rect, from.face);
  }
  painter.end();
  return image;
}

QImage CardRenderer::buttonPicture(const QPixmap& card, qreal dpr) {
  QImage picture = blankImage(kButtonPictureSize, dpr);
  QPainter painter(&picture);
  // Centred across the button and flush with its top edge.
  painter.drawPixmap(QPointF((kButtonPictureSize.width() - kButtonCardSize.width()) / 2.0, 0), card);
  painter.end();
  return picture;
}

std::array<QFont, 3> CardRenderer::splashFonts() {
  QFont title(QStringLiteral("Liberation Serif"));
  title.setPixelSize(52);
  title.setBold(true);
  title.setItalic(true);
  QFont maker(QStringLiteral("Liberation Sans"));
  maker.setPixelSize(15);
  QFont team(QStringLiteral("DejaVu Sans"));
  team.setPixelSize(11);
  return {title, maker, team};
}

std::array<QString, 3> CardRenderer::splashTexts() {
  return {QCoreApplication::translate("zemrik::AppTitle", "RV Zemrik"),
          QCoreApplication::translate("zemrik::CardRenderer", "Igra sa kartama za jednog igraca"),
          QCoreApplication::translate("zemrik::AboutBox", "Zemrik razvojni tim")};
}

QFont CardRenderer::fittedFont(QFont font, const QString& text, int width) {
  // Shrinks one pixel at a time until the text fits the width or the size reaches 8.
  while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(text) > width) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  return font;
}

QImage CardRenderer::splashPicture(const std::array<QPixmap, 4>& fan, const std::array<QFont, 3>& fonts,
                                   const std::array<QString, 3>& texts, qreal dpr) {
  QImage picture = blankImage(kSplashSize, dpr);
  QPainter painter(&picture);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::TextAntialiasing);
  const QRectF area(QPointF(0, 0), QSizeF(kSplashSize));
  QRadialGradient felt(QPointF(130, 85), 330);
  felt.setColorAt(0, QColor(20, 110, 55));
  felt.setColorAt(1, QColor(4, 48, 22));
  painter.fillRect(area, felt);
  painter.setPen(QPen(QColor(212, 175, 55), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(area.adjusted(3, 3, -3, -3));

  // The fan turns about a point below the cards.
  const QPointF pivot(128, 185);
  for (std::size_t i = 0; i < fan.size(); ++i) {
    painter.save();
    painter.translate(pivot);
    // Angles -30, -10, 10 and 30 degrees make the four cards a symmetric fan about the pivot.
    painter.rotate(-30.0 + 20.0 * static_cast<qreal>(i));
    // Each card's bottom edge sits 62 pixels above the pivot, centred on the rotated axis.
    painter.drawPixmap(QPointF(-kCardSize.width() / 2.0, -kCardSize.height() - 62.0), fan[i]);
    painter.restore();
  }

  painter.setFont(fittedFont(fonts[0], texts[0]));
  // A translucent black copy drawn 2 pixels right and down is the title's shadow under the gold
  // text.
  painter.setPen(QColor(0, 0, 0, 120));
  painter.drawText(QRectF(252, 30, 240, 64), Qt::AlignCenter, texts[0]);
  QLinearGradient gold(0, 30, 0, 92);
  gold.setColorAt(0, QColor(255, 236, 140));
  gold.setColorAt(1, QColor(212, 160, 30));
  painter.setPen(QPen(QBrush(gold), 1));
  painter.drawText(QRectF(250, 28, 240, 64), Qt::AlignCenter, texts[0]);

  painter.setFont(fittedFont(fonts[1], texts[1]));
  painter.setPen(Qt::white);
  painter.drawText(QRectF(250, 98, 240, 22), Qt::AlignCenter, texts[1]);
  painter.setFont(fittedFont(fonts[2], texts[2]));
  painter.setPen(QColor(190, 220, 200));
  painter.drawText(QRectF(250, 134, 240, 18), Qt::AlignCenter, texts[2]);
  painter.end();
  return picture;
}

QImage CardRenderer::iconPicture(QSvgRenderer& svg, int size) {
  // An unreadable SVG gives a null image, which makes the icon come out empty.
  if (!svg.isValid()) return {};
  // Square and at ratio 1; the SVG is rendered to fill the whole image.
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  svg.render(&painter);
  painter.end();
  return image;
}

}  // namespace zemrik
