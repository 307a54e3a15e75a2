#include "ui/art/card_art.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QLinearGradient>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "play/game_engine.h"
#include "ui/art/picture_key.h"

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

// Where a deck file was found, and what tells one version of it from
// another; a deck that was looked for and not found has an empty path.
struct CardArt::Stamp {
  QString path;
  qint64 size = 0;
  qint64 modified = 0;
  // Also changes when a file is replaced by one of the same size whose
  // modification time was kept.
  qint64 changed = 0;

  QString text;  // all of the above, as keys carry it

  bool found() const { return !path.isEmpty(); }
};

struct CardArt::Item {
  const DeckFile* deck = nullptr;
  QString element;
  QSize logical;
  qreal dpr = 1;
  // A back: the deck's pattern inside the outline all backs share.
  bool framedBack = false;
  // A back's pattern printed in this one ink on white; invalid: in the
  // deck's own colours.
  QColor ink;
  Fallback fallback;
  QString key;        // see assignKey()
  bool keep = false;  // kept on disk: its deck was found
};

// The pictures of one set that come from one deck: what is parsed, drawn
// and dropped in one go.
struct CardArt::Job {
  enum class State { Idle, Queued, Running, Done };
  QString deckPath;
  std::vector<Item> items;
  State state = State::Idle;
};

