// Every text and every mark of the game's windows read on whatever colour
// the player chose, measured on the pixels as they are drawn: each text's
// strokes against the ground right around them, by the contrast rule the
// captions follow (3:1).

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTextBrowser>
#include <QtTest>

#include "ui/windows/back_dialog.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/help_window.h"
#include "ui/windows/statistics_window.h"
#include "ui_harness.h"

using namespace zemrik;
using namespace zemrik::testing;

namespace {

constexpr CardId Card(int rank, Suit suit) { return MakeCardId(rank, suit); }

// A run of pixels this long at 3:1 or more is a stroke of a text that reads.
constexpr int kStrokePixels = 8;

// The game started with `background` in its settings file, so that every
// window has it from the start.
std::unique_ptr<Harness> StartedOn(std::int32_t background) {
  return std::make_unique<Harness>(7, [background](const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(QByteArray::number(background));
  });
}

// The colour most pixels of `picture` have: the ground a text stands on.
QColor Ground(const QImage& picture) {
  QHash<QRgb, int> counts;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
  }
  QRgb most = 0;
  int best = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > best) {
      best = it.value();
      most = it.key();
    }
  }
  return QColor::fromRgb(most);
}

struct Measure {
  QColor ground;
  int strokes = 0;     // pixels at 3:1 or more against the ground
  double best = 1.0;   // the highest contrast of any pixel
};

Measure MeasureArea(QWidget* window, const QRect& area) {
  const QImage picture = window->grab(area).toImage();
  Measure m;
  m.ground = Ground(picture);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const double ratio = ContrastRatio(picture.pixelColor(x, y), m.ground);
      m.best = std::max(m.best, ratio);
      if (ratio >= kReadableContrast) ++m.strokes;
    }
  }
  return m;
}

// Where `w` draws its text, in its window's coordinates; empty when it
// shows none.
QRect TextArea(QWidget* w) {
  QRect local;
  if (auto* flat = qobject_cast<FlatButton*>(w)) {
    if (flat->caption().isEmpty()) return {};
    local = flat->rect();
    // The caption lies under the picture.
    if (!flat->picture().isNull()) local.setTop(3 + flat->picture().deviceIndependentSize().toSize().height());
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    if (label->text().isEmpty()) return {};
    local = label->rect();
  } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
    QStyleOptionButton option;
    option.initFrom(radio);
    option.text = radio->text();
    local = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    if (button->text().isEmpty()) return {};
    // Inside the button's own frame.
    local = button->rect().adjusted(4, 4, -4, -4);
  } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
    if (box->title().isEmpty()) return {};
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    local = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                         QStyle::SC_GroupBoxLabel, box);
  } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    if (edit->text().isEmpty()) return {};
    local = edit->rect().adjusted(4, 4, -4, -4);
  } else if (qobject_cast<QTextBrowser*>(w) || qobject_cast<QTableWidget*>(w) || qobject_cast<QHeaderView*>(w)) {
    local = w->rect().adjusted(3, 3, -3, -3);
  } else {
    return {};
  }
  return QRect(w->mapTo(w->window(), local.topLeft()), local.size());
}

// The marks the design draws as filled strokes (the sweep tally).
bool IsMark(const QWidget* w) { return w->property("zemrikDesignedFill").isValid(); }

QString Describe(const QWidget* w) {
  QString text;
  if (auto* flat = qobject_cast<const FlatButton*>(w)) text = flat->caption();
  else if (auto* label = qobject_cast<const QLabel*>(w)) text = label->text();
  else if (auto* button = qobject_cast<const QAbstractButton*>(w)) text = button->text();
  else if (auto* box = qobject_cast<const QGroupBox*>(w)) text = box->title();
  else if (auto* edit = qobject_cast<const QLineEdit*>(w)) text = edit->text();
  return QStringLiteral("%1/%2 \"%3\"").arg(w->window()->objectName(), w->objectName(), text);
}

