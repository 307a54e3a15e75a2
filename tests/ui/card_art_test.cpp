// Card pictures: sizes and pixel ratios, the sixteen backs, the two face
// designs, the plain cards drawn when no deck is installed, and the icon.

#include <QIcon>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "play/game_engine.h"
#include "ui/card_art.h"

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

bool decksInstalled() {
  for (const char* deck : {"carddecks/svg-standard/standard.svgz", "aisleriot/cards/guyenne-classic.svgz"}) {
    if (QStandardPaths::locate(QStandardPaths::GenericDataLocation, QLatin1String(deck)).isEmpty()) {
      return false;
    }
  }
  return true;
}

}  // namespace

class CardArtTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    if (!decksInstalled()) {
      const QByteArray name = QTest::currentTestFunction();
      if (name != "missingDecksGivePlainCardsAndWarnOnce" && name != "iconIsCompiledIn") {
        QSKIP("gnome-cards-data and kdegames-card-data-kf5 are not installed");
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
    CardArt art;
    checkCard(art.face(MakeCardId(7, Suit::Hearts), FaceDesign::Spil2, dpr), kCardSize, dpr);
    checkCard(art.face(MakeCardId(12, Suit::Spades), FaceDesign::Spil1, dpr), kCardSize, dpr);
    checkCard(art.back(kDefaultCardBack, dpr), kCardSize, dpr);
    checkCard(art.splashPicture(dpr), kSplashSize, dpr);
    QVERIFY(!art.usedFallback());
  }

  void repeatedRequestsShareOnePicture() {
    CardArt art;
    const QPixmap first = art.face(MakeCardId(1, Suit::Clubs), FaceDesign::Spil1, 2);
    QCOMPARE(art.face(MakeCardId(1, Suit::Clubs), FaceDesign::Spil1, 2).cacheKey(), first.cacheKey());
    QVERIFY(art.face(MakeCardId(1, Suit::Clubs), FaceDesign::Spil1, 1).cacheKey() != first.cacheKey());
  }

  void sixteenBacksAreDistinct() {
    CardArt art;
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
    CardArt art;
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
    CardArt art;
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