namespace {

using Naming = DeckFile::Naming;

// Debug output (parse times) is off unless QT_LOGGING_RULES turns it on.
Q_LOGGING_CATEGORY(lcCardArt, "zemrik.cardart", QtInfoMsg)

constexpr int kDrawingVersion = kPictureDrawingVersion;

// Pictures on disk that no run has used for this long are removed.
constexpr int kPruneUnusedDays = 60;

// The classic deck shows the aces to tens and the design "Spil 2". Its cards
// are nearly 72 x 101 in shape, so they are hardly stretched.
constexpr DeckFile kClassicDeck{"carddecks/svg-standard/standard.svgz", Naming::RankSuit};
// The illustrated jacks, queens and kings of the design "Spil 1". A hand
// shows only a strip about 40 pixels wide of each card but the last, so the
// faces must carry their rank and suit in the corner: this deck has both, in
// the top left corner, legible at 72 x 101. KDE's copy of the Dondorf deck,
// since GNOME's was dropped from Debian 13.
constexpr DeckFile kIllustratedDeck{"carddecks/svg-dondorf/dondorf.svgz", Naming::RankSuit};

// Part of each deck's back cut away on each side, as a fraction of its width
// and height: its own border, so that only the pattern shows inside the
// outline every back shares.
constexpr qreal kBackCrop = 0.06;

// Backs 1..8 are the set the background dialog always offers, 9..16 the set
// of the reveal mode; 8 is the default and is the classic deck's navy back
// as drawn. The others are one family with it: four fine patterns (the
// classic deck's, the Paris deck's ornament, the Tigullio check and the
// Oxygen lace), each printed in one ink on white with the same share of ink
// as the navy back, so that no back is paler, glossier or busier than the
// rest. Every pair of pattern and ink is used once. All four decks are in
// Debian 12 and 13 alike, and none makes the SVG parser complain.
struct BackSource {
  DeckFile deck;
  QRgb ink;  // 0: the deck's own colours
};
constexpr DeckFile kParisDeck{"carddecks/svg-gm-paris/paris.svgz", Naming::RankSuit};
constexpr DeckFile kCheckDeck{"aisleriot/cards/tigullio.svgz", Naming::SuitRank};
constexpr DeckFile kLaceDeck{"carddecks/svg-oxygen-air/oxygen-air.svgz", Naming::RankSuit};
constexpr QRgb kRed = 0xffa31d24, kGreen = 0xff1e6b3c, kBlack = 0xff262626, kMaroon = 0xff7a1f3d,
               kBlue = 0xff1f4e9c, kBrown = 0xff6d3b17, kViolet = 0xff5b2d83, kTeal = 0xff0f6466;
constexpr std::array<BackSource, kCardBacks> kBackSources{{
    {kParisDeck, kRed},
    {kCheckDeck, kGreen},
    {kLaceDeck, kBlack},
    {kClassicDeck, kMaroon},
    {kParisDeck, kBlue},
    {kCheckDeck, kBrown},
    {kLaceDeck, kViolet},
    {kClassicDeck, 0},  // navy, the default
    {kParisDeck, kBlack},
    {kCheckDeck, kBlue},
    {kLaceDeck, kTeal},
    {kClassicDeck, kGreen},
    {kParisDeck, kViolet},
    {kCheckDeck, kMaroon},
    {kLaceDeck, kBrown},
    {kClassicDeck, kRed},
}};

// How light an inked back is on average, 0 black to 1 white: about as light
// as the navy default.
constexpr qreal kBackLightness = 0.365;

const QString kBackElement = QStringLiteral("back");

// The toolbar's pictures: a card as tall as the button picture.
constexpr QSize kButtonCardSize{26, 36};  // 36 * 72 / 101, rounded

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

QImage blankImage(QSize logical, qreal dpr) {
  QImage image(devicePixels(logical, dpr), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::transparent);
  return image;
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

// Every back has the same card: a white edge inside a grey outline with
// rounded corners, and its own pattern in the rounded field within.
void drawFramedBack(QPainter& painter, const QRectF& rect, qreal crop,
                    const std::function<void(QPainter&, const QRectF&)>& pattern) {
  painter.setPen(QPen(QColor(90, 90, 90), 1.0));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(cardOutline(rect), cornerRadius(rect), cornerRadius(rect));
  const qreal edge = rect.width() * 3.5 / 72.0;
  const QRectF field = rect.adjusted(edge, edge, -edge, -edge);
  QPainterPath clip;
  clip.addRoundedRect(field, cornerRadius(rect) / 2, cornerRadius(rect) / 2);
  painter.save();
  painter.setClipPath(clip, Qt::IntersectClip);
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
  std::array<qint64, 256> histogram{};
  qint64 total = 0;
  for (int y = visible.top(); y <= visible.bottom(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = visible.left(); x <= visible.right(); ++x) {
      ++histogram[static_cast<std::size_t>(qGray(line[x]))];
      ++total;
    }
  }
  if (total == 0) return;
  const qint64 tail = total / 50;
  int low = 0;
  for (qint64 seen = histogram[0]; low < 254 && seen < tail; seen += histogram[static_cast<std::size_t>(++low)]) {
  }
  int high = 255;
  for (qint64 seen = histogram[255]; high > low + 1 && seen < tail;
       seen += histogram[static_cast<std::size_t>(--high)]) {
  }
  const auto level = [low, high](int grey) {
    return std::clamp(static_cast<qreal>(grey - low) / (high - low), qreal(0), qreal(1));
  };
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
  for (int step = 0; step < 30; ++step) {
    const qreal middle = std::sqrt(lowPower * highPower);
    (lightness(middle) > kBackLightness ? lowPower : highPower) = middle;
  }
  const qreal power = std::sqrt(lowPower * highPower);
  std::array<QRgb, 256> colours{};
  for (int grey = 0; grey < 256; ++grey) {
    const qreal t = std::pow(level(grey), power);
    colours[static_cast<std::size_t>(grey)] =
        qRgb(qRound(ink.red() + (255 - ink.red()) * t), qRound(ink.green() + (255 - ink.green()) * t),
             qRound(ink.blue() + (255 - ink.blue()) * t));
  }
  for (int y = 0; y < image.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = colours[static_cast<std::size_t>(qGray(line[x]))];
  }
}

QImage renderItem(QSvgRenderer* svg, const QString& element, QSize logical, qreal dpr, bool framedBack,
                  const QColor& ink, const std::function<void(QPainter&, const QRectF&)>& fallback) {
  QImage image = blankImage(logical, dpr);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::TextAntialiasing);
  const QRectF rect(QPointF(0, 0), QSizeF(logical));
  if (svg) {
    if (framedBack && ink.isValid()) {
      drawFramedBack(painter, rect, kBackCrop, [svg, &element, &ink, dpr](QPainter& p, const QRectF& r) {
        // Drawn on white apart from the card, so that the levels are the
        // pattern's alone.
        QImage pattern(devicePixels(r.size().toSize(), dpr), QImage::Format_RGB32);
        pattern.fill(Qt::white);
        {
          QPainter onPattern(&pattern);
          onPattern.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
          svg->render(&onPattern, element, QRectF(QPointF(0, 0), QSizeF(pattern.size())));
        }
        const int cropX = qCeil(pattern.width() * kBackCrop), cropY = qCeil(pattern.height() * kBackCrop);
        printInInk(pattern, pattern.rect().adjusted(cropX, cropY, -cropX, -cropY), ink);
        p.drawImage(r, pattern);
      });
    } else if (framedBack) {
      drawFramedBack(painter, rect, kBackCrop,
                     [svg, &element](QPainter& p, const QRectF& r) { svg->render(&p, element, r); });
    } else {
      svg->render(&painter, element, rect);
    }
  } else {
    fallback(painter, rect);
  }
  painter.end();
  return image;
}

}  // namespace

CardArt::CardArt()
    : CardArt(QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation),
              PictureCache::defaultDir()) {}

CardArt::CardArt(QStringList dataDirs, QString cacheDir)
    : m_dataDirs(std::move(dataDirs)), m_disk(std::move(cacheDir)), m_pruneWanted(m_disk.enabled()) {}