// Every text and mark of `window` that the player can see reads on
// `background`; returns how many were measured. On the designed teal a text
// keeps its designed colour even where that falls short (the about box's
// maroon line).
int CheckWindow(QWidget* window, const QColor& background) {
  int measured = 0;
  QList<QWidget*> items{window};
  items << window->findChildren<QWidget*>();
  for (QWidget* w : items) {
    if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabled()) continue;
    QRect area = IsMark(w) ? QRect(w->mapTo(window, QPoint(0, 0)), w->size()).adjusted(-3, -3, 3, 3)
                           : TextArea(w);
    if (area.isEmpty() || !window->rect().contains(area)) continue;
    if (background == ColourFromBgr(kClTeal)) {
      if (const std::optional<std::int32_t> designed = DesignedInk(w);
          designed && !qobject_cast<QAbstractButton*>(w) &&
          ContrastRatio(ColourFromBgr(*designed), background) < kReadableContrast) {
        if (QTest::qCompare(w->palette().color(QPalette::WindowText), ColourFromBgr(*designed),
                            qPrintable(Describe(w)), "the designed colour", __FILE__, __LINE__)) {
          ++measured;
        }
        continue;
      }
    }
    const Measure m = MeasureArea(window, area);
    if (!QTest::qVerify(m.strokes >= kStrokePixels, qPrintable(Describe(w)), "", __FILE__, __LINE__)) {
      qWarning().noquote() << Describe(w) << "on" << m.ground.name() << ": best contrast" << m.best
                           << "with" << m.strokes << "pixels at 3:1";
      return measured;
    }
    ++measured;
  }
  return measured;
}

// The statistics of a player who has played a little, for the window.
class Record : public StatisticsStore {
 public:
  Record() {
    GameRecord won;
    won.result = GameResult::Won;
    won.margin = 31;
    won.sweeps = 2;
    m_statistics.Record(Level::Normalan, won);
  }
  const Statistics& statistics() const override { return m_statistics; }
  bool resetStatistics() override { return true; }

 private:
  Statistics m_statistics;
};

}  // namespace

class ContrastTest : public QObject {
  Q_OBJECT

 private slots:
  void selectionAndAnnouncementStandOut_data();
  void selectionAndAnnouncementStandOut();
  void everyTextReadsOnEveryBackground_data();
  void everyTextReadsOnEveryBackground();
};

void ContrastTest::selectionAndAnnouncementStandOut_data() {
  QTest::addColumn<int>("background");  // 00BBGGRR, as the settings file holds it
  QTest::newRow("teal") << int(kClTeal);
  QTest::newRow("navy") << int(kClNavy);
  QTest::newRow("black") << int(kClBlack);
  QTest::newRow("yellow from the file") << int(kClYellow);
  QTest::newRow("the yellow the dialog takes") << int(kClYellow - 1);
  QTest::newRow("near yellow") << 0x01FFFF;
  QTest::newRow("white") << 0xFFFFFF;
  QTest::newRow("light grey") << 0xC0C0C0;
}

