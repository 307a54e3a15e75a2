// Card pictures: sizes and pixel ratios, the sixteen backs, the two face
// designs, the plain cards drawn when no deck is installed, and the icon.

#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <QSet>
#include <QtEndian>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "play/game_engine.h"
#include "tests/ui/watchdog.h"
#include "ui/art/card_art.h"
#include "ui/art/card_renderer.h"
#include "ui/art/deck_catalogue.h"
#include "ui/art/picture_cache.h"
#include "ui/art/picture_key.h"

using namespace zemrik;

namespace {

QStringList* s_warnings = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg && s_warnings) s_warnings->append(message);
}

// Counts the opaque pixels and the distinct colours among them: a blank or
// one-colour picture fails the callers' thresholds.
struct Ink {
  int opaque = 0;
  int colours = 0;
};

Ink inkOf(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  QSet<QRgb> colours;
  Ink ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qAlpha(pixel) < 255) continue;
      ++ink.opaque;
      colours.insert(pixel);
    }
  }
  ink.colours = static_cast<int>(colours.size());
  return ink;
}

// A real picture covers most of its card and uses more than two colours.
void checkCard(const QPixmap& pixmap, QSize logical, qreal dpr) {
  QVERIFY(!pixmap.isNull());
  QCOMPARE(pixmap.devicePixelRatio(), dpr);
  QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(logical));
  QCOMPARE(pixmap.size(), (QSizeF(logical) * dpr).toSize());
  const Ink ink = inkOf(pixmap);
  QVERIFY2(ink.opaque > pixmap.width() * pixmap.height() * 8 / 10,
           qPrintable(QStringLiteral("only %1 opaque pixels").arg(ink.opaque)));
  QVERIFY2(ink.colours > 2, qPrintable(QStringLiteral("only %1 colours").arg(ink.colours)));
}

QStringList missingDecks() {
  QStringList missing;
  for (const QString& deck : CardArt::deckFiles()) {
    if (QStandardPaths::locate(QStandardPaths::GenericDataLocation, deck).isEmpty()) missing.append(deck);
  }
  return missing;
}

// A data folder's file `relative` holding `bytes`, its folders made.
void PutFile(const QString& dataDir, const QString& relative, const QByteArray& bytes) {
  const QString path = dataDir + u'/' + relative;
  QVERIFY(QDir().mkpath(QFileInfo(path).path()));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

QByteArray SystemFile(const QString& relative) {
  QFile file(QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The SVG inside a gzip-compressed deck, as a deck shipped uncompressed.
QByteArray Uncompressed(const QByteArray& gzipped) {
  QProcess gzip;
  gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc")});
  gzip.write(gzipped);
  gzip.closeWriteChannel();
  gzip.waitForFinished();
  return gzip.readAllStandardOutput();
}

QByteArray KdeIndex(const QByteArray& name, const QByteArray& svg) {
  // As KDE ships them: translations of the name beside it, other keys around.
  return "[KDE Backdeck]\nName=" + name + "\nName[sr@latin]=Standardni\nName[de]=Standard\nPreview=11.png\nSVG=" +
         svg + "\nBack=Classic Blue\n";
}

// Where a layout of two data folders puts a deck, and where it is expected.
using DeckLayout = std::function<void(const QString& first, const QString& second)>;

}  // namespace

Q_DECLARE_METATYPE(DeckLayout)

namespace {

// The mean lightness (0..255) of the pixels of `image` inside `rect`.
double lightnessOf(const QImage& image, const QRect& rect) {
  double sum = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) sum += qGray(image.pixel(x, y));
  }
  return sum / (rect.width() * rect.height());
}

}  // namespace

class CardArtTest : public QObject {
  Q_OBJECT

  // Each test starts with an empty cache of its own.
  std::unique_ptr<QTemporaryDir> m_cache;
  QString cacheDir() const { return m_cache->path() + "/zemrik"; }
  static QStringList systemDecks() {
    return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
  }

 private slots:
  void init() {
    m_cache = std::make_unique<QTemporaryDir>();
    QVERIFY(m_cache->isValid());
    // scripts/install-deps installs every deck on Debian, so a missing one
    // there is a fault to report, not a reason to skip; only a system
    // without apt may lack them.
    if (const QStringList missing = missingDecks(); !missing.isEmpty()) {
      const QByteArray name = QTest::currentTestFunction();
      if (name != "missingDecksGivePlainCardsAndWarnOnce" && name != "iconIsCompiledIn") {
        const QString message = QStringLiteral("card decks missing: ") + missing.join(u' ');
        if (QStandardPaths::findExecutable(QStringLiteral("apt-get")).isEmpty()) {
          QSKIP(qPrintable(message + QStringLiteral(" (no apt here to install them)")));
        }
        QFAIL(qPrintable(message + QStringLiteral(" (scripts/install-deps installs them)")));
      }
    }
  }