CardArt::~CardArt() {
  {
    std::lock_guard lock(m_mutex);
    m_stop = true;
  }
  m_changed.notify_all();
  if (m_worker.joinable()) m_worker.join();
  // Writes still queued (the worker was held, or the program ends at once)
  // are cheap, and make the next start a warm one.
  for (const auto& [key, image] : m_writes) m_disk.write(key, image);
}

namespace {
std::unique_ptr<CardArt> s_shared;
// Pixmaps must go before the application object that owns the graphics
// system, so the shared instance does not wait for static destruction.
void releaseShared() { s_shared.reset(); }
}  // namespace

CardArt& CardArt::shared() {
  if (!s_shared) resetSharedForTesting(std::make_unique<CardArt>());
  return *s_shared;
}

QStringList CardArt::deckFiles() {
  QStringList files{QLatin1String(kClassicDeck.path), QLatin1String(kIllustratedDeck.path)};
  for (const BackSource& source : kBackSources) files.append(QLatin1String(source.deck.path));
  files.removeDuplicates();
  return files;
}

void CardArt::resetSharedForTesting(std::unique_ptr<CardArt> art) {
  static bool routineAdded = false;
  s_shared = std::move(art);
  if (s_shared && !routineAdded) {
    qAddPostRoutine(&releaseShared);
    routineAdded = true;
  }
}

// ---------------------------------------------------------------------------
// What the windows ask for, and the set each request belongs to.

CardArt::Item CardArt::faceItem(CardId id, FaceDesign design, QSize logical, qreal dpr) const {
  const bool court = RankOf(id) > 10;
  const DeckFile& deck = court && design == FaceDesign::Spil1 ? kIllustratedDeck : kClassicDeck;
  Item item;
  item.deck = &deck;
  item.element = elementOf(deck, id);
  item.logical = logical;
  item.dpr = dpr;
  item.fallback = [id](QPainter& painter, const QRectF& rect) { drawPlainFace(painter, rect, id); };
  return item;
}

CardArt::Item CardArt::backItem(int back, QSize logical, qreal dpr) const {
  Item item;
  const BackSource& source = kBackSources[static_cast<std::size_t>(back - 1)];
  item.deck = &source.deck;
  if (source.ink != 0) item.ink = QColor::fromRgb(source.ink);
  item.element = kBackElement;
  item.logical = logical;
  item.dpr = dpr;
  item.framedBack = true;
  item.fallback = [back](QPainter& painter, const QRectF& rect) { drawPlainBack(painter, rect, back); };
  return item;
}

// What the program shows before its toolbar: the toolbar's pictures and the
// splash's fan, all from the classic deck, so the start parses one file.
std::vector<CardArt::Item> CardArt::startItems(qreal dpr) const {
  std::vector<Item> items;
  for (const CardId id : {MakeCardId(1, Suit::Hearts), MakeCardId(11, Suit::Clubs),
                          MakeCardId(13, Suit::Hearts), MakeCardId(12, Suit::Spades)}) {
    items.push_back(faceItem(id, FaceDesign::Spil2, kButtonCardSize, dpr));
  }
  items.push_back(backItem(kDefaultCardBack, kButtonCardSize, dpr));
  for (const CardId id : {MakeCardId(1, Suit::Spades), MakeCardId(13, Suit::Hearts),
                          MakeCardId(12, Suit::Diamonds), MakeCardId(11, Suit::Clubs)}) {
    items.push_back(faceItem(id, FaceDesign::Spil2, kCardSize, dpr));
  }
  return items;
}

// What a game shows: the default back, every face of the design, and both
// previews of the new-game dialog.
std::vector<CardArt::Item> CardArt::tableItems(FaceDesign design, qreal dpr) const {
  std::vector<Item> items;
  items.push_back(backItem(kDefaultCardBack, kCardSize, dpr));
  for (CardId id = 1; id <= kDeckSize; ++id) items.push_back(faceItem(id, design, kCardSize, dpr));
  const FaceDesign other = design == FaceDesign::Spil1 ? FaceDesign::Spil2 : FaceDesign::Spil1;
  items.push_back(faceItem(MakeCardId(13, Suit::Clubs), other, kCardSize, dpr));
  return items;
}

std::vector<CardArt::Item> CardArt::backItems(int first, qreal dpr) const {
  std::vector<Item> items;
  for (int back = first; back < first + 8; ++back) items.push_back(backItem(back, kCardSize, dpr));
  return items;
}

QString CardArt::setName(Set set, qreal dpr, FaceDesign design) const {
  switch (set) {
    case Set::Table:
      return QStringLiteral("table%1@%2").arg(design == FaceDesign::Spil1 ? 1 : 2).arg(dpr);
    case Set::FirstBacks: return QStringLiteral("backs1@%1").arg(dpr);
    case Set::SecondBacks: return QStringLiteral("backs2@%1").arg(dpr);
  }
  return {};
}

