// The arithmetic behind where windows go and which colour a text is drawn
// in: docking inside the work area, a free place for the help window, and
// the contrast of a text with the background the player chose.

#include <QtTest>

#include "ui/docking/placement.h"
#include "ui/base/colours.h"

using namespace zemrik;

namespace {

const QRect kScreen(0, 0, 1280, 1000);
constexpr QSize kPile(189, 434);
constexpr QSize kScore(145, 214);

QColor Bgr(std::int32_t bgr) { return ColourFromBgr(bgr); }

}  // namespace

class PlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void dockBeside_data();
  void dockBeside();
  void dockBelowKeepsInside();
  void freeSpotCoversNothing_data();
  void freeSpotCoversNothing();
  void contrastRatio();
  void readableInk_data();
  void readableInk();
};

void PlacementTest::dockBeside_data() {
  QTest::addColumn<QRect>("table");
  QTest::addColumn<QSize>("own");
  QTest::addColumn<int>("side");  // 0 left, 1 right
  QTest::addColumn<int>("otherWidth");
  QTest::addColumn<QPoint>("expected");
  // Room on the designed side: 2 pixels away, top-aligned, as ever.
  QTest::newRow("pile, room on the left") << QRect(400, 100, 410, 470) << kPile << 0 << kScore.width()
                                          << QPoint(400 - 2 - 189, 100);
  QTest::newRow("score, room on the right") << QRect(400, 100, 410, 470) << kScore << 1 << kPile.width()
                                            << QPoint(812, 100);
  // The table at x=20: the pile goes right, beyond the score sheet's place.
  QTest::newRow("pile, table at the left edge") << QRect(20, 100, 410, 470) << kPile << 0 << kScore.width()
                                                << QPoint(20 + 410 + 2 + 145 + 2, 100);
  // The table far right: the score sheet goes left, beyond the pile's place.
  QTest::newRow("score, table at the right edge") << QRect(850, 100, 410, 470) << kScore << 1 << kPile.width()
                                                  << QPoint(850 - 2 - 189 - 2 - 145, 100);
  // No room either side: it slides along its own side into the screen.
  QTest::newRow("pile, no room anywhere") << QRect(20, 100, 1100, 470) << kPile << 0 << kScore.width()
                                          << QPoint(0, 100);
  QTest::newRow("score, no room anywhere") << QRect(150, 100, 1100, 470) << kScore << 1 << kPile.width()
                                           << QPoint(1280 - 145, 100);
  // A table above the work area (under a panel) or too low.
  QTest::newRow("score, table above the area") << QRect(400, -30, 410, 470) << kScore << 1 << kPile.width()
                                               << QPoint(812, 0);
  QTest::newRow("pile, table low") << QRect(400, 800, 410, 470) << kPile << 0 << kScore.width()
                                   << QPoint(400 - 2 - 189, 1000 - 434);
}

void PlacementTest::dockBeside() {
  QFETCH(QRect, table);
  QFETCH(QSize, own);
  QFETCH(int, side);
  QFETCH(int, otherWidth);
  QFETCH(QPoint, expected);
  const QPoint at = DockBeside(table, own, side == 0 ? DockSide::Left : DockSide::Right, otherWidth, kScreen);
  QCOMPARE(at, expected);
  QVERIFY(kScreen.contains(QRect(at, own)));
}

void PlacementTest::dockBelowKeepsInside() {
  const QRect score(900, 100, 145, 214);
  QCOMPARE(DockBelow(score, QSize(145, 186), kScreen), QPoint(900, 316));
  // Too low for the room below: it rises to the bottom of the area.
  const QRect low(900, 700, 145, 214);
  QCOMPARE(DockBelow(low, QSize(145, 186), kScreen), QPoint(900, 1000 - 186));
}

void PlacementTest::freeSpotCoversNothing_data() {
  QTest::addColumn<QList<QRect>>("taken");
  QTest::addColumn<bool>("room");
  const QRect toolbar(139, 19, 569, 93);
  const QRect table(300, 120, 410, 470);
  QTest::newRow("toolbar only") << QList<QRect>{toolbar} << true;
  QTest::newRow("toolbar and table") << QList<QRect>{toolbar, table} << true;
  QTest::newRow("every window") << QList<QRect>{toolbar, table, QRect(109, 120, 189, 434),
                                                QRect(712, 120, 145, 214), QRect(712, 336, 145, 186)}
                                << true;
  QTest::newRow("screen full") << QList<QRect>{QRect(0, 0, 1280, 600), QRect(0, 600, 1000, 400)} << false;
}

