#include "ui/art/card_art.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFuture>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QtConcurrent/qtconcurrenttask.h>
#include <QtDebug>
#include <algorithm>
#include <climits>
#include <exception>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "play/game_engine.h"
#include "ui/art/picture_key.h"

// rcc's registration function lives outside any namespace, and a static
// library keeps the resource object only if something refers to it.
static void initCardArtResources() { Q_INIT_RESOURCE(card_art); }

namespace zemrik {

namespace {

// Pictures on disk that no run has used for this long are removed.
constexpr int kPruneUnusedDays = 60;

// Where a job stands. Not begun; drawn by the window thread right now;
// done; or, 0 and up, drawn by the worker in the job's run of that number.
constexpr int kIdle = -1;
constexpr int kHere = -2;
constexpr int kDone = -3;

// The worker's order: disk writes first (each takes a moment, and makes the
// next start a warm one), then the sets a window waits for, the latest
// first, then the prepared sets in the order they were asked for, and the
// tidying only when nothing else is left.
constexpr int kWritePriority = INT_MAX;
constexpr int kPreparePriority = 0;
constexpr int kTidyPriority = INT_MIN;

}  // namespace

// The pictures of a set that come from one deck: what is parsed, drawn and
// dropped in one go, on whichever thread gets to it first.
struct CardArt::Job {
  const DeckFile* deck = nullptr;
  DeckStamp stamp;
  std::vector<CardRequest> cards;
  std::atomic<int> state{kIdle};
  std::atomic<int> doneBy{-1};  // the run that drew it, when the worker did

  // Window thread only.
  QList<QFuture<Pictures>> runs;  // its turns in the worker's queue
  bool queued = false;            // given to the worker, or kept for the end of a hold
  bool urged = false;             // given once more, ahead of the rest
  bool collected = false;         // its pictures are in the map
};

CardArt::CardArt()
    : CardArt(QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation),
              PictureCache::defaultDir()) {}

CardArt::CardArt(QStringList dataDirs, QString cacheDir)
    : m_catalogue(std::move(dataDirs)), m_renderer(m_catalogue), m_disk(std::move(cacheDir)) {
  m_pruneWanted = m_disk.enabled();
  m_pool.setMaxThreadCount(1);
}

