#pragma once
// Every picture of a card the windows show: faces, backs, the toolbar
// pictures, the splash, and the application icon.
//
// Faces and backs come from the free SVG decks the system ships (GNOME's
// aisleriot decks and KDE's carddecks), found under the generic data
// directories. Each deck file is parsed the first time one of its pictures
// is asked for, since some of them take tens of milliseconds, and every
// picture is rendered once per pixel size. A deck or element that cannot be
// found is replaced by a plain card drawn here, with one warning per deck or
// element, so a system without the decks still plays.

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

#include "model/cards.h"

class QPainter;
class QRectF;
class QSvgRenderer;

namespace zemrik {

inline constexpr QSize kCardSize{72, 101};
inline constexpr QSize kButtonPictureSize{36, 36};
inline constexpr QSize kSplashSize{500, 170};

struct DeckFile;  // one SVG deck, as listed in card_art.cpp

class CardArt {
 public:
  // Searches the standard generic data locations.
  CardArt();
  // Searches only `dataDirs`, each a directory holding "aisleriot/cards" or
  // "carddecks" below it.
  explicit CardArt(QStringList dataDirs);
  ~CardArt();
  CardArt(const CardArt&) = delete;
  CardArt& operator=(const CardArt&) = delete;

  // The instance all windows share, so each deck is parsed once per run.
  // It is released when the application object goes away.
  static CardArt& shared();

  // Pictures of kCardSize logical pixels (kButtonPictureSize, kSplashSize
  // for the last two), rendered at `dpr` device pixels per logical pixel and
  // carrying that ratio. A card id outside 1..52, a back outside 1..16 or a
  // button outside 1..5 gives a null pixmap: "no picture".
  QPixmap face(CardId id, FaceDesign design, qreal dpr);
  QPixmap back(int back, qreal dpr);
  // 1 "Nova Igra", 2 "Pozadina....", 3 "Pomoc", 4 "O programu...", 5 "Izlaz".
  QPixmap buttonPicture(int which, qreal dpr);
  QPixmap splashPicture(qreal dpr);

  // Whether any picture so far had to be drawn without its deck.
  bool usedFallback() const { return m_usedFallback; }

 private:
  using Fallback = std::function<void(QPainter&, const QRectF&)>;

  QPixmap facePicture(CardId id, FaceDesign design, QSize logical, qreal dpr);
  QPixmap backPicture(int back, QSize logical, qreal dpr);
  QPixmap deckPicture(const DeckFile& deck, const QString& element, QSize logical, qreal dpr,
                      const Fallback& fallback);
  QSvgRenderer* renderer(const DeckFile& deck);
  void warnOnce(const QString& key, const QString& message);

  QStringList m_dataDirs;
  // By deck path; holds null for a deck that was looked for and not found,
  // so it is neither searched nor reported again.
  std::map<QString, std::unique_ptr<QSvgRenderer>> m_renderers;
  QHash<QString, QPixmap> m_pixmaps;  // "deck#element@WxH", W and H in device pixels
  QSet<QString> m_warned;
  bool m_usedFallback = false;
};

// The application's icon: two cards, one face up and one face down, drawn
// from assets/zemrik.svg, which is compiled in as a Qt resource.
QIcon appIcon();

}  // namespace zemrik
