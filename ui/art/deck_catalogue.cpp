#include "ui/art/deck_catalogue.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QtDebug>
#include <array>
#include <string_view>
#include <utility>

#include "play/game_engine.h"

namespace zemrik {

namespace {

using Naming = DeckFile::Naming;
using Index = DeckFile::Index;

// The classic deck shows the aces to tens and the design "Spil 2". Its cards
// are nearly 72 x 101 in shape, so they are hardly stretched.
constexpr DeckFile kClassicDeck{"carddecks/svg-standard/standard.svgz", Naming::RankSuit, Index::KdeName,
                                "Standard"};
// The illustrated jacks, queens and kings of the design "Spil 1". A hand
// shows only a strip about 40 pixels wide of each card but the last, so the
// faces must carry their rank and suit in the corner: this deck has both, in
// the top left corner, legible at 72 x 101. KDE's copy of the Dondorf deck,
// since GNOME's was dropped from Debian 13.
constexpr DeckFile kIllustratedDeck{"carddecks/svg-dondorf/dondorf.svgz", Naming::RankSuit, Index::KdeName,
                                    "Dondorf"};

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
constexpr DeckFile kParisDeck{"carddecks/svg-gm-paris/paris.svgz", Naming::RankSuit, Index::KdeName, "Paris"};
constexpr DeckFile kCheckDeck{"aisleriot/cards/tigullio.svgz", Naming::SuitRank, Index::GnomeFileName, "tigullio"};
constexpr DeckFile kLaceDeck{"carddecks/svg-oxygen-air/oxygen-air.svgz", Naming::RankSuit, Index::KdeName,
                             "Oxygen Air"};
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

// The patterns and inks in words, for a screen reader.
QString PatternWords(const DeckFile& deck) {
  const std::string_view path = deck.path;
  if (path == kParisDeck.path) return QCoreApplication::translate("zemrik::DeckCatalogue", "pariski ornament");
  if (path == kCheckDeck.path) return QCoreApplication::translate("zemrik::DeckCatalogue", "kockice");
  if (path == kLaceDeck.path) return QCoreApplication::translate("zemrik::DeckCatalogue", "cipka");
  return QCoreApplication::translate("zemrik::DeckCatalogue", "klasicna sara");
}

QString InkWords(QRgb ink) {
  switch (ink) {
    case kRed: return QCoreApplication::translate("zemrik::DeckCatalogue", "crvena");
    case kGreen: return QCoreApplication::translate("zemrik::DeckCatalogue", "zelena");
    case kBlack: return QCoreApplication::translate("zemrik::DeckCatalogue", "crna");
    case kMaroon: return QCoreApplication::translate("zemrik::DeckCatalogue", "bordo");
    case kBlue: return QCoreApplication::translate("zemrik::DeckCatalogue", "plava");
    case kBrown: return QCoreApplication::translate("zemrik::DeckCatalogue", "braon");
    case kViolet: return QCoreApplication::translate("zemrik::DeckCatalogue", "ljubicasta");
    case kTeal: return QCoreApplication::translate("zemrik::DeckCatalogue", "tirkizna");
    default: return QCoreApplication::translate("zemrik::DeckCatalogue", "teget");  // the classic deck's own navy
  }
}

// Indexed by Suit (1 diamonds .. 4 clubs).
constexpr std::array<const char*, 5> kSuitNames{"", "diamond", "spade", "heart", "club"};

QString rankName(int rank) {
  switch (rank) {
    case 11: return QStringLiteral("jack");
    case 12: return QStringLiteral("queen");
    case 13: return QStringLiteral("king");
    default: return QString::number(rank);
  }
}

// KDE's index of a deck: "[KDE Backdeck]" with the untranslated "Name" and
// the deck's "SVG" file beside the index. A few kilobytes; read no more.
constexpr qint64 kMaxIndexBytes = 256 * 1024;

struct KdeIndex {
  QString name;
  QString svg;
};

KdeIndex ReadKdeIndex(const QString& path) {
  KdeIndex index;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return index;
  const QByteArray bytes = file.read(kMaxIndexBytes);
  bool inDeck = false;
  for (const QByteArray& raw : bytes.split('\n')) {
    const QByteArray line = raw.trimmed();
    if (line.startsWith('[')) {
      inDeck = line == "[KDE Backdeck]";
    } else if (inDeck && line.startsWith("Name=")) {
      index.name = QString::fromUtf8(line.mid(5)).trimmed();
    } else if (inDeck && line.startsWith("SVG=")) {
      index.svg = QString::fromUtf8(line.mid(4)).trimmed();
    }
  }
  return index;
}

// The deck file an index at `folder`/index.desktop names, if it is `name`'s.
QString KdeDeckIn(const QString& folder, const QString& name) {
  const KdeIndex index = ReadKdeIndex(folder + QStringLiteral("/index.desktop"));
  if (index.name != name || index.svg.isEmpty() || index.svg.contains(u'/')) return {};
  const QFileInfo file(folder + u'/' + index.svg);
  return file.isFile() ? file.absoluteFilePath() : QString();
}

QString FindKdeDeck(const QString& dataDir, const DeckFile& deck) {
  const QString name = QLatin1String(deck.name);
  const QString decks = dataDir + QStringLiteral("/carddecks");
  // The folder it has had so far first: one small file read where nothing
  // moved.
  const QString usual = QFileInfo(dataDir + u'/' + QLatin1String(deck.path)).path();
  if (QString found = KdeDeckIn(usual, name); !found.isEmpty()) return found;
  const QStringList folders = QDir(decks).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& folder : folders) {
    if (decks + u'/' + folder == usual) continue;
    if (QString found = KdeDeckIn(decks + u'/' + folder, name); !found.isEmpty()) return found;
  }
  return {};
}

QString FindGnomeDeck(const QString& dataDir, const DeckFile& deck) {
  // Aisleriot's folder, then the one GNOME's games shared before it.
  for (const char* folder : {"aisleriot/cards", "gnome-games-common/cards"}) {
    for (const char* extension : {".svgz", ".svg"}) {
      const QFileInfo file(dataDir + u'/' + QLatin1String(folder) + u'/' + QLatin1String(deck.name) +
                           QLatin1String(extension));
      if (file.isFile()) return file.absoluteFilePath();
    }
  }
  return {};
}

QString elementOf(const DeckFile& deck, CardId id) {
  const QString suit = QLatin1String(kSuitNames[static_cast<std::size_t>(SuitOf(id))]);
  const QString rank = rankName(RankOf(id));
  return deck.naming == Naming::SuitRank ? suit + u'_' + rank : rank + u'_' + suit;
}

}  // namespace

