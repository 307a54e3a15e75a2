#pragma once
// Every picture of a card the windows show: faces, backs, the toolbar
// pictures, the splash, and the application icon.
//
// Faces and backs come from the free SVG decks the system ships (GNOME's
// aisleriot decks and KDE's carddecks), found under the generic data
// directories. A deck or element that cannot be found is replaced by a plain
// card drawn here, with one warning per deck or element, so a system without
// the decks still plays.
//
// Parsing a deck costs tens to hundreds of milliseconds and megabytes of
// memory, so pictures are rendered only when first asked for, a set at a
// time (the set a window needs together), each parsed deck is dropped as
// soon as the pictures of its set are rendered, and every rendered picture
// is kept on disk for the next run (see PictureCache). Sets the windows will
// probably need next can be prepared on a worker thread beforehand; a window
// that asks for a picture of a set still in preparation waits for it, and one
// that asks for a set not yet started renders it itself.

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "model/cards.h"
#include "ui/art/picture_cache.h"

class QPainter;
class QRectF;

namespace zemrik {

inline constexpr QSize kCardSize{72, 101};
inline constexpr QSize kButtonPictureSize{36, 36};
inline constexpr QSize kSplashSize{500, 170};

// Bumped whenever the drawing in card_art.cpp changes, so that pictures
// kept on disk by an older build are not shown.
inline constexpr int kPictureDrawingVersion = 2;

struct DeckFile;  // one SVG deck, as listed in card_art.cpp

class CardArt {
 public:
  // The standard generic data locations, and the cache in the user's cache
  // folder.
  CardArt();
  // Searches only `dataDirs`, each a directory holding "aisleriot/cards" or
  // "carddecks" below it; keeps rendered pictures in `cacheDir` (none when
  // it is empty).
  explicit CardArt(QStringList dataDirs, QString cacheDir = {});
  ~CardArt();
  CardArt(const CardArt&) = delete;
  CardArt& operator=(const CardArt&) = delete;

  // The instance all windows share, so each picture is rendered once per
  // run. It is released when the application object goes away.
  static CardArt& shared();
  // Puts `art` in the shared instance's place (none: made anew when next
  // asked for); for tests that need a cache of their own.
  static void resetSharedForTesting(std::unique_ptr<CardArt> art = nullptr);

  // Pictures of kCardSize logical pixels (kButtonPictureSize, kSplashSize
  // for the last two), rendered at `dpr` device pixels per logical pixel and
  // carrying that ratio. A card id outside 1..52, a back outside 1..16 or a
  // button outside 1..5 gives a null pixmap: "no picture".
  QPixmap face(CardId id, FaceDesign design, qreal dpr);
  QPixmap back(int back, qreal dpr);
  // The back if it is there without drawing: handed out before, prepared by
  // the worker, or on disk. Otherwise a null pixmap, and its set is queued
  // for the worker; asked again later, it is there.
  QPixmap backIfReady(int back, qreal dpr);
  // 1 "Nova Igra", 2 "Pozadina....", 3 "Pomoc", 4 "O programu...", 5 "Izlaz".
  QPixmap buttonPicture(int which, qreal dpr);
  QPixmap splashPicture(qreal dpr);
  // The application's icon at the sizes window systems ask for.
  QIcon icon();

  // Sets that can be prepared before a window asks for them.
  enum class Set {
    Table,       // the default back and the 52 faces of the chosen design, with both previews
    FirstBacks,  // the eight backs the background dialog always offers
    SecondBacks  // the eight of the reveal mode
  };
  // Queues a set for the worker thread; cheap when it is queued or done.
  void prepare(Set set, qreal dpr, FaceDesign design = FaceDesign::Spil1);

  // While held (the start of the program), the worker starts nothing; what
  // is queued waits. Calls nest.
  void holdBackground();
  void releaseBackground();
  // Blocks until the worker has nothing left to do, queued disk writes
  // included. A held worker is not waited for.
  void waitForBackground();