namespace {
// The windows ask for the same few cards after every event: a number, not
// a text, finds a picture already handed out.
quint64 quickKey(int kind, int which, int design, qreal dpr) {
  return quint64(kind) | quint64(which) << 8 | quint64(design) << 16 | quint64(qRound(dpr * 1000)) << 24;
}
}  // namespace

QPixmap CardArt::face(CardId id, FaceDesign design, qreal dpr) {
  if (id < 1 || id > kDeckSize) return {};
  if (dpr <= 0) dpr = 1;
  const quint64 quick = quickKey(1, id, design == FaceDesign::Spil1 ? 1 : 2, dpr);
  if (const auto it = m_quick.constFind(quick); it != m_quick.cend()) return *it;
  const QPixmap picture = deckPicture(
      faceItem(id, design, kCardSize, dpr), [this, design, dpr] { return tableItems(design, dpr); },
      setName(Set::Table, dpr, design));
  m_quick.insert(quick, picture);
  return picture;
}

QPixmap CardArt::back(int back, qreal dpr) {
  if (back < 1 || back > kCardBacks) return {};
  if (dpr <= 0) dpr = 1;
  const quint64 quick = quickKey(2, back, 0, dpr);
  if (const auto it = m_quick.constFind(quick); it != m_quick.cend()) return *it;
  QPixmap picture;
  if (back == kDefaultCardBack) {
    picture = deckPicture(
        backItem(back, kCardSize, dpr), [this, dpr] { return tableItems(FaceDesign::Spil1, dpr); },
        setName(Set::Table, dpr, FaceDesign::Spil1));
  } else {
    const int first = back <= 8 ? 1 : 9;
    picture = deckPicture(
        backItem(back, kCardSize, dpr), [this, first, dpr] { return backItems(first, dpr); },
        setName(first == 1 ? Set::FirstBacks : Set::SecondBacks, dpr, FaceDesign::Spil1));
  }
  m_quick.insert(quick, picture);
  return picture;
}

QPixmap CardArt::backIfReady(int back, qreal dpr) {
  if (back < 1 || back > kCardBacks) return {};
  if (dpr <= 0) dpr = 1;
  const quint64 quick = quickKey(2, back, 0, dpr);
  if (const auto it = m_quick.constFind(quick); it != m_quick.cend()) return *it;
  Item item = backItem(back, kCardSize, dpr);
  assignKey(item);
  QPixmap picture;
  if (const auto it = m_pixmaps.constFind(item.key); it != m_pixmaps.cend()) {
    picture = *it;
  } else if (QImage image = takeImage(item.key); !image.isNull()) {
    picture = remember(item.key, std::move(image));
  } else if (item.keep) {
    if (const QImage stored = readStored(item.key); !stored.isNull()) {
      {
        std::lock_guard lock(m_mutex);
        m_produced.insert(item.key);
      }
      picture = remember(item.key, stored);
    }
  }
  if (picture.isNull()) {
    const Set set = back <= 8 ? Set::FirstBacks : Set::SecondBacks;
    prepare(set, dpr);
    // Drawn by the worker and yet not there (its drawing failed): asking
    // again would never bring it, so it is drawn here.
    bool drawnAndLost = false;
    {
      std::lock_guard lock(m_mutex);
      if (const auto it = m_sets.find(setName(set, dpr, FaceDesign::Spil1)); it != m_sets.end()) {
        for (const std::shared_ptr<Job>& job : it->second) {
          if (job->deckPath == QLatin1String(item.deck->path) && job->state == Job::State::Done) {
            drawnAndLost = true;
          }
        }
      }
    }
    return drawnAndLost ? this->back(back, dpr) : QPixmap();
  }
  m_quick.insert(quick, picture);
  return picture;
}

void CardArt::prepare(Set set, qreal dpr, FaceDesign design) {
  if (dpr <= 0) dpr = 1;
  std::function<std::vector<Item>()> items;
  switch (set) {
    case Set::Table: items = [this, design, dpr] { return tableItems(design, dpr); }; break;
    case Set::FirstBacks: items = [this, dpr] { return backItems(1, dpr); }; break;
    case Set::SecondBacks: items = [this, dpr] { return backItems(9, dpr); }; break;
  }
  const std::vector<std::shared_ptr<Job>> jobs = jobsFor(setName(set, dpr, design), items);
  {
    std::lock_guard lock(m_mutex);
    for (const std::shared_ptr<Job>& job : jobs) {
      if (job->state != Job::State::Idle) continue;
      job->state = Job::State::Queued;
      m_queue.push_back(job);
    }
  }
  ensureWorker();
  m_changed.notify_all();
}

// ---------------------------------------------------------------------------
// Composite pictures, drawn here from card pictures.

