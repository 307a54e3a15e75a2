#pragma once
// Every picture of a card the windows show: faces, backs, the toolbar
// pictures, the splash, and the application icon.
//
// Four parts do the work: the deck catalogue (which SVG deck each picture
// comes from, where the system keeps it, which pictures go together), the
// renderer (draws them, or a plain card when a deck or element is missing,
// said once), the disk cache (PictureCache, so that the next run parses no
// deck) and the picture map (what this run has made, in memory). CardArt
// decides when and on which thread each picture is made.
//
// Parsing a deck costs tens to hundreds of milliseconds and megabytes of
// memory, so pictures are rendered only when first asked for, a set at a
// time (the set a window needs together), each parsed deck is dropped as
// soon as the pictures of its set are rendered, and every rendered picture
// is kept on disk. Sets the windows will probably need next can be prepared
// on a worker thread beforehand; a window that asks for a picture of a set
// still in preparation waits for it, and one that asks for a set not yet
// started renders it itself.

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "model/cards.h"
#include "ui/art/card_renderer.h"
#include "ui/art/deck_catalogue.h"
#include "ui/art/picture_cache.h"
#include "ui/art/picture_map.h"

namespace zemrik {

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
  static QStringList deckFiles() { return DeckCatalogue::deckFiles(); }

  // Whether any picture so far had to be drawn without its deck.
  bool usedFallback() const { return m_renderer.usedFallback(); }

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
    m_renderer.setDrawFaultForTesting(std::move(fault));
  }

 private:
  struct Job;
  using Pictures = QList<std::pair<QString, QImage>>;
  using CardList = std::function<std::vector<CardRequest>()>;

  QPixmap deckPicture(CardRequest card, const QString& setName, const CardList& setCards);
  QPixmap drawAlone(const CardRequest& card);
  // A picture put together here, kept on disk when `keep`.
  QPixmap composite(const QString& key, bool keep, const std::function<QImage()>& draw);

  void assignKey(CardRequest& card);
  QImage readStored(const QString& key);
  QString setName(Set set, qreal dpr, FaceDesign design) const;
  CardList setCards(Set set, qreal dpr, FaceDesign design) const;
  std::vector<std::shared_ptr<Job>> jobsOf(const QString& name, const CardList& cards);

  // Hands `job` to the worker, or keeps it for the release of a hold.
  void submit(const std::shared_ptr<Job>& job, int priority);
  // The jobs of a set a window waits for go ahead of all queued before.
  void urge(const std::vector<std::shared_ptr<Job>>& jobs, const std::shared_ptr<Job>& except);
  // Gets `job` done: draws it on this thread if nobody has begun it, else
  // waits for the worker; then takes its pictures into the map.
  void finish(const std::shared_ptr<Job>& job);
  void collect(Job& job);
  void runHere(Job& job);
  Pictures runOnWorker(Job& job, int run);
  void runJob(Job& job, bool onWorker, Pictures& out, Pictures* writes);
  void queueWrites(Pictures writes);
  void scheduleTidying();
  void tidy();

  DeckCatalogue m_catalogue;
  CardRenderer m_renderer;
  PictureCache m_disk;

  // Window thread only.
  PictureMap m_map;
  QIcon m_icon;
  std::map<QString, std::vector<std::shared_ptr<Job>>> m_sets;  // by set name
  QHash<QString, std::shared_ptr<Job>> m_owner;  // the one job that makes each picture, by key
  std::vector<std::pair<std::shared_ptr<Job>, int>> m_held;  // jobs and their priority
  Pictures m_heldWrites;
  int m_urgency = 0;

  // Read by the worker too.
  std::atomic<int> m_hold{0};
  std::atomic<int> m_busy{0};  // jobs being drawn on any thread
  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_trimWanted{false};
  std::atomic<bool> m_pruneWanted{false};  // once a run, when nothing else is left
  std::atomic<bool> m_tidyingQueued{false};
  std::atomic<int> m_readFromDisk{0};
  std::atomic<int> m_written{0};

  // The worker: one thread, so that at most two decks (its own and the
  // window thread's) are parsed at once. Last, so that it is gone before
  // anything its tasks use.
  QThreadPool m_pool;
};

// The application's icon: two cards, one face up and one face down, drawn
// from assets/zemrik.svg, which is compiled in as a Qt resource, once per
// run (CardArt::shared().icon()).
QIcon appIcon();

}  // namespace zemrik