  // Every deck file the pictures come from, relative to a data directory
  // ("carddecks/svg-standard/standard.svgz"), each once.
  static QStringList deckFiles();

  // Whether any picture so far had to be drawn without its deck.
  bool usedFallback() const { return m_usedFallback.load(); }

  // What the pictures cost so far, for tests and benchmarks.
  struct Counts {
    int decksParsed = 0;      // SVG documents read, each time one is read
    int decksAlive = 0;       // SVG documents held right now
    int rendered = 0;         // pictures drawn from a deck or plain
    int readFromDisk = 0;     // pictures taken from the disk cache
    int written = 0;          // entries written to the disk cache
  };
  Counts counts() const;

  // Called before each picture is drawn, on the thread that draws it; for
  // tests that make drawing fail. Set it while the worker is held or idle.
  void setDrawFaultForTesting(std::function<void(const QString& key, bool onWorker)> fault) {
    m_drawFault = std::move(fault);
  }

 private:
  struct Item;
  struct Job;
  struct Stamp;
  using Fallback = std::function<void(QPainter&, const QRectF&)>;

  QPixmap deckPicture(const Item& item, const std::function<std::vector<Item>()>& setItems,
                      const QString& setName);
  // A picture put together here, kept on disk when `keep`.
  QPixmap composite(const QString& key, bool keep, const std::function<QImage()>& draw);
  QPixmap remember(const QString& key, QImage image);

  Item faceItem(CardId id, FaceDesign design, QSize logical, qreal dpr) const;
  Item backItem(int back, QSize logical, qreal dpr) const;
  std::vector<Item> startItems(qreal dpr) const;
  std::vector<Item> tableItems(FaceDesign design, qreal dpr) const;
  std::vector<Item> backItems(int first, qreal dpr) const;
  QString setName(Set set, qreal dpr, FaceDesign design) const;
  std::vector<std::shared_ptr<Job>> jobsFor(const QString& name,
                                            const std::function<std::vector<Item>()>& items);

  // The key under which the picture of `item` is kept, and whether on disk.
  void assignKey(Item& item);
  QImage readStored(const QString& key);
  Stamp stampOf(const DeckFile& deck);
  void runJob(Job& job, bool onWorker);
  void runOrWait(const std::shared_ptr<Job>& job);
  QImage takeImage(const QString& key);
  void storeImage(const QString& key, const QImage& image, bool writeToDisk, bool onWorker);
  void ensureWorker();
  void workerLoop();
  void warnOnce(const QString& key, const QString& message);

  const QStringList m_dataDirs;
  PictureCache m_disk;

  // GUI thread only: every picture handed out, by key.
  QHash<QString, QPixmap> m_pixmaps;
  QHash<quint64, QPixmap> m_quick;  // the same pictures by card or back, ratio
  QIcon m_icon;

  // Shared with the worker, under m_mutex.
  mutable std::mutex m_mutex;
  std::condition_variable m_changed;
  std::map<QString, std::vector<std::shared_ptr<Job>>> m_sets;  // by set name
  std::deque<std::shared_ptr<Job>> m_queue;
  std::deque<std::pair<QString, QImage>> m_writes;
  QHash<QString, QImage> m_images;  // prepared, not yet handed out
  QSet<QString> m_produced;         // keys rendered or read in this run
  std::map<QString, Stamp> m_stamps;  // by deck path
  QSet<QString> m_warned;
  Counts m_counts;
  int m_hold = 0;
  int m_busy = 0;  // jobs running on any thread
  bool m_trimWanted = false;
  bool m_pruneWanted = false;  // once a run, when nothing else is left
  bool m_stop = false;
  std::thread m_worker;

  std::atomic<bool> m_usedFallback{false};
  std::function<void(const QString&, bool)> m_drawFault;
};

// The application's icon: two cards, one face up and one face down, drawn
// from assets/zemrik.svg, which is compiled in as a Qt resource, once per
// run (CardArt::shared().icon()).
QIcon appIcon();

}  // namespace zemrik
