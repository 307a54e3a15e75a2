// "Statistika" on its own: its figures in the player's locale, Esc, and the
// whole table in the window it sizes to it. How it fits a real screen under
// a window manager is wm_statistics_test's.

#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

#include "ui/windows/statistics_window.h"

using namespace zemrik;

namespace {

class Record : public StatisticsStore {
 public:
  Statistics statistics_;
  const Statistics& statistics() const override { return statistics_; }
  bool resetStatistics() override { return true; }
};

}  // namespace

class StatisticsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { QLocale::setDefault(QLocale::c()); }
  void figuresInThePlayersLocale_data();
  void figuresInThePlayersLocale();
  void escapeCloses();
  void everyColumnAndRowShowsWhole();
};

void StatisticsWindowTest::figuresInThePlayersLocale_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QStringList>("genije");  // the row of Genije, left to right
  QTest::newRow("C") << QLocale::c()
                     << QStringList{"1234", "2", "1231", "1", "0.2", "31", "-40.9", "2", "0", "0.0"};
  QTest::newRow("Serbian, Latin")
      << QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia)
      << QStringList{"1.234", "2", "1.231", "1", "0,2", "31", "-40,9", "2", "0", "0,0"};
}

void StatisticsWindowTest::figuresInThePlayersLocale() {
  QFETCH(QLocale, locale);
  QFETCH(QStringList, genije);
  QLocale::setDefault(locale);
  Record record;
  for (int n = 0; n < 1231; ++n) record.statistics_.Record(Level::Genije, GameRecord{GameResult::Lost, -41, 0});
  record.statistics_.Record(Level::Genije, GameRecord{GameResult::Won, 31, 0});
  record.statistics_.Record(Level::Genije, GameRecord{GameResult::Won, 12, 0});
  record.statistics_.Record(Level::Genije, GameRecord{GameResult::Abandoned, 0, 0});
  StatisticsWindow window(record);
  window.open();
  // A row for each level in the dialog's order, "Majstor" last.
  const QStringList levels{"Pocetnik", "Normalan", "EkspeRat", "Genije", "Majstor"};
  QCOMPARE(window.table()->rowCount(), levels.size());
  for (int r = 0; r < window.table()->rowCount(); ++r) {
    QCOMPARE(window.table()->verticalHeaderItem(r)->text(), levels.at(r));
  }
  const int row = static_cast<int>(levels.indexOf("Genije"));
  QStringList shown;
  for (int c = 0; c < window.table()->columnCount(); ++c) shown << window.table()->item(row, c)->text();
  QCOMPARE(shown, genije);
  // A level without games: a share and sweeps of none, and no margins.
  QCOMPARE(window.table()->item(0, 4)->text(), locale.toString(0.0, 'f', 1));
  QCOMPARE(window.table()->item(0, 6)->text(), QString("-"));
}

void StatisticsWindowTest::escapeCloses() {
  Record record;
  StatisticsWindow window(record);
  window.open();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QVERIFY(window.table()->hasFocus());
  QTest::keyClick(window.table(), Qt::Key_Escape);
  QVERIFY(!window.isVisible());
  // And opens again as it was.
  window.open();
  QVERIFY(window.isVisible());
  QTest::keyClick(&window, Qt::Key_Escape);
  QVERIFY(!window.isVisible());
}

void StatisticsWindowTest::everyColumnAndRowShowsWhole() {
  Record record;
  StatisticsWindow window(record);
  window.open();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTableWidget* table = window.table();
  const QHeaderView* columns = table->horizontalHeader();
  const QHeaderView* rows = table->verticalHeader();
  // Figures that grow while it is open, as when a game ends.
  for (int n = 0; n < 123456; ++n) record.statistics_.Record(Level::Pocetnik, GameRecord{GameResult::Won, 104, 25});
  window.fill();
  QCOMPARE(table->item(0, 0)->text(), QLocale().toString(123456));
  QVERIFY(!table->horizontalScrollBar()->isVisible());
  QVERIFY(!table->verticalScrollBar()->isVisible());
  const QRect viewport = table->viewport()->rect();
  for (int c = 0; c < table->columnCount(); ++c) {
    // In view, and as wide as its header and its figures need.
    const int left = columns->sectionViewportPosition(c);
    QVERIFY2(left >= 0 && left + columns->sectionSize(c) <= viewport.width(), qPrintable(QString::number(c)));
    QVERIFY(columns->sectionSize(c) >= columns->sectionSizeHint(c));
    QVERIFY(columns->sectionSize(c) >= static_cast<QAbstractItemView*>(table)->sizeHintForColumn(c));
    // Written on one line for whoever hears it; shown on at most two.
    const QTableWidgetItem* header = table->horizontalHeaderItem(c);
    const QString heard = header->data(Qt::AccessibleTextRole).toString();
    QVERIFY(!heard.contains('\n'));
    QCOMPARE(QString(header->text()).replace('\n', ' '), heard);
    QVERIFY(header->text().count('\n') <= 1);
  }
  QVERIFY(columns->height() >= columns->sizeHint().height());
  for (int r = 0; r < table->rowCount(); ++r) {
    const int top = rows->sectionViewportPosition(r);
    QVERIFY(top >= 0 && top + rows->sectionSize(r) <= viewport.height());
  }
  // The last column, widest of the headers on one line, is narrower now.
  const QString last = table->horizontalHeaderItem(table->columnCount() - 1)->data(Qt::AccessibleTextRole).toString();
  QCOMPARE(last, QString("Ciscenja po partiji"));
  QVERIFY(columns->sectionSize(table->columnCount() - 1) < QFontMetrics(columns->font()).horizontalAdvance(last));
}

QTEST_MAIN(StatisticsWindowTest)
#include "statistics_window_test.moc"