void ContrastTest::selectionAndAnnouncementStandOut() {
  QFETCH(int, background);
  const QColor ground = ColourFromBgr(background);
  const bool yellowReads = ContrastRatio(ColourFromBgr(kClYellow), ground) >= kReadableContrast;
  std::unique_ptr<Harness> started = StartedOn(background);
  Harness& h = *started;
  // The slowest pace: time to look at the announcement.
  h.newGame([](NewGameDialog* d) { d->trackBar()->setValue(kMaxPaceMs); });
  QTest::mouseClick(h.table()->findChild<QLabel*>("Label1"), Qt::LeftButton);
  h.setDeal({Card(7, Suit::Clubs), Card(10, Suit::Spades), Card(10, Suit::Hearts), Card(10, Suit::Clubs)},
            {Card(7, Suit::Hearts), Card(2, Suit::Spades), Card(2, Suit::Clubs), Card(2, Suit::Hearts),
             Card(3, Suit::Spades), Card(3, Suit::Clubs)},
            {Card(2, Suit::Diamonds), Card(9, Suit::Diamonds), Card(6, Suit::Diamonds),
             Card(7, Suit::Diamonds), Card(5, Suit::Diamonds), Card(11, Suit::Diamonds)});
  TableWindow* t = h.table();
  QCOMPARE(t->palette().color(QPalette::Window), ground);

  // The two-pixel frame around slot k, as drawn: every pixel of it stands
  // out from the table's colour, or none does.
  const auto frameStandsOut = [&](int k, bool marked) {
    const QImage picture = t->grab().toImage();
    const QRect card = t->tableSlot(k)->geometry();
    int standing = 0, total = 0;
    for (int d = 1; d <= 2; ++d) {
      const QRect ring = card.adjusted(-d, -d, d, d);
      for (int x = ring.left(); x <= ring.right(); ++x) {
        for (int y : {ring.top(), ring.bottom()}) {
          ++total;
          const QColor c = picture.pixelColor(x, y);
          if (ContrastRatio(c, ground) >= kReadableContrast) ++standing;
          if (marked && yellowReads && c != ColourFromBgr(kClYellow)) return false;
        }
      }
    }
    return marked ? standing == total : standing == 0;
  };

  // The player's selection.
  QVERIFY(frameStandsOut(2, false));
  QTest::mouseClick(t->tableSlot(2), Qt::LeftButton);
  QVERIFY2(frameStandsOut(2, true), "the selected card's frame");
  QTest::mouseClick(t->tableSlot(2), Qt::LeftButton);
  QVERIFY(frameStandsOut(2, false));

  // The machine's announced capture: its 7 for the 7 on slot 1.
  QTest::mouseClick(t->humanSlot(6), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(h.model().slot(1).marked, 3000);
  QVERIFY2(frameStandsOut(1, true), "the announced card's frame");
  QTRY_VERIFY_WITH_TIMEOUT(!h.model().slot(1).marked, 5000);
  QVERIFY(frameStandsOut(1, false));

  // The marked back of the background dialog, among frames in the colour.
  BackDialog* dialog = h.d().backDialog();
  dialog->show();
  dialog->ImageMouseDown(3);
  const QColor mark = dialog->frame(3)->palette().color(QPalette::Window);
  QVERIFY2(ContrastRatio(mark, ground) >= kReadableContrast, qPrintable(mark.name()));
  if (yellowReads) QCOMPARE(mark, ColourFromBgr(kClYellow));
  QCOMPARE(dialog->frame(4)->palette().color(QPalette::Window), ground);
  dialog->done(kResultCancel);
}

void ContrastTest::everyTextReadsOnEveryBackground_data() {
  QTest::addColumn<int>("background");
  QTest::newRow("navy") << int(kClNavy);
  QTest::newRow("black") << int(kClBlack);
  QTest::newRow("dark green") << 0x005500;
  QTest::newRow("yellow") << int(kClYellow);
  QTest::newRow("white") << 0xFFFFFF;
  QTest::newRow("teal") << int(kClTeal);
}

void ContrastTest::everyTextReadsOnEveryBackground() {
  QFETCH(int, background);
  const QColor ground = ColourFromBgr(background);
  std::unique_ptr<Harness> started = StartedOn(background);
  Harness& h = *started;
  h.newGame();
  // A sheet with points, totals and sweeps on both sides.
  ScoreSheet& sheet = h.engine().mutableSheet();
  for (Side s : {Side::Covek, Side::Machina}) {
    sheet.AddToPassRow(s, 1, 7);
    for (int n = 0; n < 7; ++n) sheet.AddSweep(s);
    sheet.RecomputeTotal(s);
  }
  sheet.ShowSweepMarks();
  h.d().session().notifyChanged();
  for (int n = 6; n <= 8; ++n) h.toolbar()->toggle(n)->click();

  int measured = 0;
  for (QWidget* window : std::initializer_list<QWidget*>{h.toolbar(), h.table(), h.d().pileWindow(),
                                                         h.d().scoreWindow(), h.d().lastTrickWindow()}) {
    QVERIFY(window->isVisible());
    measured += CheckWindow(window, ground);
    if (QTest::currentTestFailed()) return;
  }
  // The hot caption of each flat button of the toolbar, as under the mouse.
  for (int n = 1; n <= 5; ++n) {
    FlatButton* b = h.toolbar()->button(n);
    b->setHot(true);
    const QRect area = TextArea(b);
    const Measure m = MeasureArea(h.toolbar(), area);
    b->setHot(false);
    QVERIFY2(m.strokes >= kStrokePixels, qPrintable(Describe(b) + " hot, best " + QString::number(m.best)));
  }

  // The dialogs, each as it shows; the name dialog with a name typed.
  for (QDialog* dialog : std::initializer_list<QDialog*>{
           h.d().exitDialog(), h.d().aboutBox(), h.d().nameDialog(), h.d().newGameDialog(), h.d().backDialog()}) {
    dialog->show();
    if (dialog == h.d().nameDialog()) h.d().nameDialog()->edit()->setText("Mika");
    measured += CheckWindow(dialog, ground);
    if (dialog == h.d().exitDialog()) {
      h.d().exitDialog()->yesButton()->setHot(true);
      measured += CheckWindow(dialog, ground);
    }
    dialog->done(kResultCancel);
    if (QTest::currentTestFailed()) return;
  }

  // The windows in the desktop's own colours: the record and the help.
  Record record;
  StatisticsWindow statistics(record);
  statistics.open();
  measured += CheckWindow(&statistics, ground);
  if (QFile::exists(FindHelpFile())) {
    HelpWindow* help = ShowHelpContents(h.toolbar(), [](const QString&) {});
    QVERIFY(help);
    measured += CheckWindow(help, ground);
    help->close();
  }
  // The walk met the texts it should: far more than a few.
  QVERIFY2(measured >= 60, qPrintable(QString::number(measured)));
}

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
