#include "ui/card_art.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QLinearGradient>
#include <QLoggingCategory>
#include <QPainter>
#include <QRadialGradient>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <array>
#include <utility>

#include "play/game_engine.h"

// rcc's registration function lives outside any namespace, and a static
// library keeps the resource object only if something refers to it.
static void initCardArtResources() { Q_INIT_RESOURCE(card_art); }

namespace zemrik {

struct DeckFile {
  // Aisleriot names a card "heart_10", KDE's decks name it "10_heart".
  enum class Naming { SuitRank, RankSuit };

  const char* path;  // below a generic data directory
  Naming naming;
};

namespace {

using Naming = DeckFile::Naming;

// Debug output (parse times) is off unless QT_LOGGING_RULES turns it on.
Q_LOGGING_CATEGORY(lcCardArt, "zemrik.cardart", QtInfoMsg)

// The classic deck shows the aces to tens and the design "Spil 2". Its cards
// are nearly 72 x 101 in shape, so they are hardly stretched.
constexpr DeckFile kClassicDeck{"carddecks/svg-standard/standard.svgz", Naming::RankSuit};
// The illustrated jacks, queens and kings of the design "Spil 1": bold
// full-figure portraits that stay readable at 72 x 101.
constexpr DeckFile kIllustratedDeck{"aisleriot/cards/guyenne-classic.svgz", Naming::SuitRank};

// Backs 1..8 are the set the background dialog always offers, 9..16 the set
// of the reveal mode; 8 is the default and comes from the classic deck, so
// a plain game parses one file. Each back is visibly unlike the others. The
// first set comes from small files (about 70 ms to parse all eight); the
// slower ones wait for the reveal mode.
constexpr std::array<DeckFile, kCardBacks> kBackDecks{{
    {"aisleriot/cards/anglo_modern.svgz", Naming::SuitRank},         // red and blue plaid
    {"aisleriot/cards/dondorf.svgz", Naming::SuitRank},              // edelweiss
    {"aisleriot/cards/ornamental.svgz", Naming::SuitRank},           // red, suit signs
    {"aisleriot/cards/tigullio.svgz", Naming::SuitRank},             // green dots
    {"aisleriot/cards/ancient_french.svgz", Naming::SuitRank},       // violet ornament
    {"aisleriot/cards/plastic.svgz", Naming::SuitRank},              // red, white stripes
    {"aisleriot/cards/gnomangelo.svgz", Naming::SuitRank},           // white foot on steel blue
    kClassicDeck,                                                    // navy
    {"carddecks/svg-oxygen-air/oxygen-air.svgz", Naming::RankSuit},  // black lace
    {"carddecks/svg-konqi-modern/konqi.svgz", Naming::RankSuit},     // dragons
    {"carddecks/svg-penguins/penguins.svgz", Naming::RankSuit},      // penguin
    {"carddecks/svg-nicu-white/white.svgz", Naming::RankSuit},       // four aces on blue
    {"carddecks/svg-jolly-royal/jolly-royal.svgz", Naming::RankSuit},  // dark red and gold
    {"carddecks/svg-oxygen/oxygen.svgz", Naming::RankSuit},          // green
    {"carddecks/svg-xskat-french/french.svgz", Naming::RankSuit},    // cream
    {"aisleriot/cards/slavic_costumes.svgz", Naming::SuitRank},      // gold carpet
}};

const QString kBackElement = QStringLiteral("back");

// Indexed by Suit (1 diamonds .. 4 clubs).
constexpr std::array<const char*, 5> kSuitNames{"", "diamond", "spade", "heart", "club"};
constexpr std::array<char16_t, 5> kSuitSigns{u' ', u'\u2666', u'\u2660', u'\u2665', u'\u2663'};

bool isRed(Suit suit) { return suit == Suit::Diamonds || suit == Suit::Hearts; }

QString rankName(int rank) {
  switch (rank) {
    case 11: return QStringLiteral("jack");
    case 12: return QStringLiteral("queen");
    case 13: return QStringLiteral("king");
    default: return QString::number(rank);
  }
}

QString rankLabel(int rank) {
  switch (rank) {
    case 1: return QStringLiteral("A");
    case 11: return QStringLiteral("J");
    case 12: return QStringLiteral("Q");
    case 13: return QStringLiteral("K");
    default: return QString::number(rank);
  }
}

QString elementOf(const DeckFile& deck, CardId id) {
  const QString suit = QLatin1String(kSuitNames[static_cast<std::size_t>(SuitOf(id))]);
  const QString rank = rankName(RankOf(id));
  return deck.naming == Naming::SuitRank ? suit + u'_' + rank : rank + u'_' + suit;
}

QSize devicePixels(QSize logical, qreal dpr) {
  return QSize(qRound(logical.width() * dpr), qRound(logical.height() * dpr));
}

QPixmap blankPixmap(QSize logical, qreal dpr) {
  QPixmap pixmap(devicePixels(logical, dpr));
  pixmap.setDevicePixelRatio(dpr);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

QRectF cardOutline(const QRectF& rect) { return rect.adjusted(0.5, 0.5, -0.5, -0.5); }
qreal cornerRadius(const QRectF& rect) { return rect.width() / 14.0; }

void drawPlainFace(QPainter& painter, const QRectF& rect, CardId id) {
  const Suit suit = SuitOf(id);
  const QString sign = QChar(kSuitSigns[static_cast<std::size_t>(suit)]);
  painter.setPen(QPen(QColor(90, 90, 90), 1.0));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(cardOutline(rect), cornerRadius(rect), cornerRadius(rect));

  painter.setPen(isRed(suit) ? QColor(200, 0, 0) : Qt::black);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(qMax(6, qRound(rect.height() * 0.16)));
  painter.setFont(font);
  const QRectF corner(rect.left() + rect.width() * 0.06, rect.top() + rect.height() * 0.03,
                      rect.width() * 0.3, rect.height() * 0.36);
  painter.drawText(corner, Qt::AlignHCenter | Qt::AlignTop, rankLabel(RankOf(id)) + u'\n' + sign);
  font.setPixelSize(qMax(8, qRound(rect.height() * 0.4)));
  painter.setFont(font);
  painter.drawText(rect.adjusted(0, rect.height() * 0.15, 0, 0), Qt::AlignCenter, sign);
}

// Without a deck each back still gets a colour and hatch of its own, so the
// background dialog keeps sixteen choices that can be told apart.
void drawPlainBack(QPainter& painter, const QRectF& rect, int back) {
  static constexpr std::array<Qt::BrushStyle, 4> kHatches{
      Qt::DiagCrossPattern, Qt::CrossPattern, Qt::BDiagPattern, Qt::Dense6Pattern};
  painter.setPen(QPen(QColor(90, 90, 90), 1.0));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(cardOutline(rect), cornerRadius(rect), cornerRadius(rect));
  const qreal margin = rect.width() * 0.08;
  const QRectF inner = rect.adjusted(margin, margin, -margin, -margin);
  const QColor ground = QColor::fromHsv((back - 1) * 45 % 360, 200, back <= 8 ? 150 : 90);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ground);
  painter.drawRoundedRect(inner, margin / 2, margin / 2);
  painter.setBrush(QBrush(ground.lighter(170), kHatches[static_cast<std::size_t>(back - 1) % 4]));
  painter.drawRoundedRect(inner, margin / 2, margin / 2);
}

}  // namespace

CardArt::CardArt() : CardArt(QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {}

CardArt::CardArt(QStringList dataDirs) : m_dataDirs(std::move(dataDirs)) {}

CardArt::~CardArt() = default;

namespace {
std::unique_ptr<CardArt> s_shared;
// Pixmaps must go before the application object that owns the graphics
// system, so the shared instance does not wait for static destruction.
void releaseShared() { s_shared.reset(); }
}  // namespace

CardArt& CardArt::shared() {
  if (!s_shared) {
    s_shared = std::make_unique<CardArt>();
    qAddPostRoutine(&releaseShared);
  }
  return *s_shared;
}

QPixmap CardArt::face(CardId id, FaceDesign design, qreal dpr) {
  return facePicture(id, design, kCardSize, dpr);
}

QPixmap CardArt::back(int back, qreal dpr) { return backPicture(back, kCardSize, dpr); }

QPixmap CardArt::facePicture(CardId id, FaceDesign design, QSize logical, qreal dpr) {
  if (id < 1 || id > kDeckSize) return {};
  const bool court = RankOf(id) > 10;
  const DeckFile& deck = court && design == FaceDesign::Spil1 ? kIllustratedDeck : kClassicDeck;
  return deckPicture(deck, elementOf(deck, id), logical, dpr,
                     [id](QPainter& painter, const QRectF& rect) { drawPlainFace(painter, rect, id); });
}

QPixmap CardArt::backPicture(int back, QSize logical, qreal dpr) {
  if (back < 1 || back > kCardBacks) return {};
  return deckPicture(kBackDecks[static_cast<std::size_t>(back - 1)], kBackElement, logical, dpr,
                     [back](QPainter& painter, const QRectF& rect) { drawPlainBack(painter, rect, back); });
}

QPixmap CardArt::buttonPicture(int which, qreal dpr) {
  if (which < 1 || which > 5) return {};
  if (dpr <= 0) dpr = 1;
  const QSize pixels = devicePixels(kButtonPictureSize, dpr);
  const QString key = QStringLiteral("button%1@%2x%3").arg(which).arg(pixels.width()).arg(pixels.height());
  if (const auto it = m_pixmaps.constFind(key); it != m_pixmaps.cend()) return *it;

  // A card as tall as the button picture, centred in it. The toolbar shows
  // at start-up, so all five come from the classic deck, the one file the
  // start needs anyway.
  const QSize card(qRound(kButtonPictureSize.height() * 72.0 / 101.0), kButtonPictureSize.height());
  QPixmap cardPicture;
  switch (which) {
    case 1: cardPicture = facePicture(MakeCardId(1, Suit::Hearts), FaceDesign::Spil2, card, dpr); break;
    case 2: cardPicture = backPicture(kDefaultCardBack, card, dpr); break;
    case 3: cardPicture = facePicture(MakeCardId(11, Suit::Clubs), FaceDesign::Spil2, card, dpr); break;
    case 4: cardPicture = facePicture(MakeCardId(13, Suit::Hearts), FaceDesign::Spil2, card, dpr); break;
    default: cardPicture = facePicture(MakeCardId(12, Suit::Spades), FaceDesign::Spil2, card, dpr); break;
  }
  QPixmap picture = blankPixmap(kButtonPictureSize, dpr);
  {
    QPainter painter(&picture);
    painter.drawPixmap(QPointF((kButtonPictureSize.width() - card.width()) / 2.0, 0), cardPicture);
  }
  m_pixmaps.insert(key, picture);
  return picture;
}

QPixmap CardArt::splashPicture(qreal dpr) {
  if (dpr <= 0) dpr = 1;
  const QSize pixels = devicePixels(kSplashSize, dpr);
  const QString key = QStringLiteral("splash@%1x%2").arg(pixels.width()).arg(pixels.height());
  if (const auto it = m_pixmaps.constFind(key); it != m_pixmaps.cend()) return *it;

  QPixmap picture = blankPixmap(kSplashSize, dpr);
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

  // The fan turns about a point below the cards, ace at the back. The splash
  // must show at once, so it too asks only the classic deck.
  const std::array<QPixmap, 4> fan{
      face(MakeCardId(1, Suit::Spades), FaceDesign::Spil2, dpr),
      face(MakeCardId(13, Suit::Hearts), FaceDesign::Spil2, dpr),
      face(MakeCardId(12, Suit::Diamonds), FaceDesign::Spil2, dpr),
      face(MakeCardId(11, Suit::Clubs), FaceDesign::Spil2, dpr),
  };
  const QPointF pivot(128, 185);
  for (std::size_t i = 0; i < fan.size(); ++i) {
    painter.save();
    painter.translate(pivot);
    painter.rotate(-30.0 + 20.0 * static_cast<qreal>(i));
    painter.drawPixmap(QPointF(-kCardSize.width() / 2.0, -kCardSize.height() - 62.0), fan[i]);
    painter.restore();
  }

  QFont title(QStringLiteral("Liberation Serif"));
  title.setPixelSize(52);
  title.setBold(true);
  title.setItalic(true);
  painter.setFont(title);
  painter.setPen(QColor(0, 0, 0, 120));
  painter.drawText(QRectF(252, 30, 240, 64), Qt::AlignCenter, QStringLiteral("RV Zemrik"));
  QLinearGradient gold(0, 30, 0, 92);
  gold.setColorAt(0, QColor(255, 236, 140));
  gold.setColorAt(1, QColor(212, 160, 30));
  painter.setPen(QPen(QBrush(gold), 1));
  painter.drawText(QRectF(250, 28, 240, 64), Qt::AlignCenter, QStringLiteral("RV Zemrik"));

  QFont maker(QStringLiteral("Liberation Sans"));
  maker.setPixelSize(15);
  painter.setFont(maker);
  painter.setPen(Qt::white);
  painter.drawText(QRectF(250, 98, 240, 22), Qt::AlignCenter,
                   QStringLiteral("Igra sa kartama za jednog igraca"));
  QFont team(QStringLiteral("DejaVu Sans"));
  team.setPixelSize(11);
  painter.setFont(team);
  painter.setPen(QColor(190, 220, 200));
  painter.drawText(QRectF(250, 134, 240, 18), Qt::AlignCenter, QStringLiteral("Zemrik razvojni tim"));
  painter.end();

  m_pixmaps.insert(key, picture);
  return picture;
}

QPixmap CardArt::deckPicture(const DeckFile& deck, const QString& element, QSize logical, qreal dpr,
                             const Fallback& fallback) {
  if (dpr <= 0) dpr = 1;
  const QSize pixels = devicePixels(logical, dpr);
  const QString key = QStringLiteral("%1#%2@%3x%4")
                          .arg(QLatin1String(deck.path), element)
                          .arg(pixels.width())
                          .arg(pixels.height());
  if (const auto it = m_pixmaps.constFind(key); it != m_pixmaps.cend()) return *it;

  QPixmap picture = blankPixmap(logical, dpr);
  QPainter painter(&picture);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::TextAntialiasing);
  const QRectF rect(QPointF(0, 0), QSizeF(logical));
  QSvgRenderer* svg = renderer(deck);
  if (svg && svg->elementExists(element)) {
    svg->render(&painter, element, rect);
  } else {
    if (svg) {
      warnOnce(key.section(u'@', 0, 0),
               QStringLiteral("Card deck %1 has no element \"%2\"; drawing a plain card instead")
                   .arg(QLatin1String(deck.path), element));
    }
    m_usedFallback = true;
    fallback(painter, rect);
  }
  painter.end();
  m_pixmaps.insert(key, picture);
  return picture;
}

QSvgRenderer* CardArt::renderer(const DeckFile& deck) {
  const QString path = QLatin1String(deck.path);
  if (const auto it = m_renderers.find(path); it != m_renderers.end()) return it->second.get();

  std::unique_ptr<QSvgRenderer> svg;
  for (const QString& dir : std::as_const(m_dataDirs)) {
    const QFileInfo file(dir + u'/' + path);
    if (!file.isFile()) continue;
    QElapsedTimer clock;
    clock.start();
    svg = std::make_unique<QSvgRenderer>(file.filePath());
    qCDebug(lcCardArt) << "parsed" << file.filePath() << "in" << clock.elapsed() << "ms";
    if (!svg->isValid()) {
      warnOnce(path, QStringLiteral("Card deck %1 could not be read; drawing plain cards instead")
                         .arg(file.filePath()));
      svg.reset();
    }
    break;
  }
  if (!svg) {
    warnOnce(path, QStringLiteral("Card deck %1 not found under %2; drawing plain cards instead")
                       .arg(path, m_dataDirs.join(u':')));
  }
  return m_renderers.emplace(path, std::move(svg)).first->second.get();
}

void CardArt::warnOnce(const QString& key, const QString& message) {
  if (m_warned.contains(key)) return;
  m_warned.insert(key);
  qWarning().noquote() << message;
}

QIcon appIcon() {
  static const bool registered = (initCardArtResources(), true);
  Q_UNUSED(registered);
  // Rendered here rather than left to an icon engine plugin, which a
  // minimal installation may lack.
  QSvgRenderer svg(QStringLiteral(":/zemrik/zemrik.svg"));
  QIcon icon;
  if (!svg.isValid()) return icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace zemrik