CardArt::~CardArt() {
  // A drawing under way ends after its current picture, and jobs still
  // queued end as they start; queued disk writes are done.
  m_stop = true;
  m_pool.waitForDone();
  // Writes kept back by a hold are cheap too, and make the next start a
  // warm one.
  for (const auto& [key, image] : std::as_const(m_heldWrites)) m_disk.write(key, image);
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

namespace {
QString startSetName(qreal dpr) { return QStringLiteral("start@%1").arg(dpr); }
}  // namespace

QString CardArt::setName(Set set, qreal dpr, FaceDesign design) const {
  switch (set) {
    case Set::Table:
      return QStringLiteral("table%1@%2").arg(design == FaceDesign::Spil1 ? 1 : 2).arg(dpr);
    case Set::FirstBacks: return QStringLiteral("backs1@%1").arg(dpr);
    case Set::SecondBacks: return QStringLiteral("backs2@%1").arg(dpr);
  }
  return {};
}

CardArt::CardList CardArt::setCards(Set set, qreal dpr, FaceDesign design) const {
  switch (set) {
    case Set::Table: return [design, dpr] { return DeckCatalogue::tableCards(design, dpr); };
    case Set::FirstBacks: return [dpr] { return DeckCatalogue::backCards(1, dpr); };
    case Set::SecondBacks: return [dpr] { return DeckCatalogue::backCards(kCardBacks / 2 + 1, dpr); };
  }
  return {};
}

QPixmap CardArt::face(CardId id, FaceDesign design, qreal dpr) {
  if (id < 1 || id > kDeckSize) return {};
  if (dpr <= 0) dpr = 1;
  const quint64 quick =
      PictureMap::quickKey(PictureMap::Kind::Face, id, design == FaceDesign::Spil1 ? 1 : 2, dpr);
  if (const QPixmap* picture = m_map.quick(quick)) return *picture;
  const QPixmap picture = deckPicture(MakeCardRequest(DeckCatalogue::face(id, design), kCardSize, dpr),
                                      setName(Set::Table, dpr, design), setCards(Set::Table, dpr, design));
  m_map.setQuick(quick, picture);
  return picture;
}

QPixmap CardArt::back(int back, qreal dpr) {
  if (back < 1 || back > kCardBacks) return {};
  if (dpr <= 0) dpr = 1;
  const quint64 quick = PictureMap::quickKey(PictureMap::Kind::Back, back, 0, dpr);
  if (const QPixmap* picture = m_map.quick(quick)) return *picture;
  // The default back is shown with the table, the others in the dialog.
  const Set set = back == kDefaultCardBack ? Set::Table : back <= 8 ? Set::FirstBacks : Set::SecondBacks;
  const QPixmap picture = deckPicture(MakeCardRequest(DeckCatalogue::back(back), kCardSize, dpr),
                                      setName(set, dpr, FaceDesign::Spil1), setCards(set, dpr, FaceDesign::Spil1));
  m_map.setQuick(quick, picture);
  return picture;
}

QPixmap CardArt::backIfReady(int back, qreal dpr) {
  if (back < 1 || back > kCardBacks) return {};
  if (dpr <= 0) dpr = 1;
  const quint64 quick = PictureMap::quickKey(PictureMap::Kind::Back, back, 0, dpr);
  if (const QPixmap* picture = m_map.quick(quick)) return *picture;
  CardRequest card = MakeCardRequest(DeckCatalogue::back(back), kCardSize, dpr);
  assignKey(card);
  QPixmap picture = m_map.find(card.key);
  if (picture.isNull()) {
    if (const std::shared_ptr<Job> owner = m_owner.value(card.key)) {
      collect(*owner);
      picture = m_map.find(card.key);
    }
  }
  if (picture.isNull() && card.keep) {
    if (QImage stored = readStored(card.key); !stored.isNull()) picture = m_map.put(card.key, std::move(stored));
  }
  if (picture.isNull()) {
    prepare(back <= 8 ? Set::FirstBacks : Set::SecondBacks, dpr);
    const std::shared_ptr<Job> owner = m_owner.value(card.key);
    if (!owner) return this->back(back, dpr);
    // Its job may be one whose drawing failed on this thread, which no
    // prepared set queues again.
    if (owner->state.load() == kIdle && !owner->queued) {
      owner->queued = true;
      submit(owner, kPreparePriority);
    }
    if (owner->state.load() != kDone) return {};
    collect(*owner);
    picture = m_map.find(card.key);
    // Drawn by the worker and yet not there (its drawing failed): asking
    // again would never bring it, so it is drawn here.
    if (picture.isNull()) return this->back(back, dpr);
  }
  m_map.setQuick(quick, picture);
  return picture;
}

void CardArt::prepare(Set set, qreal dpr, FaceDesign design) {
  if (dpr <= 0) dpr = 1;
  for (const std::shared_ptr<Job>& job : jobsOf(setName(set, dpr, design), setCards(set, dpr, design))) {
    if (job->queued || job->state.load() != kIdle) continue;
    job->queued = true;
    submit(job, kPreparePriority);
  }
}

// ---------------------------------------------------------------------------
// Composite pictures, drawn here from card pictures.

QPixmap CardArt::buttonPicture(int which, qreal dpr) {
  if (which < 1 || which > 5) return {};
  if (dpr <= 0) dpr = 1;
  const std::vector<CardRequest> cards = DeckCatalogue::startCards(dpr);
  // A card centred in the button picture. The toolbar shows at start-up, so
  // all five come from the start's deck, the one file the start needs.
  const CardRequest& card = cards[static_cast<std::size_t>(which == 2 ? 4 : which == 1 ? 0 : which - 2)];
  const DeckStamp classic = m_catalogue.stampOf(DeckCatalogue::startDeck());
  const QString key = PictureKey{QStringLiteral("button%1").arg(which),
                                 classic.found() ? classic.text : QStringLiteral("plain"),
                                 {},
                                 {},
                                 kPictureDrawingVersion,
                                 RendererIdentity(),
                                 {},
                                 DevicePixels(kButtonPictureSize, dpr),
                                 dpr}
                          .text();
  return composite(key, classic.found(), [&] {
    const QPixmap picture =
        deckPicture(card, startSetName(dpr), [dpr] { return DeckCatalogue::startCards(dpr); });
    return CardRenderer::buttonPicture(picture, dpr);
  });
}

QPixmap CardArt::splashPicture(qreal dpr) {
  if (dpr <= 0) dpr = 1;
  const DeckStamp classic = m_catalogue.stampOf(DeckCatalogue::startDeck());
  const std::array<QFont, 3> fonts = CardRenderer::splashFonts();
  // In the player's language: the texts are part of the look.
  const std::array<QString, 3> texts = CardRenderer::splashTexts();
  const QString key = PictureKey{QStringLiteral("splash"),
                                 classic.found() ? classic.text : QStringLiteral("plain"),
                                 {},
                                 QStringList(texts.begin(), texts.end()).join(u'|'),
                                 kPictureDrawingVersion,
                                 RendererIdentity(),
                                 FontIdentity(QList<QFont>(fonts.begin(), fonts.end())),
                                 DevicePixels(kSplashSize, dpr),
                                 dpr}
                          .text();
  return composite(key, classic.found(), [&] {
    // The fan: the ace, king, queen and jack that end the start's set.
    const std::vector<CardRequest> cards = DeckCatalogue::startCards(dpr);
    std::array<QPixmap, 4> fan;
    for (std::size_t i = 0; i < fan.size(); ++i) {
      fan[i] = deckPicture(cards[cards.size() - fan.size() + i], startSetName(dpr),
                           [dpr] { return DeckCatalogue::startCards(dpr); });
    }
    return CardRenderer::splashPicture(fan, fonts, texts, dpr);
  });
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
    const QString key = PictureKey{QStringLiteral("icon"), version, {}, {}, kPictureDrawingVersion,
                                   RendererIdentity(), {}, QSize(size, size), 1}
                            .text();
    const QPixmap pixmap = composite(key, true, [&] {
      if (!svg) svg = std::make_unique<QSvgRenderer>(svgText);
      return CardRenderer::iconPicture(*svg, size);
    });
    if (pixmap.isNull()) return {};
    icon.addPixmap(pixmap);
  }
  m_icon = icon;
  return icon;
}