DeckCatalogue::DeckCatalogue(QStringList dataDirs) : m_dataDirs(std::move(dataDirs)) {}

CardSource DeckCatalogue::face(CardId id, FaceDesign design) {
  const bool court = RankOf(id) > 10;
  const DeckFile& deck = court && design == FaceDesign::Spil1 ? kIllustratedDeck : kClassicDeck;
  CardSource source;
  source.deck = &deck;
  source.element = elementOf(deck, id);
  source.face = id;
  return source;
}

CardSource DeckCatalogue::back(int back) {
  const BackSource& from = kBackSources[static_cast<std::size_t>(back - 1)];
  CardSource source;
  source.deck = &from.deck;
  source.element = QStringLiteral("back");
  source.back = back;
  if (from.ink != 0) source.ink = QColor::fromRgb(from.ink);
  return source;
}

QString DeckCatalogue::backDescription(int back) {
  if (back < 1 || back > kCardBacks) return {};
  const BackSource& from = kBackSources[static_cast<std::size_t>(back - 1)];
  return QCoreApplication::translate("zemrik::DeckCatalogue", "%1, %2 boja").arg(PatternWords(from.deck), InkWords(from.ink));
}

const DeckFile& DeckCatalogue::startDeck() { return kClassicDeck; }

// All from the classic deck, so the start parses one file.
std::vector<CardRequest> DeckCatalogue::startCards(qreal dpr) {
  std::vector<CardRequest> cards;
  for (const CardId id : {MakeCardId(1, Suit::Hearts), MakeCardId(11, Suit::Clubs),
                          MakeCardId(13, Suit::Hearts), MakeCardId(12, Suit::Spades)}) {
    cards.push_back(MakeCardRequest(face(id, FaceDesign::Spil2), kButtonCardSize, dpr));
  }
  cards.push_back(MakeCardRequest(back(kDefaultCardBack), kButtonCardSize, dpr));
  for (const CardId id : {MakeCardId(1, Suit::Spades), MakeCardId(13, Suit::Hearts),
                          MakeCardId(12, Suit::Diamonds), MakeCardId(11, Suit::Clubs)}) {
    cards.push_back(MakeCardRequest(face(id, FaceDesign::Spil2), kCardSize, dpr));
  }
  return cards;
}