QPixmap CardArt::buttonPicture(int which, qreal dpr) {
  if (which < 1 || which > 5) return {};
  if (dpr <= 0) dpr = 1;
  const std::vector<Item> items = startItems(dpr);
  // A card centred in the button picture. The toolbar shows at start-up, so
  // all five come from the classic deck, the one file the start needs.
  const Item& card = items[static_cast<std::size_t>(which == 2 ? 4 : which == 1 ? 0 : which - 2)];
  const Stamp classic = stampOf(kClassicDeck);
  const QString key = PictureKey{QStringLiteral("button%1").arg(which),
                                 classic.found() ? classic.text : QStringLiteral("plain"),
                                 {},
                                 {},
                                 kDrawingVersion,
                                 RendererIdentity(),
                                 {},
                                 devicePixels(kButtonPictureSize, dpr),
                                 dpr}
                          .text();
  return composite(key, classic.found(), [&] {
    const QPixmap cardPicture = deckPicture(
        card, [this, dpr] { return startItems(dpr); }, QStringLiteral("start@%1").arg(dpr));
    QImage picture = blankImage(kButtonPictureSize, dpr);
    QPainter painter(&picture);
    painter.drawPixmap(QPointF((kButtonPictureSize.width() - kButtonCardSize.width()) / 2.0, 0),
                       cardPicture);
    painter.end();
    return picture;
  });
}

namespace {
// The title, the line under it and the makers' line of the splash.
std::array<QFont, 3> splashFonts() {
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
}  // namespace

QPixmap CardArt::splashPicture(qreal dpr) {
  if (dpr <= 0) dpr = 1;
  const Stamp classic = stampOf(kClassicDeck);
  const std::array<QFont, 3> fonts = splashFonts();
  const QString key = PictureKey{QStringLiteral("splash"),
                                 classic.found() ? classic.text : QStringLiteral("plain"),
                                 {},
                                 {},
                                 kDrawingVersion,
                                 RendererIdentity(),
                                 FontIdentity(QList<QFont>(fonts.begin(), fonts.end())),
                                 devicePixels(kSplashSize, dpr),
                                 dpr}
                          .text();
  return composite(key, classic.found(), [&] {
    const std::vector<Item> items = startItems(dpr);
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

    // The fan (ace, king, queen, jack of the classic deck) turns about a
    // point below the cards, ace at the back.
    const QPointF pivot(128, 185);
    for (std::size_t i = 0; i < 4; ++i) {
      const QPixmap card = deckPicture(
          items[5 + i], [this, dpr] { return startItems(dpr); }, QStringLiteral("start@%1").arg(dpr));
      painter.save();
      painter.translate(pivot);
      painter.rotate(-30.0 + 20.0 * static_cast<qreal>(i));
      painter.drawPixmap(QPointF(-kCardSize.width() / 2.0, -kCardSize.height() - 62.0), card);
      painter.restore();
    }

    painter.setFont(fonts[0]);
    painter.setPen(QColor(0, 0, 0, 120));
    painter.drawText(QRectF(252, 30, 240, 64), Qt::AlignCenter, QStringLiteral("RV Zemrik"));
    QLinearGradient gold(0, 30, 0, 92);
    gold.setColorAt(0, QColor(255, 236, 140));
    gold.setColorAt(1, QColor(212, 160, 30));
    painter.setPen(QPen(QBrush(gold), 1));
    painter.drawText(QRectF(250, 28, 240, 64), Qt::AlignCenter, QStringLiteral("RV Zemrik"));

    painter.setFont(fonts[1]);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(250, 98, 240, 22), Qt::AlignCenter,
                     QStringLiteral("Igra sa kartama za jednog igraca"));
    painter.setFont(fonts[2]);
    painter.setPen(QColor(190, 220, 200));
    painter.drawText(QRectF(250, 134, 240, 18), Qt::AlignCenter, QStringLiteral("Zemrik razvojni tim"));
    painter.end();
    return picture;
  });
}

QPixmap CardArt::composite(const QString& key, bool keep, const std::function<QImage()>& draw) {
  if (const auto it = m_pixmaps.constFind(key); it != m_pixmaps.cend()) return *it;
  if (keep) {
    if (const QImage stored = readStored(key); !stored.isNull()) return remember(key, stored);
  }
  const QImage image = draw();
  if (image.isNull()) return {};
  // A picture put together from a plain stand-in card would outlive the
  // fault that made it: it is drawn again at the next start.
  if (keep && m_disk.enabled() && !m_usedFallback.load()) {
    {
      std::lock_guard lock(m_mutex);
      m_writes.emplace_back(key, image);
    }
    ensureWorker();
    m_changed.notify_all();
  }
  return remember(key, image);
}

QPixmap CardArt::remember(const QString& key, QImage image) {
  const qreal dpr = image.devicePixelRatio();
  QPixmap pixmap = QPixmap::fromImage(std::move(image));
  pixmap.setDevicePixelRatio(dpr);
  m_pixmaps.insert(key, pixmap);
  return pixmap;
}