QIcon appIcon() { return CardArt::shared().icon(); }

QPixmap CardArt::composite(const QString& key, bool keep, const std::function<QImage()>& draw) {
  if (QPixmap picture = m_map.find(key); !picture.isNull()) return picture;
  if (keep) {
    if (QImage stored = readStored(key); !stored.isNull()) return m_map.put(key, std::move(stored));
  }
  const QImage image = draw();
  if (image.isNull()) return {};
  // A picture put together from a plain stand-in card would outlive the
  // fault that made it: it is drawn again at the next start.
  if (keep && m_disk.enabled() && !m_renderer.usedFallback()) queueWrites({{key, image}});
  return m_map.put(key, image);
}

// ---------------------------------------------------------------------------
// Pictures of a deck: memory, then disk, then the job that makes them.

QPixmap CardArt::deckPicture(CardRequest card, const QString& setName, const CardList& setCards) {
  assignKey(card);
  if (QPixmap picture = m_map.find(card.key); !picture.isNull()) return picture;
  if (const std::shared_ptr<Job> owner = m_owner.value(card.key)) {
    collect(*owner);
    if (QPixmap picture = m_map.find(card.key); !picture.isNull()) return picture;
  }
  if (card.keep) {
    if (QImage stored = readStored(card.key); !stored.isNull()) return m_map.put(card.key, std::move(stored));
  }
  // The job of this picture is drawn now, here or by the worker if it has
  // begun; the rest of the set goes ahead of everything else queued, so that
  // both threads work on what a window is waiting for.
  const std::vector<std::shared_ptr<Job>> jobs = jobsOf(setName, setCards);
  const std::shared_ptr<Job> owner = m_owner.value(card.key);
  urge(jobs, owner);
  if (owner) {
    finish(owner);
    if (QPixmap picture = m_map.find(card.key); !picture.isNull()) return picture;
  }
  // Not part of its set (a caller's mistake) or lost meanwhile: on its own.
  return drawAlone(card);
}

QPixmap CardArt::drawAlone(const CardRequest& card) {
  Job single;
  single.deck = card.source.deck;
  single.stamp = m_catalogue.stampOf(*card.source.deck);
  single.cards.push_back(card);
  Pictures pictures;
  Pictures writes;
  runJob(single, false, pictures, &writes);
  queueWrites(std::move(writes));
  scheduleTidying();
  for (auto& [key, image] : pictures) m_map.put(key, std::move(image));
  return m_map.find(card.key);
}