  void cardsHaveLogicalSizeAtEachRatio_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("1") << qreal(1);
    QTest::newRow("2") << qreal(2);
  }

  void cardsHaveLogicalSizeAtEachRatio() {
    QFETCH(qreal, dpr);
    CardArt art(systemDecks(), cacheDir());
    checkCard(art.face(MakeCardId(7, Suit::Hearts), FaceDesign::Spil2, dpr), kCardSize, dpr);
    checkCard(art.face(MakeCardId(12, Suit::Spades), FaceDesign::Spil1, dpr), kCardSize, dpr);
    checkCard(art.back(kDefaultCardBack, dpr), kCardSize, dpr);
    checkCard(art.splashPicture(dpr), kSplashSize, dpr);
    QVERIFY(!art.usedFallback());
  }

  // Every field of a picture's key decides how it looks: changing any one
  // of them alone must give another key, or a stale picture would be read.
  void everyFieldIsPartOfThePictureKey() {
    const PictureKey base{"deck", "/usr/share/x.svgz|1|2|3", "club_king", "whole", 1, "qt6.4.2,a,b", "f1",
                          QSize(72, 101), 1};
    const std::vector<std::pair<const char*, std::function<void(PictureKey&)>>> changes{
        {"what", [](PictureKey& k) { k.what = "plain"; }},
        {"source", [](PictureKey& k) { k.source = "/usr/share/x.svgz|1|2|4"; }},
        {"element", [](PictureKey& k) { k.element = "club_queen"; }},
        {"look", [](PictureKey& k) { k.look = "framed,0.06"; }},
        {"drawing version", [](PictureKey& k) { k.drawingVersion = 2; }},
        {"renderer", [](PictureKey& k) { k.renderer = "qt6.4.3,a,b"; }},
        {"fonts", [](PictureKey& k) { k.fonts = "f2"; }},
        {"pixels", [](PictureKey& k) { k.pixels = QSize(72, 102); }},
        {"ratio", [](PictureKey& k) { k.dpr = 1.0000001; }},
    };
    QSet<QString> keys{base.text()};
    for (const auto& [field, change] : changes) {
      PictureKey changed = base;
      change(changed);
      QVERIFY2(!keys.contains(changed.text()), field);
      keys.insert(changed.text());
    }
    // A field's text cannot pass for its neighbour's.
    PictureKey shifted = base;
    shifted.source = base.source + "|" + base.element;
    shifted.element.clear();
    QVERIFY(shifted.text() != base.text());
    // A field added to PictureKey belongs in the table above: this stops
    // compiling as soon as the key has a field more or less.
    [[maybe_unused]] const auto& [what, source, element, look, drawingVersion, renderer, fonts, pixels,
                                  ratio] = base;
  }

  // What a card picture looks like is decided by its deck file, its
  // element, whether it is a back and in which ink, its size and its ratio:
  // a change of any one alone gives another key.
  void everyLookOfACardHasItsOwnKey() {
    DeckStamp stamp;
    stamp.path = "/usr/share/carddecks/svg-standard/standard.svgz";
    stamp.size = 1000;
    stamp.modified = 2000;
    stamp.changed = 3000;
    stamp.text = stamp.path + "|1000|2000|3000";
    CardRequest base;
    base.source = DeckCatalogue::back(4);  // the classic deck's pattern in one ink
    base.logical = kCardSize;
    base.dpr = 1;
    const PictureKey baseKey = CardPictureKey(base, stamp);
    QCOMPARE(baseKey.drawingVersion, kPictureDrawingVersion);
    QCOMPARE(baseKey.renderer, RendererIdentity());
    QCOMPARE(baseKey.pixels, QSize(72, 101));

    using Change = std::function<void(CardRequest&, DeckStamp&)>;
    const std::vector<std::pair<const char*, Change>> changes{
        {"deck file replaced", [](CardRequest&, DeckStamp& s) { s.text = s.path + "|1000|2000|3001"; }},
        {"deck not found", [](CardRequest&, DeckStamp& s) { s = DeckStamp{}; }},
        {"another deck file",
         [](CardRequest&, DeckStamp& s) { s.text = "/usr/share/carddecks/svg-gm-paris/paris.svgz|1000|2000|3000"; }},
        {"another missing deck",
         [](CardRequest& c, DeckStamp& s) {
           s = DeckStamp{};
           c.source.deck = DeckCatalogue::back(1).deck;
         }},
        {"element", [](CardRequest& c, DeckStamp&) { c.source.element = "1_club"; }},
        {"a face, not a back",
         [](CardRequest& c, DeckStamp&) {
           c.source.back = 0;
           c.source.face = 1;
         }},
        {"ink", [](CardRequest& c, DeckStamp&) { c.source.ink = DeckCatalogue::back(12).ink; }},
        {"the deck's own colours", [](CardRequest& c, DeckStamp&) { c.source.ink = QColor(); }},
        {"size", [](CardRequest& c, DeckStamp&) { c.logical = kButtonCardSize; }},
        {"ratio, same pixels",
         [](CardRequest& c, DeckStamp&) {
           c.logical = QSize(144, 202);
           c.dpr = 0.5;
         }},
        {"ratio", [](CardRequest& c, DeckStamp&) { c.dpr = 1.0000001; }},
    };
    QSet<QString> keys{baseKey.text()};
    for (const auto& [what, change] : changes) {
      CardRequest card = base;
      DeckStamp changed = stamp;
      change(card, changed);
      const QString key = CardPictureKey(card, changed).text();
      QVERIFY2(!keys.contains(key), what);
      keys.insert(key);
    }
  }

  // Over every picture of every set, two cards share a key exactly when
  // they are drawn from the same element of the same deck in the same way.
  void setsShareKeysOnlyForTheSamePicture() {
    DeckCatalogue catalogue(systemDecks());
    QHash<QString, QString> lookOfKey;
    QHash<QString, QString> keyOfLook;
    for (const qreal dpr : {qreal(1), qreal(2)}) {
      std::vector<CardRequest> all = DeckCatalogue::startCards(dpr);
      for (const FaceDesign design : {FaceDesign::Spil1, FaceDesign::Spil2}) {
        for (CardRequest& c : DeckCatalogue::tableCards(design, dpr)) all.push_back(std::move(c));
      }
      for (const int first : {1, 9}) {
        for (CardRequest& c : DeckCatalogue::backCards(first, dpr)) all.push_back(std::move(c));
      }
      for (const CardRequest& card : all) {
        const QString look = QStringLiteral("%1 %2 back%3 %4 %5x%6@%7")
                                 .arg(QLatin1String(card.source.deck->path), card.source.element)
                                 .arg(card.source.back != 0)
                                 .arg(card.source.ink.isValid() ? card.source.ink.name() : QStringLiteral("-"))
                                 .arg(card.logical.width())
                                 .arg(card.logical.height())
                                 .arg(card.dpr);
        const QString key = CardPictureKey(card, catalogue.stampOf(*card.source.deck)).text();
        QCOMPARE(lookOfKey.value(key, look), look);
        QCOMPARE(keyOfLook.value(look, key), key);
        lookOfKey.insert(key, look);
        keyOfLook.insert(look, key);
      }
    }
    // At each ratio: at the table's size sixteen backs, the 52 faces of the
    // classic deck and the 12 illustrated court cards; at the toolbar's,
    // four faces and the default back.
    QCOMPARE(lookOfKey.size(), 2 * (16 + 52 + 12 + 5));
  }

  // The keys every kind of picture is really kept under carry the drawing's
  // version and the renderer's identity (each entry stores its key).
  void storedPicturesCarryVersionAndRenderer() {
    QTemporaryDir dir;
    {
      CardArt art(systemDecks(), dir.path());
      art.face(MakeCardId(7, Suit::Hearts), FaceDesign::Spil2, 1);
      art.back(3, 1);
      art.buttonPicture(1, 1);
      art.splashPicture(1);
      art.icon();
      art.waitForBackground();
    }
    const QString mark = QStringLiteral("|v%1|%2|").arg(kPictureDrawingVersion).arg(RendererIdentity());
    const QStringList entries = QDir(dir.path()).entryList({"*.pic"}, QDir::Files);
    QSet<QString> kinds;
    for (const QString& name : entries) {
      QFile file(dir.filePath(name));
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QByteArray bytes = file.readAll();
      QVERIFY(bytes.size() > 12);
      const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + 8);
      const QString key = QString::fromUtf8(bytes.mid(12, length));
      QVERIFY2(key.contains(mark), qPrintable(key));
      kinds.insert(key.section(u'|', 0, 0));
    }
    for (const char* kind : {"deck", "button1", "splash", "icon"}) QVERIFY2(kinds.contains(kind), kind);
  }

  // What the keys of real pictures are built from: the renderer's and the
  // fonts' identities are there and tell files apart.
  void rendererAndFontsHaveAnIdentity() {
    const QString renderer = RendererIdentity();
    QVERIFY2(renderer.startsWith(QStringLiteral("qt") + qVersion()), qPrintable(renderer));
    QVERIFY2(renderer.contains("Svg"), qPrintable(renderer));
    QFont serif(QStringLiteral("Liberation Serif"));
    QFont sans(QStringLiteral("DejaVu Sans"));
    QVERIFY(!FontIdentity({serif}).isEmpty());
    QVERIFY(FontIdentity({serif}) != FontIdentity({sans}));
    QCOMPARE(FontIdentity({serif}), FontIdentity({serif}));
  }

  // Drawing that fails on the window thread (memory runs out) fails that
  // request only: the next request for the same deck draws it, rather than
  // waiting for ever for a job that was left running.
  void failedDrawingDoesNotBlockTheDeck() {
    CardArt art(systemDecks(), QString());
    art.holdBackground();  // all drawing on this thread
    int failures = 0;
    art.setDrawFaultForTesting([&failures](const QString&, bool onWorker) {
      if (!onWorker && failures++ == 0) throw std::bad_alloc();
    });
    bool threw = false;
    try {
      art.face(MakeCardId(7, Suit::Hearts), FaceDesign::Spil2, 1);
    } catch (const std::bad_alloc&) {
      threw = true;
    }
    QVERIFY(threw);
    QPixmap seven;
    QPixmap eight;
    {
      testing::Watchdog guard("a request after a failed drawing");
      seven = art.face(MakeCardId(7, Suit::Hearts), FaceDesign::Spil2, 1);
      eight = art.face(MakeCardId(8, Suit::Hearts), FaceDesign::Spil2, 1);
    }
    checkCard(seven, kCardSize, 1);
    checkCard(eight, kCardSize, 1);
    QVERIFY(failures > 1);
    art.setDrawFaultForTesting({});
    art.releaseBackground();
  }

  // The program may end while the worker draws a set: the end waits for
  // the picture in hand, not for the rest of the set, and what was kept on
  // disk reads back as the picture drawn anew.
  void endingWhileTheWorkerDrawsStopsItSoon() {
    std::atomic<int> drawnOnWorker{0};
    QSemaphore firstDrawn;
    {
      testing::Watchdog guard("the end of a CardArt whose worker is drawing");
      CardArt art(systemDecks(), cacheDir());
      art.setDrawFaultForTesting([&](const QString&, bool onWorker) {
        if (!onWorker || drawnOnWorker++ > 0) return;
        firstDrawn.release();
        // Long enough for the window thread to be in the destructor.
        QThread::msleep(300);
      });
      art.prepare(CardArt::Set::Table, 1, FaceDesign::Spil2);
      QVERIFY(firstDrawn.tryAcquire(1, 30000));
    }
    QVERIFY2(drawnOnWorker.load() < 10, qPrintable(QString::number(drawnOnWorker.load())));
    CardArt again(systemDecks(), cacheDir());
    CardArt direct(systemDecks(), QString());
    for (CardId id = 1; id <= kDeckSize; ++id) {
      QCOMPARE(again.face(id, FaceDesign::Spil2, 1).toImage(), direct.face(id, FaceDesign::Spil2, 1).toImage());
    }
    QCOMPARE(again.back(kDefaultCardBack, 1).toImage(), direct.back(kDefaultCardBack, 1).toImage());
    QVERIFY(again.counts().readFromDisk > 0);
  }

  // A back not yet drawn is queued, not drawn, and is there once the
  // worker drew it; should the worker's drawing fail, the next request
  // draws it rather than waiting for ever.
  void backIfReadyQueuesAndRecovers_data() {
    QTest::addColumn<bool>("workerFails");
    QTest::newRow("worker draws") << false;
    QTest::newRow("worker fails") << true;
  }

  void backIfReadyQueuesAndRecovers() {
    QFETCH(bool, workerFails);
    CardArt art(systemDecks(), QString());
    art.setDrawFaultForTesting([workerFails](const QString&, bool onWorker) {
      if (workerFails && onWorker) throw std::bad_alloc();
    });
    art.holdBackground();
    QVERIFY(art.backIfReady(3, 1).isNull());
    QCOMPARE(art.counts().rendered, 0);
    art.releaseBackground();
    art.waitForBackground();
    const QPixmap back = art.backIfReady(3, 1);
    checkCard(back, kCardSize, 1);
    QCOMPARE(back.toImage(), art.back(3, 1).toImage());
    art.setDrawFaultForTesting({});
  }

  void repeatedRequestsShareOnePicture() {
    CardArt art(systemDecks(), cacheDir());
    const QPixmap first = art.face(MakeCardId(1, Suit::Clubs), FaceDesign::Spil1, 2);
    QCOMPARE(art.face(MakeCardId(1, Suit::Clubs), FaceDesign::Spil1, 2).cacheKey(), first.cacheKey());
    QVERIFY(art.face(MakeCardId(1, Suit::Clubs), FaceDesign::Spil1, 1).cacheKey() != first.cacheKey());
  }

  void sixteenBacksAreDistinct() {
    CardArt art(systemDecks(), cacheDir());
    std::vector<QImage> backs;
    for (int back = 1; back <= kCardBacks; ++back) {
      const QPixmap pixmap = art.back(back, 1);
      checkCard(pixmap, kCardSize, 1);
      backs.push_back(pixmap.toImage());
    }
    for (std::size_t i = 0; i < backs.size(); ++i) {
      for (std::size_t j = i + 1; j < backs.size(); ++j) {
        QVERIFY2(backs[i] != backs[j], qPrintable(QStringLiteral("backs %1 and %2 look the same")
                                                      .arg(i + 1)
                                                      .arg(j + 1)));
      }
    }
    QVERIFY(!art.usedFallback());
    QVERIFY(art.back(0, 1).isNull());
    QVERIFY(art.back(kCardBacks + 1, 1).isNull());
  }

  void designsDifferOnlyInCourtCards() {
    CardArt art(systemDecks(), cacheDir());
    for (const Suit suit : {Suit::Diamonds, Suit::Spades, Suit::Hearts, Suit::Clubs}) {
      for (const int rank : {11, 12, 13}) {
        const CardId id = MakeCardId(rank, suit);
        QVERIFY(art.face(id, FaceDesign::Spil1, 1).toImage() != art.face(id, FaceDesign::Spil2, 1).toImage());
      }
      for (const int rank : {1, 10}) {
        const CardId id = MakeCardId(rank, suit);
        QCOMPARE(art.face(id, FaceDesign::Spil1, 1).toImage(), art.face(id, FaceDesign::Spil2, 1).toImage());
      }
    }
    QVERIFY(art.face(MakeCardId(13, Suit::Clubs), FaceDesign::Spil1, 1).toImage() !=
            art.face(MakeCardId(13, Suit::Hearts), FaceDesign::Spil1, 1).toImage());
    QVERIFY(art.face(0, FaceDesign::Spil1, 1).isNull());
    QVERIFY(art.face(kDeckSize + 1, FaceDesign::Spil2, 1).isNull());
  }

  void buttonPicturesAreFiveCards() {
    CardArt art(systemDecks(), cacheDir());
    std::vector<QImage> pictures;
    for (int which = 1; which <= 5; ++which) {
      const QPixmap pixmap = art.buttonPicture(which, 2);
      QVERIFY(!pixmap.isNull());
      QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(kButtonPictureSize));
      QVERIFY(inkOf(pixmap).colours > 2);
      for (const QImage& other : pictures) QVERIFY(other != pixmap.toImage());
      pictures.push_back(pixmap.toImage());
    }
    QVERIFY(art.buttonPicture(6, 1).isNull());
  }

  // A deck is found by what names it, not by where it was: KDE's by the
  // Name of its index.desktop, GNOME's by its file name, in each data folder
  // in turn, and where it has been so far when no index names it.
  void decksAreFoundByTheirIndex_data() {
    QTest::addColumn<bool>("kde");  // the classic KDE deck, else the GNOME check deck
    QTest::addColumn<DeckLayout>("layout");
    QTest::addColumn<QString>("expected");  // "1/..." or "2/...": below the first or second folder
    const QByteArray standard = SystemFile("carddecks/svg-standard/standard.svgz");
    const QByteArray tigullio = SystemFile("aisleriot/cards/tigullio.svgz");
    QTest::newRow("KDE deck, its folder renamed") << true << DeckLayout([=](const QString& a, const QString&) {
      PutFile(a, "carddecks/standard/index.desktop", KdeIndex("Standard", "standard.svgz"));
      PutFile(a, "carddecks/standard/standard.svgz", standard);
    }) << "1/carddecks/standard/standard.svgz";
    QTest::newRow("KDE deck, its file renamed") << true << DeckLayout([=](const QString& a, const QString&) {
      PutFile(a, "carddecks/svg-standard/index.desktop", KdeIndex("Standard", "classic.svgz"));
      PutFile(a, "carddecks/svg-standard/classic.svgz", standard);
    }) << "1/carddecks/svg-standard/classic.svgz";
    QTest::newRow("KDE deck in the second folder") << true << DeckLayout([=](const QString&, const QString& b) {
      PutFile(b, "carddecks/kde-standard/index.desktop", KdeIndex("Standard", "standard.svgz"));
      PutFile(b, "carddecks/kde-standard/standard.svgz", standard);
    }) << "2/carddecks/kde-standard/standard.svgz";
    QTest::newRow("the first folder first") << true << DeckLayout([=](const QString& a, const QString& b) {
      PutFile(b, "carddecks/svg-standard/index.desktop", KdeIndex("Standard", "standard.svgz"));
      PutFile(b, "carddecks/svg-standard/standard.svgz", standard);
      PutFile(a, "carddecks/zz/index.desktop", KdeIndex("Standard", "standard.svgz"));
      PutFile(a, "carddecks/zz/standard.svgz", standard);
    }) << "1/carddecks/zz/standard.svgz";
    QTest::newRow("a translated name names nothing") << true << DeckLayout([=](const QString& a, const QString&) {
      PutFile(a, "carddecks/other/index.desktop", KdeIndex("Andere", "standard.svgz"));
      PutFile(a, "carddecks/other/standard.svgz", standard);
      PutFile(a, "carddecks/svg-standard/standard.svgz", standard);
    }) << "1/carddecks/svg-standard/standard.svgz";
    QTest::newRow("an index naming a missing file") << true << DeckLayout([=](const QString& a, const QString& b) {
      PutFile(a, "carddecks/svg-standard/index.desktop", KdeIndex("Standard", "gone.svgz"));
      PutFile(b, "carddecks/svg-standard/standard.svgz", standard);
    }) << "2/carddecks/svg-standard/standard.svgz";
    QTest::newRow("GNOME deck uncompressed") << false << DeckLayout([=](const QString& a, const QString&) {
      PutFile(a, "aisleriot/cards/tigullio.svg", Uncompressed(tigullio));
    }) << "1/aisleriot/cards/tigullio.svg";
    QTest::newRow("GNOME deck in the older folder") << false << DeckLayout([=](const QString&, const QString& b) {
      PutFile(b, "gnome-games-common/cards/tigullio.svgz", tigullio);
    }) << "2/gnome-games-common/cards/tigullio.svgz";
  }

  void decksAreFoundByTheirIndex() {
    QFETCH(bool, kde);
    QFETCH(DeckLayout, layout);
    QFETCH(QString, expected);
    QTemporaryDir first, second;
    layout(first.path(), second.path());
    if (QTest::currentTestFailed()) return;
    const DeckFile& deck = *(kde ? DeckCatalogue::face(MakeCardId(7, Suit::Hearts), FaceDesign::Spil2)
                                 : DeckCatalogue::back(2))
                                .deck;
    const QStringList dirs{first.path(), second.path()};
    const QString where = (expected.startsWith('1') ? first.path() : second.path()) + expected.mid(1);
    QCOMPARE(DeckCatalogue(dirs).locate(deck), QFileInfo(where).absoluteFilePath());
    // And drawn from it: the card the system's deck gives, no plain
    // stand-in.
    QTemporaryDir otherCache;
    CardArt art(dirs, cacheDir());
    CardArt system(systemDecks(), otherCache.path());
    auto picture = [kde](CardArt& from) {
      return (kde ? from.face(MakeCardId(7, Suit::Hearts), FaceDesign::Spil2, 1) : from.back(2, 1)).toImage();
    };
    QCOMPARE(picture(art), picture(system));
  }

  // Where the system's decks have not moved, each is found at the very file
  // it always was, so the keys of the pictures kept on the disk stay good.
  void systemDecksKeepTheirPlaces() {
    const DeckCatalogue catalogue(systemDecks());
    std::vector<const DeckFile*> decks;
    for (CardId id = 1; id <= kDeckSize; ++id) {
      for (FaceDesign design : {FaceDesign::Spil1, FaceDesign::Spil2}) decks.push_back(DeckCatalogue::face(id, design).deck);
    }
    for (int back = 1; back <= kCardBacks; ++back) decks.push_back(DeckCatalogue::back(back).deck);
    for (const DeckFile* deck : decks) {
      const QString before = QStandardPaths::locate(QStandardPaths::GenericDataLocation, QLatin1String(deck->path));
      QCOMPARE(catalogue.locate(*deck), QFileInfo(before).absoluteFilePath());
    }
  }

  void missingDecksGivePlainCardsAndWarnOnce() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    CardArt art(QStringList{empty.path()});
    QStringList warnings;
    s_warnings = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);

    auto drawEverything = [&art] {
      for (CardId id = 1; id <= kDeckSize; ++id) {
        checkCard(art.face(id, FaceDesign::Spil1, 1), kCardSize, 1);
        checkCard(art.face(id, FaceDesign::Spil2, 2), kCardSize, 2);
      }
      for (int back = 1; back <= kCardBacks; ++back) checkCard(art.back(back, 1), kCardSize, 1);
      for (int which = 1; which <= 5; ++which) QVERIFY(!art.buttonPicture(which, 1).isNull());
      checkCard(art.splashPicture(1), kSplashSize, 1);
    };
    drawEverything();
    const QStringList afterFirstRound = warnings;
    drawEverything();

    qInstallMessageHandler(previous);
    s_warnings = nullptr;
    if (QTest::currentTestFailed()) return;

    QVERIFY(art.usedFallback());
    QVERIFY(!afterFirstRound.isEmpty());
    QCOMPARE(warnings, afterFirstRound);
    QCOMPARE(QSet<QString>(warnings.cbegin(), warnings.cend()).size(), warnings.size());
    for (const QString& warning : warnings) QVERIFY2(warning.contains(empty.path()), qPrintable(warning));

    // The plain cards still tell the cards and the backs apart.
    QVERIFY(art.face(MakeCardId(10, Suit::Hearts), FaceDesign::Spil2, 1).toImage() !=
            art.face(MakeCardId(10, Suit::Spades), FaceDesign::Spil2, 1).toImage());
    QVERIFY(art.face(MakeCardId(9, Suit::Hearts), FaceDesign::Spil2, 1).toImage() !=
            art.face(MakeCardId(10, Suit::Hearts), FaceDesign::Spil2, 1).toImage());
    for (int i = 1; i <= kCardBacks; ++i) {
      for (int j = i + 1; j <= kCardBacks; ++j) QVERIFY(art.back(i, 1).toImage() != art.back(j, 1).toImage());
    }
  }

  // Backs of sixteen decks, but one card: the same outline, corners and
  // white edge, only the pattern inside differs.
  void backsShareOneOutline_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("1") << qreal(1);
    QTest::newRow("2") << qreal(2);
  }
  void backsShareOneOutline() {
    QFETCH(qreal, dpr);
    CardArt art(systemDecks(), cacheDir());
    const QImage first = art.back(1, dpr).toImage().convertToFormat(QImage::Format_ARGB32);
    const int edge = qFloor(3 * dpr);  // the white edge, less its antialiased inner rim
    auto inEdge = [&](int x, int y) {
      return x < edge || y < edge || x >= first.width() - edge || y >= first.height() - edge;
    };
    int white = 0;
    for (int y = 0; y < first.height(); ++y) {
      for (int x = 0; x < first.width(); ++x) {
        white += inEdge(x, y) && first.pixel(x, y) == qRgb(255, 255, 255);
      }
    }
    QVERIFY2(white > (first.width() + first.height()) * edge, "no white edge");
    for (int back = 2; back <= kCardBacks; ++back) {
      const QImage image = art.back(back, dpr).toImage().convertToFormat(QImage::Format_ARGB32);
      QCOMPARE(image.size(), first.size());
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const QRgb a = first.pixel(x, y);
          const QRgb b = image.pixel(x, y);
          if (qAlpha(a) != qAlpha(b) || (inEdge(x, y) && a != b)) {
            QFAIL(qPrintable(QStringLiteral("back %1 differs from back 1 in its outline at %2,%3")
                                 .arg(back).arg(x).arg(y)));
          }
        }
      }
    }
    QVERIFY(!art.usedFallback());
  }

  // The backs are one family with the navy default: inside the shared
  // outline none has a pale frame of its own (its outer ring of the field
  // no lighter than the field as a whole), and all carry about as much ink
  // as the default (the field's mean lightness near the default's).
  void backsAreOneFamily() {
    CardArt art(systemDecks(), cacheDir());
    auto fieldOf = [](const QImage& image) { return image.rect().adjusted(5, 5, -5, -5); };
    const QImage navy = art.back(kDefaultCardBack, 1).toImage().convertToFormat(QImage::Format_ARGB32);
    const double weight = lightnessOf(navy, fieldOf(navy));
    for (int back = 1; back <= kCardBacks; ++back) {
      const QImage image = art.back(back, 1).toImage().convertToFormat(QImage::Format_ARGB32);
      const QRect field = fieldOf(image);
      const double whole = lightnessOf(image, field);
      double ring = 0;
      const int width = 3;
      for (const QRect& side : {QRect(field.left(), field.top(), field.width(), width),
                                QRect(field.left(), field.bottom() - width + 1, field.width(), width),
                                QRect(field.left(), field.top(), width, field.height()),
                                QRect(field.right() - width + 1, field.top(), width, field.height())}) {
        ring += lightnessOf(image, side) / 4;
      }
      QVERIFY2(ring < whole + 40, qPrintable(QStringLiteral("back %1 has a pale frame: ring %2, field %3")
                                                 .arg(back).arg(ring).arg(whole)));
      QVERIFY2(qAbs(whole - weight) < 25,
               qPrintable(QStringLiteral("back %1 has lightness %2, the default %3").arg(back).arg(whole).arg(weight)));
    }
    QVERIFY(!art.usedFallback());
  }

  // A hand shows only a strip about 40 pixels wide of each card but the last:
  // the jacks, queens and kings of both designs carry rank and suit in the
  // top left corner, in the suit's colour, and no two strips look alike.
  void courtCardsShowRankAndSuitInTheirStrip_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("Spil 1 at 1") << 1 << qreal(1);
    QTest::newRow("Spil 1 at 2") << 1 << qreal(2);
    QTest::newRow("Spil 2 at 1") << 2 << qreal(1);
  }
  void courtCardsShowRankAndSuitInTheirStrip() {
    QFETCH(int, design);
    QFETCH(qreal, dpr);
    CardArt art(systemDecks(), cacheDir());
    const FaceDesign d = design == 1 ? FaceDesign::Spil1 : FaceDesign::Spil2;
    std::vector<QImage> strips;
    for (int rank = 11; rank <= 13; ++rank) {
      for (const Suit suit : {Suit::Diamonds, Suit::Spades, Suit::Hearts, Suit::Clubs}) {
        const QImage card =
            art.face(MakeCardId(rank, suit), d, dpr).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage strip = card.copy(0, 0, qRound(32 * dpr), card.height());
        for (const QImage& other : strips) QVERIFY(other != strip);
        strips.push_back(strip);
        // The index: the top left corner, 16 x 32 pixels.
        int red = 0, dark = 0;
        for (int y = 0; y < qRound(32 * dpr); ++y) {
          for (int x = 0; x < qRound(16 * dpr); ++x) {
            const QColor c = card.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 90 && c.blue() < 90;
            dark += c.red() < 90 && c.green() < 90 && c.blue() < 90;
          }
        }
        const int enough = qRound(15 * dpr * dpr);
        const bool redSuit = suit == Suit::Diamonds || suit == Suit::Hearts;
        QVERIFY2(redSuit ? red >= enough : dark >= enough && red * 4 < dark,
                 qPrintable(QStringLiteral("rank %1 suit %2: %3 red, %4 dark pixels in the corner")
                                .arg(rank).arg(static_cast<int>(suit)).arg(red).arg(dark)));
      }
    }
  }

  // A set is drawn when one of its pictures is first asked for, all of it
  // at once, and the decks it needed are dropped when it is done.
  void setsAreDrawnWhenFirstAskedAndTheirDecksDropped() {
    CardArt art(systemDecks(), cacheDir());
    QCOMPARE(art.counts().decksParsed, 0);

    // Backs 1..8: four decks, each parsed once; the worker helps.
    checkCard(art.back(3, 1), kCardSize, 1);
    art.waitForBackground();
    QCOMPARE(art.counts().decksParsed, 4);
    QCOMPARE(art.counts().rendered, 8);
    QCOMPARE(art.counts().decksAlive, 0);
    for (int back = 1; back <= 7; ++back) checkCard(art.back(back, 1), kCardSize, 1);
    QCOMPARE(art.counts().decksParsed, 4);

    // The second set only when asked for.
    checkCard(art.back(12, 1), kCardSize, 1);
    art.waitForBackground();
    QCOMPARE(art.counts().decksParsed, 8);
    QCOMPARE(art.counts().rendered, 16);

    // The table: every face of the design, the default back and both
    // previews, from the classic and the illustrated deck.
    art.face(MakeCardId(5, Suit::Clubs), FaceDesign::Spil1, 1);
    art.waitForBackground();
    QCOMPARE(art.counts().decksParsed, 10);
    QCOMPARE(art.counts().rendered, 16 + 53);  // back 8 was drawn with the first set
    for (CardId id = 1; id <= kDeckSize; ++id) art.face(id, FaceDesign::Spil1, 1);
    art.back(kDefaultCardBack, 1);
    art.face(MakeCardId(13, Suit::Clubs), FaceDesign::Spil2, 1);
    QCOMPARE(art.counts().decksParsed, 10);
    QCOMPARE(art.counts().decksAlive, 0);

    // Another ratio is another set.
    art.face(MakeCardId(5, Suit::Clubs), FaceDesign::Spil1, 2);
    art.waitForBackground();
    QCOMPARE(art.counts().decksParsed, 12);
  }

  // What the worker prepares is not drawn again, also when a window asks for
  // it while the worker is still at it.
  void preparedSetsAreDrawnOnce() {
    CardArt art(systemDecks(), cacheDir());
    art.prepare(CardArt::Set::Table, 1, FaceDesign::Spil1);
    art.prepare(CardArt::Set::FirstBacks, 1);
    const QImage king = art.face(MakeCardId(13, Suit::Clubs), FaceDesign::Spil1, 1).toImage();
    const QImage back = art.back(4, 1).toImage();
    art.waitForBackground();
    // Each deck once per set (the backs' set needs the classic deck for back
    // 4 too); both sets have back 8, which one of them draws for the other
    // unless both run at the same moment.
    const int parsed = art.counts().decksParsed;
    QCOMPARE(parsed, 2 + 4);
    const int rendered = art.counts().rendered;
    QVERIFY2(rendered == 54 + 7 || rendered == 54 + 8, qPrintable(QString::number(rendered)));
    QCOMPARE(art.counts().decksAlive, 0);
    for (CardId id = 1; id <= kDeckSize; ++id) {
      checkCard(art.face(id, FaceDesign::Spil1, 1), kCardSize, 1);
    }
    for (int b = 1; b <= 8; ++b) checkCard(art.back(b, 1), kCardSize, 1);
    QCOMPARE(art.counts().decksParsed, parsed);

    CardArt direct(systemDecks(), QString());
    QCOMPARE(king, direct.face(MakeCardId(13, Suit::Clubs), FaceDesign::Spil1, 1).toImage());
    QCOMPARE(back, direct.back(4, 1).toImage());
  }

  // A second run finds every picture of the first on disk and parses
  // nothing; the pictures are the same to the pixel.
  void secondRunParsesNoDeck_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("1") << qreal(1);
    QTest::newRow("2") << qreal(2);
    // A ratio without a short decimal form comes back whole: rounded, the
    // pictures' logical size would drift off the card's.
    QTest::newRow("4/3") << qreal(4.0 / 3.0);
  }
  void secondRunParsesNoDeck() {
    QFETCH(qreal, dpr);
    std::vector<QImage> first;
    auto everything = [dpr](CardArt& art) {
      std::vector<QImage> all;
      for (int which = 1; which <= 5; ++which) all.push_back(art.buttonPicture(which, dpr).toImage());
      all.push_back(art.splashPicture(dpr).toImage());
      for (CardId id = 1; id <= kDeckSize; ++id) {
        all.push_back(art.face(id, FaceDesign::Spil1, dpr).toImage());
      }
      all.push_back(art.face(MakeCardId(13, Suit::Clubs), FaceDesign::Spil2, dpr).toImage());
      for (int back = 1; back <= kCardBacks; ++back) all.push_back(art.back(back, dpr).toImage());
      return all;
    };
    {
      CardArt art(systemDecks(), cacheDir());
      first = everything(art);
      art.waitForBackground();
      QVERIFY(art.counts().written >= static_cast<int>(first.size()));
    }
    CardArt art(systemDecks(), cacheDir());
    const std::vector<QImage> second = everything(art);
    QCOMPARE(art.counts().decksParsed, 0);
    QCOMPARE(art.counts().rendered, 0);
    QVERIFY(art.counts().readFromDisk >= static_cast<int>(first.size()));
    QCOMPARE(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
      QCOMPARE(second[i], first[i]);
      QCOMPARE(second[i].devicePixelRatio(), dpr);
    }
  }

  // An entry that cannot be trusted is ignored, the picture drawn again and
  // the entry written anew.
  void damagedEntriesAreDrawnAgain_data() {
    QTest::addColumn<QString>("damage");
    for (const char* d : {"missing", "truncated", "corrupt", "not a file"}) {
      QTest::newRow(d) << QString(d);
    }
  }
  void damagedEntriesAreDrawnAgain() {
    QFETCH(QString, damage);
    const CardId queen = MakeCardId(12, Suit::Hearts);
    QImage drawn;
    {
      CardArt art(systemDecks(), cacheDir());
      drawn = art.face(queen, FaceDesign::Spil1, 1).toImage();
      art.waitForBackground();
    }
    // Which file is the queen's: the one whose picture it is.
    PictureCache disk(cacheDir());
    QString entry;
    for (const QFileInfo& f : QDir(cacheDir()).entryInfoList({"*.pic"}, QDir::Files)) {
      QFile file(f.filePath());
      QVERIFY(file.open(QIODevice::ReadOnly));
      if (file.readAll().contains("queen_heart")) entry = f.filePath();
    }
    QVERIFY(!entry.isEmpty());
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    if (damage == "missing") {
      QVERIFY(QFile::remove(entry));
    } else if (damage == "truncated") {
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(bytes.left(bytes.size() / 2));
      file.close();
    } else if (damage == "corrupt") {
      for (int i = bytes.size() - 4000; i < bytes.size() - 3000; ++i) {
        bytes[i] = static_cast<char>(~bytes[i]);
      }
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(bytes);
      file.close();
    } else {
      QVERIFY(QFile::remove(entry));
      QVERIFY(QDir().mkpath(entry));
    }

    // Only the deck of the lost picture is parsed; the rest of its set is on disk.
    CardArt art(systemDecks(), cacheDir());
    QCOMPARE(art.face(queen, FaceDesign::Spil1, 1).toImage(), drawn);
    QCOMPARE(art.counts().decksParsed, 1);
    QCOMPARE(art.counts().rendered, 1);
    art.waitForBackground();
    if (damage == "not a file") return;  // nothing can be written there, and nothing breaks
    CardArt third(systemDecks(), cacheDir());
    QCOMPARE(third.face(queen, FaceDesign::Spil1, 1).toImage(), drawn);
    QCOMPARE(third.counts().decksParsed, 0);
  }

  // A deck replaced by the system (a package upgrade, or a copy that kept
  // its size and modification time) is never shown from the old pictures.
  void replacedDeckIsDrawnAgain_data() {
    QTest::addColumn<bool>("keepTimes");
    QTest::newRow("newer file") << false;
    QTest::newRow("same size and modification time") << true;
  }
  void replacedDeckIsDrawnAgain() {
    QFETCH(bool, keepTimes);
    const QString source =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, "carddecks/svg-standard/standard.svgz");
    QTemporaryDir data;
    const QString deck = data.filePath("carddecks/svg-standard/standard.svgz");
    QVERIFY(QDir().mkpath(QFileInfo(deck).path()));
    QVERIFY(QFile::copy(source, deck));
    const CardId seven = MakeCardId(7, Suit::Hearts);
    {
      CardArt art(QStringList{data.path()}, cacheDir());
      checkCard(art.face(seven, FaceDesign::Spil2, 1), kCardSize, 1);
      art.waitForBackground();
      QCOMPARE(art.counts().decksParsed, 1);
    }
    {
      CardArt art(QStringList{data.path()}, cacheDir());
      art.face(seven, FaceDesign::Spil2, 1);
      QCOMPARE(art.counts().decksParsed, 0);
    }
    QFile file(deck);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    // The change time has a clock of its own, read to the millisecond.
    QTest::qWait(20);
    const QByteArray bytes = file.readAll();
    QVERIFY(file.seek(0));
    QCOMPARE(file.write(bytes), bytes.size());
    QVERIFY(file.setFileTime(keepTimes ? modified : modified.addSecs(3600),
                             QFileDevice::FileModificationTime));
    file.close();
    CardArt art(QStringList{data.path()}, cacheDir());
    checkCard(art.face(seven, FaceDesign::Spil2, 1), kCardSize, 1);
    QCOMPARE(art.counts().decksParsed, 1);
    QCOMPARE(art.counts().readFromDisk, 0);
  }

  // The toolbar's pictures and the splash are put together from cards; one
  // that had to use a plain stand-in is drawn again at the next start, not
  // kept with the fault in it.
  void picturesWithStandInCardsAreNotKept() {
    QTemporaryDir data;
    const QString deck = data.filePath("carddecks/svg-standard/standard.svgz");
    QVERIFY(QDir().mkpath(QFileInfo(deck).path()));
    QFile file(deck);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a deck");
    file.close();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    {
      CardArt art(QStringList{data.path()}, cacheDir());
      QVERIFY(!art.splashPicture(1).isNull());
      QVERIFY(!art.buttonPicture(1, 1).isNull());
      art.waitForBackground();
      QVERIFY(art.usedFallback());
      QCOMPARE(art.counts().written, 0);
    }
    qInstallMessageHandler(previous);
    QCOMPARE(QDir(cacheDir()).entryList(QDir::Files), QStringList());
  }

  void unwritableCacheFolderOnlyCostsSpeed() {
    const QString blocker = m_cache->filePath("file");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a folder");
    file.close();
    QStringList warnings;
    s_warnings = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    {
      CardArt art(systemDecks(), blocker + "/zemrik");
      checkCard(art.face(MakeCardId(11, Suit::Spades), FaceDesign::Spil1, 1), kCardSize, 1);
      checkCard(art.splashPicture(1), kSplashSize, 1);
      art.waitForBackground();
      QCOMPARE(art.counts().written, 0);
    }
    CardArt again(systemDecks(), blocker + "/zemrik");
    checkCard(again.face(MakeCardId(11, Suit::Spades), FaceDesign::Spil1, 1), kCardSize, 1);
    again.waitForBackground();
    QCOMPARE(again.counts().decksParsed, 2);
    qInstallMessageHandler(previous);
    s_warnings = nullptr;
    QCOMPARE(warnings, QStringList());
  }

  // Plain cards stand in for decks that may yet be installed: they are not
  // kept.
  void plainCardsAreNotKeptOnDisk() {
    QTemporaryDir empty;
    // The missing decks are reported; that is another test's concern.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    {
      CardArt art(QStringList{empty.path()}, cacheDir());
      checkCard(art.face(MakeCardId(11, Suit::Spades), FaceDesign::Spil1, 1), kCardSize, 1);
      checkCard(art.back(9, 1), kCardSize, 1);
      art.buttonPicture(1, 1);
      art.splashPicture(1);
      art.waitForBackground();
      QCOMPARE(art.counts().written, 0);
    }
    qInstallMessageHandler(previous);
    QCOMPARE(QDir(cacheDir()).entryList(QDir::Files), QStringList());
  }

  void iconIsCompiledIn() {
    const QIcon icon = appIcon();
    QVERIFY(!icon.isNull());
    const QPixmap pixmap = icon.pixmap(32, 32);
    QCOMPARE(pixmap.size(), QSize(32, 32));
    QVERIFY(inkOf(pixmap).colours > 2);
  }
};

QTEST_MAIN(CardArtTest)
#include "card_art_test.moc"