void PlacementTest::freeSpotCoversNothing() {
  QFETCH(QList<QRect>, taken);
  QFETCH(bool, room);
  const QSize help(644, 590);
  const QSize minimum(364, 330);
  const std::optional<QRect> found = FreeRoom(help, minimum, kScreen, taken);
  QCOMPARE(found.has_value(), room);
  if (!found) return;
  const QRect r = *found;
  QVERIFY(kScreen.contains(r));
  QVERIFY(r.width() >= minimum.width() && r.height() >= minimum.height());
  QVERIFY(r.width() <= help.width() && r.height() <= help.height());
  // At its full size wherever that finds room.
  if (FreeSpot(help, kScreen, taken)) QCOMPARE(r.size(), help);
  for (const QRect& t : taken) QVERIFY2(!t.intersects(r), qPrintable(QString("%1,%2").arg(t.x()).arg(t.y())));
}

void PlacementTest::contrastRatio() {
  QCOMPARE(qRound(ContrastRatio(Qt::black, Qt::white) * 100), 2100);
  QCOMPARE(ContrastRatio(Qt::white, Qt::black), ContrastRatio(Qt::black, Qt::white));
  QCOMPARE(ContrastRatio(Bgr(kClNavy), Bgr(kClNavy)), 1.0);
  // Navy on the designed teal: 3.3, above the line.
  QVERIFY(ContrastRatio(Bgr(kClNavy), Bgr(kClTeal)) > 3.0);
  QVERIFY(ContrastRatio(Bgr(kClNavy), Bgr(kClTeal)) < 3.5);
}

void PlacementTest::readableInk_data() {
  QTest::addColumn<int>("designed");
  QTest::addColumn<int>("background");
  QTest::addColumn<int>("other");  // -1: none
  QTest::addColumn<int>("expected");
  constexpr int kNavy = kClNavy, kBlack = kClBlack, kYellow = kClYellow, kTeal = kClTeal;
  constexpr int kDarkGreen = 0x005500, kWhite = 0xFFFFFF, kLime = kClLime, kMaroon = kClMaroon;
  // What reads stays as designed.
  QTest::newRow("navy on teal") << kNavy << kTeal << -1 << kNavy;
  QTest::newRow("black on teal") << kBlack << kTeal << -1 << kBlack;
  QTest::newRow("yellow on navy") << kYellow << kNavy << -1 << kYellow;
  QTest::newRow("navy on white") << kNavy << kWhite << -1 << kNavy;
  // Maroon on teal falls short, but the designed background keeps it.
  QTest::newRow("maroon on teal") << kMaroon << kTeal << -1 << kMaroon;
  // What does not read gives way.
  QTest::newRow("navy on navy") << kNavy << kNavy << -1 << kWhite;
  QTest::newRow("black on navy") << kBlack << kNavy << -1 << kWhite;
  QTest::newRow("navy on dark green") << kNavy << kDarkGreen << -1 << kWhite;
  QTest::newRow("yellow on yellow") << kYellow << kYellow << -1 << kBlack;
  QTest::newRow("lime on white") << kLime << kWhite << -1 << kBlack;
  // A hover on a light background: not black beside navy, where it would
  // not show.
  QTest::newRow("hover yellow on white") << kYellow << kWhite << kNavy << kMaroon;
  QTest::newRow("hover yellow on yellow") << kYellow << kYellow << kNavy << kMaroon;
}

void PlacementTest::readableInk() {
  QFETCH(int, designed);
  QFETCH(int, background);
  QFETCH(int, other);
  QFETCH(int, expected);
  const QColor ink = ReadableInk(Bgr(designed), Bgr(background), other < 0 ? QColor() : Bgr(other));
  QCOMPARE(ink, Bgr(expected));
  if (background != kClTeal) QVERIFY(ContrastRatio(ink, Bgr(background)) >= kReadableContrast);
}

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