std::vector<std::shared_ptr<CardArt::Job>> CardArt::jobsOf(const QString& name, const CardList& cards) {
  if (const auto it = m_sets.find(name); it != m_sets.end()) return it->second;
  // One job per deck, in the order the set first names the decks. A
  // picture in the map is left out; one that another set's job makes is
  // left to that job, which is then part of this set too, so that no
  // picture is drawn twice.
  std::vector<std::shared_ptr<Job>> jobs;
  std::vector<std::shared_ptr<Job>> own;
  for (CardRequest& card : cards()) {
    assignKey(card);
    if (m_map.contains(card.key)) continue;
    if (const std::shared_ptr<Job> owner = m_owner.value(card.key)) {
      if (std::find(jobs.begin(), jobs.end(), owner) == jobs.end()) jobs.push_back(owner);
      continue;
    }
    // By path: a back's deck is a copy of the face deck it shares a file with.
    const QLatin1String path(card.source.deck->path);
    auto job = std::find_if(own.begin(), own.end(),
                            [&path](const auto& j) { return QLatin1String(j->deck->path) == path; });
    if (job == own.end()) {
      own.push_back(std::make_shared<Job>());
      own.back()->deck = card.source.deck;
      own.back()->stamp = m_catalogue.stampOf(*card.source.deck);
      jobs.push_back(own.back());
      job = own.end() - 1;
    }
    m_owner.insert(card.key, *job);
    (*job)->cards.push_back(std::move(card));
  }
  return m_sets.emplace(name, std::move(jobs)).first->second;
}

void CardArt::assignKey(CardRequest& card) {
  const DeckStamp stamp = m_catalogue.stampOf(*card.source.deck);
  card.keep = stamp.found();
  card.key = CardPictureKey(card, stamp).text();
}

QImage CardArt::readStored(const QString& key) {
  QImage stored = m_disk.read(key);
  if (!stored.isNull()) ++m_readFromDisk;
  return stored;
}

// ---------------------------------------------------------------------------
// Jobs: each drawn once, by the worker or by the window thread, whichever
// claims it first. The worker's pictures come back through the future of
// the run that drew them; the window thread's go straight into the map.

void CardArt::submit(const std::shared_ptr<Job>& job, int priority) {
  if (m_hold.load() > 0) {
    m_held.emplace_back(job, priority);
    return;
  }
  const int run = static_cast<int>(job->runs.size());
  job->runs.append(QtConcurrent::task([this, job, run] { return runOnWorker(*job, run); })
                       .onThreadPool(m_pool)
                       .withPriority(priority)
                       .spawn());
  scheduleTidying();
}

void CardArt::urge(const std::vector<std::shared_ptr<Job>>& jobs, const std::shared_ptr<Job>& except) {
  // A job already queued is queued once more, ahead: whichever of its runs
  // comes first draws it, the other finds it claimed.
  const int priority = ++m_urgency;
  for (const std::shared_ptr<Job>& job : jobs) {
    if (job == except || job->urged || job->state.load() != kIdle) continue;
    job->urged = true;
    job->queued = true;
    submit(job, priority);
  }
}

void CardArt::finish(const std::shared_ptr<Job>& job) {
  int idle = kIdle;
  if (job->state.compare_exchange_strong(idle, kHere)) {
    runHere(*job);
    return;
  }
  // The worker has it, or had it.
  if (const int run = job->state.load(); run >= 0) job->runs[run].waitForFinished();
  collect(*job);
}

void CardArt::collect(Job& job) {
  if (job.collected || job.state.load() != kDone) return;
  job.collected = true;
  const int run = job.doneBy.load();
  if (run < 0) return;
  for (auto& [key, image] : job.runs[run].takeResult()) m_map.add(key, std::move(image));
}

void CardArt::runHere(Job& job) {
  ++m_busy;
  Pictures pictures;
  Pictures writes;
  const auto keep = [&] {
    for (auto& [key, image] : pictures) m_map.add(key, std::move(image));
    queueWrites(std::move(writes));
    --m_busy;
  };
  try {
    runJob(job, false, pictures, &writes);
  } catch (...) {
    // Out of memory, most likely. The job is not left claimed, or every
    // later request for its pictures would wait for ever; the next one
    // tries again, keeping what was drawn so far.
    keep();
    job.state = kIdle;
    throw;
  }
  keep();
  job.collected = true;
  job.state = kDone;
  scheduleTidying();
}