// ---------------------------------------------------------------------------
// Pictures of a deck: memory, then disk, then the set they belong to.

QPixmap CardArt::deckPicture(const Item& request, const std::function<std::vector<Item>()>& setItems,
                             const QString& setName) {
  Item item = request;
  assignKey(item);
  if (const auto it = m_pixmaps.constFind(item.key); it != m_pixmaps.cend()) return *it;
  if (QImage image = takeImage(item.key); !image.isNull()) return remember(item.key, image);
  if (item.keep) {
    if (const QImage stored = readStored(item.key); !stored.isNull()) {
      {
        std::lock_guard lock(m_mutex);
        m_produced.insert(item.key);
      }
      return remember(item.key, stored);
    }
  }
  // The deck of this picture is drawn now, here or by the worker if it has
  // begun; the rest of the set goes to the head of the worker's queue, so
  // that both threads work on what a window is waiting for.
  const std::vector<std::shared_ptr<Job>> jobs = jobsFor(setName, setItems);
  std::shared_ptr<Job> mine;
  {
    std::lock_guard lock(m_mutex);
    for (auto it = jobs.rbegin(); it != jobs.rend(); ++it) {
      if ((*it)->deckPath == QLatin1String(item.deck->path)) {
        mine = *it;
        continue;
      }
      if ((*it)->state == Job::State::Idle || (*it)->state == Job::State::Queued) {
        m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), *it), m_queue.end());
        (*it)->state = Job::State::Queued;
        m_queue.push_front(*it);
      }
    }
  }
  ensureWorker();
  m_changed.notify_all();
  if (mine) runOrWait(mine);
  if (QImage image = takeImage(item.key); !image.isNull()) return remember(item.key, image);
  // Not part of its set (a caller's mistake) or lost meanwhile: on its own.
  {
    std::lock_guard lock(m_mutex);
    m_produced.remove(item.key);
  }
  Job single;
  single.items.push_back(item);
  runJob(single, false);
  return remember(item.key, takeImage(item.key));
}

std::vector<std::shared_ptr<CardArt::Job>> CardArt::jobsFor(
    const QString& name, const std::function<std::vector<Item>()>& items) {
  {
    std::lock_guard lock(m_mutex);
    if (const auto it = m_sets.find(name); it != m_sets.end()) return it->second;
  }
  // One job per deck, in the order the set first names the decks.
  std::vector<std::shared_ptr<Job>> jobs;
  for (Item& item : items()) {
    assignKey(item);
    const QString path = QLatin1String(item.deck->path);
    auto job = std::find_if(jobs.begin(), jobs.end(),
                            [&path](const auto& j) { return j->deckPath == path; });
    if (job == jobs.end()) {
      jobs.push_back(std::make_shared<Job>());
      jobs.back()->deckPath = path;
      job = jobs.end() - 1;
    }
    (*job)->items.push_back(std::move(item));
  }
  std::lock_guard lock(m_mutex);
  return m_sets.emplace(name, std::move(jobs)).first->second;
}

void CardArt::assignKey(Item& item) {
  const Stamp stamp = stampOf(*item.deck);
  QString look = item.framedBack ? QStringLiteral("framed,%1").arg(kBackCrop) : QStringLiteral("whole");
  if (item.ink.isValid()) look += QStringLiteral(",ink%1,%2").arg(item.ink.name()).arg(kBackLightness);
  item.keep = stamp.found();
  item.key = PictureKey{item.keep ? QStringLiteral("deck") : QStringLiteral("plain"),
                        item.keep ? stamp.text : QString(QLatin1String(item.deck->path)),
                        item.element,
                        look,
                        kDrawingVersion,
                        RendererIdentity(),
                        {},
                        devicePixels(item.logical, item.dpr),
                        item.dpr}
                 .text();
}

QImage CardArt::readStored(const QString& key) {
  QImage stored = m_disk.read(key);
  if (!stored.isNull()) {
    std::lock_guard lock(m_mutex);
    ++m_counts.readFromDisk;
  }
  return stored;
}

CardArt::Stamp CardArt::stampOf(const DeckFile& deck) {
  const QString path = QLatin1String(deck.path);
  {
    std::lock_guard lock(m_mutex);
    if (const auto it = m_stamps.find(path); it != m_stamps.end()) return it->second;
  }
  Stamp stamp;
  for (const QString& dir : m_dataDirs) {
    const QFileInfo file(dir + u'/' + path);
    if (!file.isFile()) continue;
    stamp.path = file.absoluteFilePath();
    stamp.size = file.size();
    stamp.modified = file.lastModified().toMSecsSinceEpoch();
    stamp.changed = file.metadataChangeTime().toMSecsSinceEpoch();
    stamp.text = QStringLiteral("%1|%2|%3|%4")
                     .arg(stamp.path)
                     .arg(stamp.size)
                     .arg(stamp.modified)
                     .arg(stamp.changed);
    break;
  }
  if (!stamp.found()) {
    warnOnce(path, QStringLiteral("Card deck %1 not found under %2; drawing plain cards instead")
                       .arg(path, m_dataDirs.join(u':')));
  }
  std::lock_guard lock(m_mutex);
  return m_stamps.emplace(path, stamp).first->second;
}

