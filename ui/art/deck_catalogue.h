#pragma once
// The free SVG card decks the pictures come from (GNOME's aisleriot decks
// and KDE's carddecks, found under the generic data directories): which deck
// and element each face and back is drawn from, which pictures go together
// in a set (what a window needs at once), and where the system keeps each
// deck file. A deck is found as the card games of both desktops find it: a
// KDE deck by the name its index.desktop gives it, in whatever folder and
// file a release puts it; a GNOME deck by its file name in aisleriot's card
// folder (or the older gnome-games-common one); in every data directory, in
// their order, and at the place it has had so far when no index names it.
// A deck that cannot be found, read, or lacks an element is said once; the
// renderer draws a plain card in its place.

#include <utility>
#include <QColor>
#include <QMutex>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "model/cards.h"

namespace zemrik {

inline constexpr QSize kCardSize{72, 101};
inline constexpr QSize kButtonPictureSize{36, 36};
inline constexpr QSize kSplashSize{500, 170};
// The toolbar's pictures: a card as tall as the button picture.
inline constexpr QSize kButtonCardSize{26, 36};  // 36 * 72 / 101, rounded

struct DeckFile {
  // Aisleriot names a card "heart_10", KDE's decks name it "10_heart".
  enum class Naming { SuitRank, RankSuit };
  // What names the deck: the Name of its KDE index.desktop, or its GNOME
  // file name without the extension.
  enum class Index { KdeName, GnomeFileName };

  const char* path;  // where it has been so far, below a generic data directory
  Naming naming;
  Index index;
  const char* name;
};

// What one picture of a card is drawn from.
struct CardSource {
  const DeckFile* deck = nullptr;
  QString element;
  CardId face = 0;  // the card shown, or 0 for a back
  int back = 0;     // the back 1..16, or 0 for a face
  // A back's pattern printed in this one ink on white; invalid: in the
  // deck's own colours.
  QColor ink;
};

// One picture of a card as a window or a set asks for it; the key is filled
// in once the deck has been looked for (see CardPictureKey()).
struct CardRequest {
  CardSource source;
  QSize logical;
  qreal dpr = 1;
  QString key;
  bool keep = false;  // kept on disk: its deck was found
};

inline CardRequest MakeCardRequest(CardSource source, QSize logical, qreal dpr) {
  CardRequest card;
  card.source = std::move(source);
  card.logical = logical;
  card.dpr = dpr;
  return card;
}

// Where a deck file was found, and what tells one version of it from
// another; a deck that was looked for and not found has an empty path.
struct DeckStamp {
  QString path;
  qint64 size = 0;
  qint64 modified = 0;
  // Also changes when a file is replaced by one of the same size whose
  // modification time was kept.
  qint64 changed = 0;

  QString text;  // all of the above, as keys carry it

  bool found() const { return !path.isEmpty(); }
};

class DeckCatalogue {
 public:
  // Searches `dataDirs`, each a directory holding "aisleriot/cards" or
  // "carddecks" below it.
  explicit DeckCatalogue(QStringList dataDirs);

  static CardSource face(CardId id, FaceDesign design);
  static CardSource back(int back);
  // What back 1..16 shows, as a screen reader says it: its pattern and its
  // ink ("cipka, crna boja").
  static QString backDescription(int back);
  // The deck the start draws from: the toolbar's pictures and the splash.
  static const DeckFile& startDeck();

  // The sets. The start: the toolbar's four cards and back (in the order of
  // their buttons 1, 3, 4, 5, then 2), then the splash's fan.
  static std::vector<CardRequest> startCards(qreal dpr);
  // What a game shows: the default back, every face of the design, and both
  // previews of the new-game dialog.
  static std::vector<CardRequest> tableCards(FaceDesign design, qreal dpr);
  // Backs first..first+7.
  static std::vector<CardRequest> backCards(int first, qreal dpr);

  // Every deck file the pictures come from, relative to a data directory
  // ("carddecks/svg-standard/standard.svgz"), each once.
  static QStringList deckFiles();

  // Where `deck` is, looked up once per run. Safe from any thread.
  DeckStamp stampOf(const DeckFile& deck);
  // The file of `deck`, or empty: by its index, then at its old place.
  QString locate(const DeckFile& deck) const;
  // Says `message` unless something was said under `key` before. Safe from
  // any thread.
  void warnOnce(const QString& key, const QString& message);

 private:
  const QStringList m_dataDirs;
  QMutex m_mutex;
  std::map<QString, DeckStamp> m_stamps;  // by deck path
  QSet<QString> m_warned;
};

}  // namespace zemrik