CardArt::Pictures CardArt::runOnWorker(Job& job, int run) {
  int idle = kIdle;
  if (m_stop.load() || !job.state.compare_exchange_strong(idle, run)) return {};
  ++m_busy;
  Pictures pictures;
  try {
    runJob(job, true, pictures, nullptr);
  } catch (const std::exception& e) {
    // Out of memory, most likely: a window that needs these pictures draws
    // them itself.
    qWarning() << "preparing card pictures failed:" << e.what();
  } catch (...) {
    qWarning() << "preparing card pictures failed";
  }
  job.doneBy = run;
  job.state = kDone;
  --m_busy;
  scheduleTidying();
  return pictures;
}

void CardArt::runJob(Job& job, bool onWorker, Pictures& out, Pictures* writes) {
  // The deck is parsed only if one of the pictures is neither made nor on
  // disk, and dropped as soon as those pictures are drawn.
  std::vector<const CardRequest*> missing;
  for (const CardRequest& card : job.cards) {
    if (onWorker && m_stop.load()) return;
    if (!onWorker && m_map.contains(card.key)) continue;
    if (card.keep) {
      if (QImage stored = readStored(card.key); !stored.isNull()) {
        out.append({card.key, std::move(stored)});
        continue;
      }
    }
    missing.push_back(&card);
  }
  const bool parsed = m_renderer.drawDeck(
      job.stamp, missing, onWorker, [this, onWorker] { return onWorker && m_stop.load(); },
      [&](const CardRequest& card, const QImage& image, bool fromDeck) {
        out.append({card.key, image});
        // A plain card stands in for a deck that may yet be installed: it
        // is not kept on disk.
        if (!fromDeck || !m_disk.enabled()) return;
        if (writes) {
          writes->append({card.key, image});
        } else if (m_disk.write(card.key, image)) {
          ++m_written;
        }
      });
  // A parsed deck leaves most of its memory free but still held by the
  // allocator; it is given back once nothing is being drawn.
  if (parsed) m_trimWanted = true;
}

void CardArt::queueWrites(Pictures writes) {
  if (writes.isEmpty()) return;
  if (m_hold.load() > 0) {
    m_heldWrites.append(std::move(writes));
    return;
  }
  QtConcurrent::task([this, writes = std::move(writes)] {
    for (const auto& [key, image] : writes) {
      if (m_disk.write(key, image)) ++m_written;
    }
  })
      .onThreadPool(m_pool)
      .withPriority(kWritePriority)
      .spawn(QtConcurrent::FutureResult::Ignore);
}

void CardArt::scheduleTidying() {
  if (m_hold.load() > 0 || m_stop.load()) return;
  if (!m_trimWanted.load() && !m_pruneWanted.load()) return;
  if (m_tidyingQueued.exchange(true)) return;
  QtConcurrent::task([this] { tidy(); })
      .onThreadPool(m_pool)
      .withPriority(kTidyPriority)
      .spawn(QtConcurrent::FutureResult::Ignore);
}

void CardArt::tidy() {
  m_tidyingQueued = false;
  // Only when nothing is being drawn: the end of each drawing, and the end
  // of a hold, ask again.
  if (m_stop.load() || m_hold.load() > 0 || m_busy.load() > 0) return;
  if (m_pruneWanted.exchange(false)) {
    m_disk.pruneUnusedSince(QDateTime::currentDateTimeUtc().addDays(-kPruneUnusedDays));
  }
  if (m_trimWanted.exchange(false)) {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
  }
}

void CardArt::holdBackground() { ++m_hold; }

void CardArt::releaseBackground() {
  if (m_hold.load() > 0) --m_hold;
  if (m_hold.load() > 0) return;
  const auto held = std::exchange(m_held, {});
  for (const auto& [job, priority] : held) {
    if (job->state.load() == kIdle) submit(job, priority);
  }
  queueWrites(std::exchange(m_heldWrites, {}));
  scheduleTidying();
}

void CardArt::waitForBackground() {
  if (m_hold.load() > 0) return;
  scheduleTidying();
  m_pool.waitForDone();
}

CardArt::Counts CardArt::counts() const {
  const CardRenderer::Counts& drawn = m_renderer.counts();
  Counts counts;
  counts.decksParsed = drawn.decksParsed.load();
  counts.decksAlive = drawn.decksAlive.load();
  counts.rendered = drawn.rendered.load();
  counts.readFromDisk = m_readFromDisk.load();
  counts.written = m_written.load();
  return counts;
}

}  // namespace zemrik