void CardArt::runOrWait(const std::shared_ptr<Job>& job) {
  std::unique_lock lock(m_mutex);
  for (bool mine = false; !mine;) {
    switch (job->state) {
      case Job::State::Done: return;
      case Job::State::Running:
        // The worker or an earlier call has it: it is already as far along
        // as this thread would get. Should that drawing fail, the job is
        // idle again and this thread draws it.
        m_changed.wait(lock, [&] { return job->state != Job::State::Running; });
        break;
      case Job::State::Queued:
        m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), job), m_queue.end());
        mine = true;
        break;
      case Job::State::Idle: mine = true; break;
    }
  }
  job->state = Job::State::Running;
  ++m_busy;
  lock.unlock();
  try {
    runJob(*job, false);
  } catch (...) {
    // Out of memory, most likely. The job is not left running, or every
    // later request for its deck would wait for it for ever; the next one
    // tries again.
    lock.lock();
    job->state = Job::State::Idle;
    --m_busy;
    lock.unlock();
    m_changed.notify_all();
    throw;
  }
  lock.lock();
  job->state = Job::State::Done;
  --m_busy;
  lock.unlock();
  m_changed.notify_all();
  ensureWorker();
}

void CardArt::runJob(Job& job, bool onWorker) {
  // The deck is parsed only if one of the pictures is neither prepared nor on
  // disk, and dropped as soon as those pictures are drawn.
  std::vector<const Item*> missing;
  for (const Item& item : job.items) {
    {
      std::lock_guard lock(m_mutex);
      if (m_stop && onWorker) return;
      if (m_produced.contains(item.key)) continue;
    }
    if (item.keep) {
      if (const QImage stored = readStored(item.key); !stored.isNull()) {
        storeImage(item.key, stored, false, onWorker);
        continue;
      }
    }
    missing.push_back(&item);
  }
  if (missing.empty()) return;

  const Stamp stamp = stampOf(*job.items.front().deck);
  std::unique_ptr<QSvgRenderer> svg;
  if (stamp.found()) {
    QElapsedTimer clock;
    clock.start();
    svg = std::make_unique<QSvgRenderer>(stamp.path);
    qCDebug(lcCardArt) << "parsed" << stamp.path << "in" << clock.elapsed() << "ms";
    {
      std::lock_guard lock(m_mutex);
      ++m_counts.decksParsed;
      ++m_counts.decksAlive;
    }
    if (!svg->isValid()) {
      warnOnce(stamp.path,
               QStringLiteral("Card deck %1 could not be read; drawing plain cards instead").arg(stamp.path));
    }
  }
  const bool readable = svg && svg->isValid();
  for (const Item* item : missing) {
    if (onWorker) {
      std::lock_guard lock(m_mutex);
      if (m_stop) break;
    }
    QSvgRenderer* source = readable && svg->elementExists(item->element) ? svg.get() : nullptr;
    if (readable && !source) {
      warnOnce(stamp.path + u'#' + item->element,
               QStringLiteral("Card deck %1 has no element \"%2\"; drawing a plain card instead")
                   .arg(stamp.path, item->element));
    }
    if (!source) m_usedFallback = true;
    if (m_drawFault) m_drawFault(item->key, onWorker);
    const QImage image = renderItem(source, item->element, item->logical, item->dpr, item->framedBack,
                                    item->ink, item->fallback);
    {
      std::lock_guard lock(m_mutex);
      ++m_counts.rendered;
    }
    // A plain card stands in for a deck that may yet be installed: it is
    // not kept on disk.
    storeImage(item->key, image, source != nullptr, onWorker);
  }
  if (svg) {
    svg.reset();
    {
      std::lock_guard lock(m_mutex);
      --m_counts.decksAlive;
      m_trimWanted = true;
    }
    // The worker may be asleep with nothing else to do but this trim.
    m_changed.notify_all();
  }
}

QImage CardArt::takeImage(const QString& key) {
  std::lock_guard lock(m_mutex);
  return m_images.take(key);
}