std::vector<CardRequest> DeckCatalogue::tableCards(FaceDesign design, qreal dpr) {
  std::vector<CardRequest> cards;
  cards.push_back(MakeCardRequest(back(kDefaultCardBack), kCardSize, dpr));
  for (CardId id = 1; id <= kDeckSize; ++id) cards.push_back(MakeCardRequest(face(id, design), kCardSize, dpr));
  const FaceDesign other = design == FaceDesign::Spil1 ? FaceDesign::Spil2 : FaceDesign::Spil1;
  cards.push_back(MakeCardRequest(face(MakeCardId(13, Suit::Clubs), other), kCardSize, dpr));
  return cards;
}

std::vector<CardRequest> DeckCatalogue::backCards(int first, qreal dpr) {
  std::vector<CardRequest> cards;
  for (int b = first; b < first + 8; ++b) cards.push_back(MakeCardRequest(back(b), kCardSize, dpr));
  return cards;
}

QStringList DeckCatalogue::deckFiles() {
  QStringList files{QLatin1String(kClassicDeck.path), QLatin1String(kIllustratedDeck.path)};
  for (const BackSource& source : kBackSources) files.append(QLatin1String(source.deck.path));
  files.removeDuplicates();
  return files;
}

QString DeckCatalogue::locate(const DeckFile& deck) const {
  for (const QString& dir : m_dataDirs) {
    const QString found = deck.index == Index::KdeName ? FindKdeDeck(dir, deck) : FindGnomeDeck(dir, deck);
    if (!found.isEmpty()) return found;
  }
  for (const QString& dir : m_dataDirs) {
    const QFileInfo file(dir + u'/' + QLatin1String(deck.path));
    if (file.isFile()) return file.absoluteFilePath();
  }
  return {};
}

DeckStamp DeckCatalogue::stampOf(const DeckFile& deck) {
  const QString path = QLatin1String(deck.path);
  {
    QMutexLocker lock(&m_mutex);
    if (const auto it = m_stamps.find(path); it != m_stamps.end()) return it->second;
  }
  DeckStamp stamp;
  // The key of every picture holds the file found, as before: where nothing
  // moved, the pictures kept on the disk stay good.
  if (const QString found = locate(deck); !found.isEmpty()) {
    const QFileInfo file(found);
    stamp.path = found;
    stamp.size = file.size();
    stamp.modified = file.lastModified().toMSecsSinceEpoch();
    stamp.changed = file.metadataChangeTime().toMSecsSinceEpoch();
    stamp.text = QStringLiteral("%1|%2|%3|%4")
                     .arg(stamp.path)
                     .arg(stamp.size)
                     .arg(stamp.modified)
                     .arg(stamp.changed);
  }
  if (!stamp.found()) {
    const QString named = deck.index == Index::KdeName
                              ? QStringLiteral("named \"%1\" by no carddecks/*/index.desktop").arg(QLatin1String(deck.name))
                              : QStringLiteral("%1.svgz or .svg in no aisleriot/cards").arg(QLatin1String(deck.name));
    warnOnce(path, QStringLiteral("Card deck %1 (%2) not found under %3; drawing plain cards instead")
                       .arg(path, named, m_dataDirs.join(u':')));
  }
  QMutexLocker lock(&m_mutex);
  return m_stamps.emplace(path, stamp).first->second;
}

void DeckCatalogue::warnOnce(const QString& key, const QString& message) {
  {
    QMutexLocker lock(&m_mutex);
    if (m_warned.contains(key)) return;
    m_warned.insert(key);
  }
  qWarning().noquote() << message;
}

}  // namespace zemrik