void CardArt::storeImage(const QString& key, const QImage& image, bool writeToDisk, bool onWorker) {
  {
    std::lock_guard lock(m_mutex);
    m_images.insert(key, image);
    m_produced.insert(key);
    if (writeToDisk && m_disk.enabled() && !onWorker) m_writes.emplace_back(key, image);
  }
  if (writeToDisk && onWorker && m_disk.write(key, image)) {
    std::lock_guard lock(m_mutex);
    ++m_counts.written;
  }
}

// ---------------------------------------------------------------------------
// The worker thread.

void CardArt::ensureWorker() {
  std::lock_guard lock(m_mutex);
  if (m_worker.joinable() || m_stop) return;
  m_worker = std::thread([this] { workerLoop(); });
}

void CardArt::workerLoop() {
  std::unique_lock lock(m_mutex);
  for (;;) {
    m_changed.wait(lock, [&] {
      return m_stop || (m_hold == 0 && (!m_writes.empty() || !m_queue.empty() ||
                                        ((m_trimWanted || m_pruneWanted) && m_busy == 0)));
    });
    if (m_stop) return;
    if (!m_writes.empty()) {
      std::deque<std::pair<QString, QImage>> writes;
      writes.swap(m_writes);
      lock.unlock();
      int written = 0;
      for (const auto& [key, image] : writes) written += m_disk.write(key, image) ? 1 : 0;
      lock.lock();
      m_counts.written += written;
    } else if (!m_queue.empty()) {
      const std::shared_ptr<Job> job = m_queue.front();
      m_queue.pop_front();
      if (job->state != Job::State::Queued) continue;
      job->state = Job::State::Running;
      ++m_busy;
      lock.unlock();
      try {
        runJob(*job, true);
      } catch (const std::exception& e) {
        // Out of memory, most likely: a window that needs these pictures
        // draws them itself.
        qWarning() << "preparing card pictures failed:" << e.what();
      }
      lock.lock();
      job->state = Job::State::Done;
      --m_busy;
    } else if (m_pruneWanted) {
      m_pruneWanted = false;
      lock.unlock();
      m_disk.pruneUnusedSince(QDateTime::currentDateTimeUtc().addDays(-kPruneUnusedDays));
      lock.lock();
    } else {
      // A parsed deck leaves most of its memory free but still held by the
      // allocator; give it back once nothing is being parsed.
      m_trimWanted = false;
      lock.unlock();
#if defined(__GLIBC__)
      malloc_trim(0);
#endif
      lock.lock();
    }
    m_changed.notify_all();
  }
}

void CardArt::holdBackground() {
  std::lock_guard lock(m_mutex);
  ++m_hold;
}

void CardArt::releaseBackground() {
  {
    std::lock_guard lock(m_mutex);
    if (m_hold > 0) --m_hold;
  }
  ensureWorker();
  m_changed.notify_all();
}

void CardArt::waitForBackground() {
  ensureWorker();
  std::unique_lock lock(m_mutex);
  m_changed.wait(lock, [&] {
    return m_stop || m_hold > 0 ||
           (m_queue.empty() && m_writes.empty() && m_busy == 0 && !m_trimWanted && !m_pruneWanted);
  });
}

CardArt::Counts CardArt::counts() const {
  std::lock_guard lock(m_mutex);
  return m_counts;
}

void CardArt::warnOnce(const QString& key, const QString& message) {
  {
    std::lock_guard lock(m_mutex);
    if (m_warned.contains(key)) return;
    m_warned.insert(key);
  }
  qWarning().noquote() << message;
}

QIcon CardArt::icon() {
  if (!m_icon.isNull()) return m_icon;
  static const bool registered = (initCardArtResources(), true);
  Q_UNUSED(registered);
  QFile file(QStringLiteral(":/zemrik/zemrik.svg"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray svgText = file.readAll();
  const QString version = QString::fromLatin1(
      QCryptographicHash::hash(svgText, QCryptographicHash::Sha1).toHex().left(16));
  // Rendered here rather than left to an icon engine plugin, which a
  // minimal installation may lack; parsed only when a size is not on disk.
  // Every window carries all sizes to the window system when it is created
  // (a 256-pixel one alone is 256 KB): up to 64 pixels serve title bars and
  // task switchers, and desktops take larger ones from the installed icon.
  std::unique_ptr<QSvgRenderer> svg;
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64}) {
    const QString key = PictureKey{QStringLiteral("icon"), version, {}, {}, kDrawingVersion, RendererIdentity(),
                                   {}, QSize(size, size), 1}
                            .text();
    const QPixmap pixmap = composite(key, true, [&] {
      if (!svg) svg = std::make_unique<QSvgRenderer>(svgText);
      if (!svg->isValid()) return QImage();
      QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      svg->render(&painter);
      painter.end();
      return image;
    });
    if (pixmap.isNull()) return {};
    icon.addPixmap(pixmap);
  }
  m_icon = icon;
  return icon;
}

QIcon appIcon() { return CardArt::shared().icon(); }

}  // namespace zemrik
