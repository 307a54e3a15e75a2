// The background dialog, the about box, the exit confirmation and the
// program's start-up, driven through the toolbar as a person would.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QtTest>
#include <optional>
#include <vector>

#include <sys/stat.h>

#include "ui/windows/back_dialog.h"
#include "ui/art/card_art.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/new_game_dialog.h"
#include "ui/desktop/startup.h"
#include "ui/base/system_info.h"
#include "ui_harness.h"

using namespace zemrik;
using namespace zemrik::testing;

namespace {

// Red in the 00BBGGRR order the settings file holds: only the low, red byte is set, so its file
// text is "255", as the start-up and exit rows expect.
constexpr std::int32_t kRed = 0x0000FF;
// The message the harness must record when the chooser returns pure yellow; it is compared word
// for word against h.messages.
constexpr char kYellowRefused[] = "Boja pozadine Zuta? Aman Bre!!!";

// The palette's window colour, which these tests take as the colour a widget shows.
QColor Bg(const QWidget* w) { return w->palette().color(QPalette::Window); }
// The active button-text colour; the background dialog's colour button carries the current
// background in it.
QColor Caption(const QWidget* w) {
  return w->palette().color(QPalette::Active, QPalette::ButtonText);
}
// The label's pixmap as an image, so that pictures compare pixel by pixel; a label with no pixmap
// gives a null image.
QImage Picture(const QLabel* label) { return label->pixmap().toImage(); }
// How long the worker may take for a set of pictures before a test calls it
// hung: far above any machine's drawing time, so no test depends on it.
constexpr int kDrawingBound = 120000;

// The reference back from the shared card art at the widget's own pixel ratio, so that it matches
// what the widget was given.
QImage BackPicture(int back, const QWidget* w) {
  return CardArt::shared().back(back, w->devicePixelRatioF()).toImage();
}

// The six windows that the dialog's "OK" repaints.
std::vector<QWidget*> ColouredWindows(const Desktop& d) {
  return {d.backDialog(), d.toolbar(),     d.tableWindow(),
          d.pileWindow(), d.scoreWindow(), d.lastTrickWindow()};
}

// Every window of the set, all painted once at creation.
std::vector<QWidget*> AllWindows(const Desktop& d) {
  // Starts from the six repainted windows and appends the four dialogs outside that set, which
  // still take the colour when created and on showBackground.
  std::vector<QWidget*> all = ColouredWindows(d);
  for (QWidget* w : std::initializer_list<QWidget*>{d.aboutBox(), d.exitDialog(), d.nameDialog(),
                                                    d.newGameDialog()}) {
    all.push_back(w);
  }
  return all;
}

// Runs `act` inside the modal dialog that `open` starts; a dialog that `act`
// leaves open is cancelled, so a failing check cannot hang the test.
void WhileModal(QDialog* dialog, const std::function<void()>& open,
                const std::function<void()>& act) {
  // Queued with zero delay so that it runs once the modal loop started by `open` is spinning;
  // called directly, `act` would find the dialog not yet shown.
  QTimer::singleShot(0, dialog, [dialog, act] {
    act();
    // done(0) ends the modal loop, so `open` returns even after a failing QCOMPARE made `act`
    // return early.
    if (dialog->isVisible()) dialog->done(0);
  });
  // Expected to block in the dialog's modal loop; the queued `act` runs inside this call.
  open();
}

// Opens the background dialog with toolbar button 4 and returns its result code once it has
// closed: kResultOk after OK, or 0 when WhileModal had to close it.
int RunBackDialog(Harness& h, const std::function<void(BackDialog*)>& act) {
  BackDialog* d = h.d().backDialog();
  WhileModal(
      d, [&] { QTest::mouseClick(h.toolbar()->button(4), Qt::LeftButton); }, [d, act] { act(d); });
  return d->result();
}

void ChooseColour(Harness& h, std::optional<QColor> answer, QColor* offered = nullptr) {
  // std::nullopt answers as a cancelled chooser; `offered`, when given, records the colour the
  // dialog passed in as current.
  h.d().backDialog()->setColourChooser([answer, offered](const QColor& current) {
    if (offered) *offered = current;
    return answer;
  });
}

// Only place `marked` (if any) has a frame that stands out, yellow wherever
// yellow does; the rest show `colour`.
void CheckFrames(BackDialog* d, std::optional<int> marked, std::int32_t colour) {
  const QColor background = ColourFromBgr(colour);
  const bool yellowReads = ContrastRatio(ColourFromBgr(kClYellow), background) >= kReadableContrast;
  // An empty `marked` compares unequal to every k, so with no mark every frame must show the
  // background.
  for (int k = 1; k <= BackDialog::kPlaces; ++k) {
    if (marked != k) {
      QCOMPARE(Bg(d->frame(k)), background);
    } else if (yellowReads) {
      QCOMPARE(Bg(d->frame(k)), ColourFromBgr(kClYellow));
    } else {
      QVERIFY2(ContrastRatio(Bg(d->frame(k)), background) >= kReadableContrast, qPrintable(Bg(d->frame(k)).name()));
    }
  }
}

void Deal(Harness& h) {
  // Clicks the table's Label1, which the tests below use to deal after a new game.
  QTest::mouseClick(h.table()->findChild<QLabel*>("Label1"), Qt::LeftButton);
}

// "Izlaz" on the toolbar, then `answer` in the confirmation.
void Leave(Harness& h, const std::function<void(ExitDialog*)>& answer) {
  // Toolbar button 5 opens the exit confirmation; `answer` presses one of its buttons.
  ExitDialog* x = h.d().exitDialog();
  WhileModal(
      x, [&] { QTest::mouseClick(h.toolbar()->button(5), Qt::LeftButton); },
      [x, answer] { answer(x); });
}

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  // A missing or unopenable file gives an empty array, so comparing it to a colour's text then
  // fails.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// Most slots build their own Harness, so the settings, the windows and the dialog's mark start
// afresh in each test.
class DesktopDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void backDialogLayout();
  void okAtOnceKeepsTheBackAndRepaintsEveryWindow();
  void anyButtonMarksAndUnmarksOneBack();
  // QtTest runs chosenColour once per row that this slot adds, with the row's values fetched by
  // column name.
  void chosenColour_data();
  void chosenColour();
  void colourThenOdustaniWaitsForActivationAndIsSavedAtExit();
  void oneOwnerReadsTellsAndWritesTheColour();
  void okLeavesSelectedMarkersYellow();
  void revealModeOffersTheSecondSet();
  void picturesWaitForTheirWindowsFirstShowing();

  void aboutBoxShowsTheMachineFigures();

  void exitNoKeepsTheProgramRunning();
  void exitYesSavesTheColourAndEnds_data();
  void exitYesSavesTheColourAndEnds();
  void exitKeepsASettingsFileThatCouldNotBeRead_data();
  void exitKeepsASettingsFileThatCouldNotBeRead();
  void exitButtonsHover();

  void startUpColourFromSettingsFile_data();
  void startUpColourFromSettingsFile();
  void startUpShowsTheSplashThenOnlyTheToolbar();
  void picturesFollowTheWindowsPixelRatio();
  void backDialogShowsBeforeItsBacksAreDrawn();
};

// Checks the background dialog's fixed layout without opening it.
void DesktopDialogsTest::backDialogLayout() {
  Harness h;
  BackDialog* d = h.d().backDialog();
  QCOMPARE(d->windowTitle(), QString("Izaberite pozadinu"));
  QCOMPARE(d->size(), QSize(328, 264));
  QVERIFY(d->isModal());
  QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));

  // Top-left corners of the eight backs in two rows of four; the lower row's first two sit one
  // pixel further right than the upper row's.
  const std::array<QPoint, 8> backs{
      {{8, 8}, {88, 8}, {169, 8}, {249, 8}, {9, 120}, {89, 120}, {169, 120}, {249, 120}}};
  for (int k = 1; k <= 8; ++k) {
    const QPoint at = backs[static_cast<std::size_t>(k - 1)];
    // Back k is named Image(53+k), so place 1 is Image54 and place 8 is Image61, while its frame
    // is Label k.
    QCOMPARE(d->back(k)->objectName(), QString("Image%1").arg(53 + k));
    QCOMPARE(d->back(k)->geometry(), QRect(at, QSize(72, 101)));
    QCOMPARE(d->frame(k)->objectName(), QString("Label%1").arg(k));
    // Each frame is its back grown by 2 pixels on every side: 72x101 at (8,8) becomes 76x105 at
    // (6,6).
    QCOMPARE(d->frame(k)->geometry(), QRect(at - QPoint(2, 2), QSize(76, 105)));
    QCOMPARE(d->back(k)->cursor().shape(), Qt::PointingHandCursor);
    // The second set is there but out of sight.
    QCOMPARE(d->spare(k)->objectName(), QString("Image%1").arg(k));
    // The spare set sits at or below the dialog's bottom edge: it is present but outside the
    // visible area.
    QVERIFY(d->spare(k)->y() >= d->height());
  }

  struct Button {
    QPushButton* widget;
    const char* name;
    const char* caption;
    QRect geometry;
  };
  for (const Button& b :
       {Button{d->okButton(), "SpeedButton1", "OK", {5, 233, 98, 24}},
        Button{d->cancelButton(), "SpeedButton2", "Odustani", {105, 233, 98, 24}},
        Button{d->colourButton(), "SpeedButton3", "Boja pozadine", {206, 233, 119, 24}}}) {
    QCOMPARE(b.widget->objectName(), QString(b.name));
    QCOMPARE(b.widget->text(), QString(b.caption));
    QCOMPARE(b.widget->geometry(), b.geometry);
    QVERIFY(!b.widget->isFlat());
    QVERIFY(b.widget->font().bold());
    QCOMPARE(b.widget->font().pointSize(), 12);
  }
  // OK and Odustani keep a navy caption; only the colour button's caption follows the background,
  // teal at start.
  QCOMPARE(Caption(d->okButton()), ColourFromBgr(kClNavy));
  QCOMPARE(Caption(d->cancelButton()), ColourFromBgr(kClNavy));
  QCOMPARE(Caption(d->colourButton()), ColourFromBgr(kClTeal));
}

void DesktopDialogsTest::okAtOnceKeepsTheBackAndRepaintsEveryWindow() {
  Harness h;
  h.d().session().startUpTimer();
  // A colour taken earlier and not yet shown by any window.
  h.d().settings().setBackground(kRed);
  // Nothing has shown kRed yet: setBackground alone leaves every coloured window teal.
  for (QWidget* w : ColouredWindows(h.d())) QCOMPARE(Bg(w), ColourFromBgr(kClTeal));

  const int result = RunBackDialog(h, [](BackDialog* d) {
    // Activation: the dialog, its caption and every frame in the colour.
    QCOMPARE(Bg(d), ColourFromBgr(kRed));
    QCOMPARE(Caption(d->colourButton()), ColourFromBgr(kRed));
    CheckFrames(d, std::nullopt, kRed);
    for (int k = 1; k <= 8; ++k) {
      // Outside the reveal mode, the places show backs 1 to 8 in order.
      QCOMPARE(d->backNumber(k), k);
      // Backs still being drawn follow in their places.
      QTRY_COMPARE_WITH_TIMEOUT(Picture(d->back(k)), BackPicture(k, d), kDrawingBound);
    }
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
  });

  QCOMPARE(result, kResultOk);
  // OK with no back pressed keeps the default card back.
  QCOMPARE(h.engine().cardBack(), kDefaultCardBack);
  for (QWidget* w : ColouredWindows(h.d())) QCOMPARE(Bg(w), ColourFromBgr(kRed));
  // With no card selected, every one of the table's eight markers takes the new colour as well.
  for (int k = 1; k <= 8; ++k) QCOMPARE(Bg(h.table()->marker(k)), ColourFromBgr(kRed));
  QCOMPARE(Picture(h.table()->findChild<QLabel*>("Spil1")),
           BackPicture(kDefaultCardBack, h.table()));
}

void DesktopDialogsTest::anyButtonMarksAndUnmarksOneBack() {
  Harness h;
  h.engine().Merac1Timer();
  struct Press {
    int place;
    Qt::MouseButton button;
    std::optional<int> marked;
  };
  // Each press names the place, the button and the expected mark: any button marks a place, a
  // press on the marked place (5 with the middle button) clears it, and a press elsewhere moves
  // the mark.
  const std::array<Press, 5> presses{{
      {3, Qt::RightButton, 3},
      {5, Qt::LeftButton, 5},
      {5, Qt::MiddleButton, std::nullopt},
      {5, Qt::LeftButton, 5},
      {2, Qt::LeftButton, 2},
  }};
  const int cancelled = RunBackDialog(h, [&presses](BackDialog* d) {
    CheckFrames(d, std::nullopt, kClTeal);
    for (const Press& p : presses) {
      // The press alone decides; the release changes nothing.
      QTest::mousePress(d->back(p.place), p.button);
      // Read between press and release, so a change made on release would show up as a mismatch in
      // the two compares below.
      const std::optional<int> afterPress = d->marked();
      QTest::mouseRelease(d->back(p.place), p.button);
      QCOMPARE(afterPress, p.marked);
      QCOMPARE(d->marked(), p.marked);
      CheckFrames(d, p.marked, kClTeal);
    }
    QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
  });
  // Cancel discards the mark: the card back stays the default although place 2 was marked.
  QCOMPARE(cancelled, kResultCancel);
  QCOMPARE(h.engine().cardBack(), kDefaultCardBack);

  // The mark lived only while the dialog was open.
  const int accepted = RunBackDialog(h, [](BackDialog* d) {
    // A fresh opening starts unmarked, even though the last one was cancelled with place 2 marked.
    QVERIFY(!d->marked());
    CheckFrames(d, std::nullopt, kClTeal);
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
  });
  QCOMPARE(accepted, kResultOk);
  // OK with nothing marked keeps the default, so the cancelled mark had no effect on the card
  // back.
  QCOMPARE(h.engine().cardBack(), kDefaultCardBack);
}

void DesktopDialogsTest::chosenColour_data() {
  QTest::addColumn<QColor>("chosen");  // invalid: the chooser is cancelled
  QTest::addColumn<int>("background");
  QTest::addColumn<QStringList>("messages");
  // QColor(0,0,255) is 0xFF0000 in the 00BBGGRR order, because blue is the high byte.
  QTest::newRow("blue") << QColor(0, 0, 255) << 0xFF0000 << QStringList();
  // Pure yellow would be 0x00FFFF, 65535; the dialog refuses it with the message and stores 65534,
  // one below.
  QTest::newRow("pure yellow is refused")
      << QColor(255, 255, 0) << 65534 << QStringList{kYellowRefused};
  // A blue of 1 gives 0x01FFFF, which is no longer pure yellow and is taken as it is.
  QTest::newRow("almost yellow is taken") << QColor(255, 255, 1) << 0x01FFFF << QStringList();
  // With the chooser cancelled the colour stays teal and no message appears.
  QTest::newRow("cancelled") << QColor() << kClTeal << QStringList();
}

void DesktopDialogsTest::chosenColour() {
  QFETCH(QColor, chosen);
  QFETCH(int, background);
  QFETCH(QStringList, messages);
  Harness h;
  QColor offered;
  // An invalid colour becomes std::nullopt, the chooser's cancel answer.
  ChooseColour(h, chosen.isValid() ? std::optional(chosen) : std::nullopt, &offered);

  const int result = RunBackDialog(h, [&](BackDialog* d) {
    QTest::mouseClick(d->colourButton(), Qt::LeftButton);
    // The chooser is offered the current colour, which is teal at start.
    QCOMPARE(offered, ColourFromBgr(kClTeal));
    // The chosen colour reaches the settings, the messages and the colour button's caption at
    // once, before any window repaints.
    QCOMPARE(h.d().settings().background(), background);
    QCOMPARE(h.messages, messages);
    QCOMPARE(Caption(d->colourButton()), ColourFromBgr(background));
    // The frames take the colour at the first press on a back.
    QTest::mouseClick(d->back(2), Qt::LeftButton);
    CheckFrames(d, 2, background);
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
  });

  QCOMPARE(result, kResultOk);
  // Place 2 was pressed, so OK sets back 2.
  QCOMPARE(h.engine().cardBack(), 2);
  // OK spreads the stored colour to all six windows, including the 65534 that a refused yellow
  // leaves.
  for (QWidget* w : ColouredWindows(h.d())) QCOMPARE(Bg(w), ColourFromBgr(background));
}

void DesktopDialogsTest::colourThenOdustaniWaitsForActivationAndIsSavedAtExit() {
  Harness h;
  // Activation comes through the event queue; let the toolbar's arrive first.
  QTRY_VERIFY(h.toolbar()->isActiveWindow());
  const QColor green(0, 128, 0);
  ChooseColour(h, green);
  const int result = RunBackDialog(h, [](BackDialog* d) {
    QTest::mouseClick(d->colourButton(), Qt::LeftButton);
    QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
  });
  QCOMPARE(result, kResultCancel);
  // Odustani closes the dialog, but the colour already chosen stays in the settings: 0x008000 for
  // QColor(0,128,0).
  QCOMPARE(h.d().settings().background(), BgrFromColour(green));
  // The cancel repainted none of the other windows.
  for (QWidget* w : std::initializer_list<QWidget*>{h.table(), h.d().pileWindow(),
                                                    h.d().scoreWindow(), h.d().lastTrickWindow()}) {
    QCOMPARE(Bg(w), ColourFromBgr(kClTeal));
  }

  // Each window takes the colour when it next becomes active.
  h.table()->show();
  for (QWidget* w : std::initializer_list<QWidget*>{h.table(), h.toolbar()}) {
    // Activation alone brings the stored colour to each window in turn.
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    QCOMPARE(Bg(w), green);
  }

  Leave(h, [](ExitDialog* x) { QTest::mouseClick(x->yesButton(), Qt::LeftButton); });
  // Yes in the exit dialog writes the colour as decimal text, here "32768" for 0x008000.
  QCOMPARE(FileBytes(h.d().settings().path()), QByteArray::number(BgrFromColour(green)));
}

void DesktopDialogsTest::oneOwnerReadsTellsAndWritesTheColour() {
  // The file is written before the Desktop reads it, holding "255", which is kRed.
  Harness h(7, [](const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("255");
  });
  Settings& settings = h.d().settings();
  // Read once, before the first window: every window starts in it.
  QCOMPARE(settings.background(), kRed);
  for (QWidget* w : AllWindows(h.d())) QCOMPARE(Bg(w), ColourFromBgr(kRed));
  h.newGame();

  // backgroundChanged is expected only when the stored value changes, and backgroundShown only on
  // showBackground.
  QSignalSpy changed(&settings, &Settings::backgroundChanged);
  QSignalSpy shown(&settings, &Settings::backgroundShown);
  // Setting the value already held emits nothing.
  settings.setBackground(kRed);
  QCOMPARE(changed.size(), 0);
  const std::int32_t green = 0x008000;
  settings.setBackground(green);
  QCOMPARE(changed.size(), 1);
  QCOMPARE(changed.at(0).at(0).toInt(), green);
  // The background dialog's caption shows the new colour at once; the
  // windows keep theirs until they are told to show it or become active.
  QCOMPARE(Caption(h.d().backDialog()->colourButton()), ColourFromBgr(green));
  for (QWidget* w : AllWindows(h.d())) QCOMPARE(Bg(w), ColourFromBgr(kRed));

  settings.showBackground();
  QCOMPARE(shown.size(), 1);
  for (QWidget* w : AllWindows(h.d())) QCOMPARE(Bg(w), ColourFromBgr(green));
  // The markers follow on showBackground just as they do on OK.
  for (int k = 1; k <= 8; ++k) QCOMPARE(Bg(h.table()->marker(k)), ColourFromBgr(green));

  // Written when the player leaves, not before.
  QCOMPARE(FileBytes(settings.path()), QByteArray("255"));
  Leave(h, [](ExitDialog* x) { QTest::mouseClick(x->yesButton(), Qt::LeftButton); });
  QCOMPARE(FileBytes(settings.path()), QByteArray::number(green));
  // Leaving writes the file without a second showBackground: shown still counts one.
  QCOMPARE(shown.size(), 1);
}

// Table slots 1 and 3 are selected before the colour changes; OK repaints the other markers red
// but leaves those two yellow.
void DesktopDialogsTest::okLeavesSelectedMarkersYellow() {
  Harness h;
  h.newGame();
  Deal(h);
  QTest::mouseClick(h.table()->tableSlot(1), Qt::LeftButton);
  QTest::mouseClick(h.table()->tableSlot(3), Qt::LeftButton);
  ChooseColour(h, ColourFromBgr(kRed));
  RunBackDialog(h, [](BackDialog* d) {
    QTest::mouseClick(d->colourButton(), Qt::LeftButton);
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
  });
  for (int k = 1; k <= 8; ++k) {
    const bool selected = k == 1 || k == 3;
    QCOMPARE(Bg(h.table()->marker(k)), ColourFromBgr(selected ? kClYellow : kRed));
  }
  QCOMPARE(Bg(h.table()), ColourFromBgr(kRed));
}

void DesktopDialogsTest::revealModeOffersTheSecondSet() {
  Harness h;
  h.engine().Merac1Timer();
  h.newGame();
  Deal(h);
  // Five closes of the table window in a row, after which revealMode() must be on.
  for (int i = 0; i < 5; ++i) h.table()->close();
  QVERIFY(h.engine().revealMode());
  // Button2 turns the machine's first card face up, as the next line confirms.
  QTest::mouseClick(h.table()->findChild<QPushButton*>("Button2"), Qt::LeftButton);
  QVERIFY(h.model().hand(Side::Machina, 1).faceUp);

  constexpr int kPlace = 3;
  const int result = RunBackDialog(h, [](BackDialog* d) {
    for (int k = 1; k <= 8; ++k) {
      // In reveal mode the places offer the second set: place k shows back 8+k, backs 9 to 16.
      QCOMPARE(d->backNumber(k), 8 + k);
      QTRY_COMPARE_WITH_TIMEOUT(Picture(d->back(k)), BackPicture(8 + k, d), kDrawingBound);
    }
    QTest::mouseClick(d->back(kPlace), Qt::LeftButton);
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
  });

  QCOMPARE(result, kResultOk);
  // Place 3 gives card back 11.
  QCOMPARE(h.engine().cardBack(), 8 + kPlace);
  const QImage chosen = BackPicture(8 + kPlace, h.table());
  // Once the back is chosen, the machine's six cards are face down and drawn with it.
  for (int k = 1; k <= 6; ++k) {
    QVERIFY(!h.model().hand(Side::Machina, k).faceUp);
    QCOMPARE(Picture(h.table()->machineSlot(k)), chosen);
  }
  for (const char* deck : {"Spil1", "Spil2"}) {
    QCOMPARE(Picture(h.table()->findChild<QLabel*>(deck)), chosen);
  }
  // The second set stays for the rest of the run.
  RunBackDialog(h, [](BackDialog* d) {
    // The next opening still starts with back 9 at place 1.
    QCOMPARE(d->backNumber(1), 9);
    QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
  });
}

void DesktopDialogsTest::picturesWaitForTheirWindowsFirstShowing() {
  Harness h;
  BackDialog* backs = h.d().backDialog();
  NewGameDialog* newGame = h.d().newGameDialog();
  for (int k = 1; k <= 8; ++k) {
    // Before the dialog first shows, no back and no spare has a pixmap yet.
    QVERIFY(backs->back(k)->pixmap().isNull());
    QVERIFY(backs->spare(k)->pixmap().isNull());
  }
  QVERIFY(newGame->preview()->pixmap().isNull());

  RunBackDialog(h, [](BackDialog* d) {
    for (int k = 1; k <= 8; ++k) {
      // Backs still being drawn follow in their places.
      QTRY_COMPARE_WITH_TIMEOUT(Picture(d->back(k)), BackPicture(k, d), kDrawingBound);
      // The second set waits for the reveal mode.
      QVERIFY(d->spare(k)->pixmap().isNull());
    }
    QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
  });
  // Opening the back dialog leaves the new game dialog's preview undrawn.
  QVERIFY(newGame->preview()->pixmap().isNull());
  h.newGame({}, false);
  const qreal dpr = newGame->devicePixelRatioF();
  // Once the new game dialog has shown, its preview is card 13 of clubs in face design Spil1 at
  // the dialog's ratio.
  QCOMPARE(Picture(newGame->preview()),
           CardArt::shared().face(MakeCardId(13, Suit::Clubs), FaceDesign::Spil1, dpr).toImage());
}

void DesktopDialogsTest::aboutBoxShowsTheMachineFigures() {
  Harness h;
  // Stored before the box opens; the box shows it on opening, without showBackground.
  h.d().settings().setBackground(kRed);
  AboutBox* about = h.d().aboutBox();
  QCOMPARE(about->windowTitle(), QString("O Zemriku"));
  QCOMPARE(about->size(), QSize(289, 170));

  struct Text {
    int n;
    QPoint at;
    const char* pattern;
  };
  // Label n, its position and a pattern for its text; "." asks only for some text. Listed by rows,
  // so labels 7 and 8 follow 5 and 6 at x 136.
  const std::array<Text, 11> texts{{
      {1, {56, 8}, R"(^Zemrik, verzija \d)"},
      {2, {56, 24}, "."},
      {3, {56, 53}, R"(^.+, version \d+\.\d{2}$)"},
      {4, {56, 70}, R"(^(80386|80486|Pentium|Unknown processor \d+)$)"},
      {5, {56, 87}, "^Memory :$"},
      {7, {136, 87}, R"(^\d\S*( \d\S*)* KB Free$)"},
      {6, {56, 104}, "^Memory Load:$"},
      {8, {136, 104}, R"(^\d+% Load$)"},
      {9, {30, 130}, "."},
      {11, {30, 143}, "."},
      {10, {104, 155}, "."},
  }};
  WhileModal(
      about, [&] { QTest::mouseClick(h.toolbar()->button(2), Qt::LeftButton); },
      [&] {
        QCOMPARE(Bg(about), ColourFromBgr(kRed));
        for (const Text& t : texts) {
          QLabel* label = about->label(t.n);
          QVERIFY2(label, qPrintable(QString("Label%1").arg(t.n)));
          QCOMPARE(label->pos(), t.at);
          QVERIFY2(QRegularExpression(t.pattern).match(label->text()).hasMatch(),
                   qPrintable(label->text()));
          // Every text shows whole, inside the box.
          QVERIFY(label->width() >= label->sizeHint().width());
          QVERIFY(label->geometry().right() < about->width());
        }
        // Beyond the patterns, the OS and processor lines must equal what OsVersionLine and
        // ProcessorLine build.
        QCOMPARE(about->label(3)->text(), OsVersionLine());
        QCOMPARE(about->label(4)->text(), ProcessorLine());
        auto* icon = about->findChild<QLabel*>("Image1");
        QCOMPARE(icon->geometry(), QRect(8, 8, 32, 32));
        QVERIFY(!icon->pixmap().isNull());
        // The box's OK is a FlatButton, found by name, at its top right.
        auto* ok = about->findChild<FlatButton*>("SpeedButton1");
        QCOMPARE(ok->geometry(), QRect(232, 8, 49, 33));
        QTest::mouseClick(ok, Qt::LeftButton);
      });
  QCOMPARE(about->result(), kResultOk);
}

void DesktopDialogsTest::exitNoKeepsTheProgramRunning() {
  Harness h;
  h.newGame();
  bool stayedOpen = false;
  Leave(h, [&stayedOpen](ExitDialog* x) {
    QCOMPARE(x->windowTitle(), QString("IZLAZ IZ IGRE ?"));
    // Its two buttons are the only way out.
    QTest::keyClick(x, Qt::Key_Escape);
    // Read right after Escape: the dialog must still be visible.
    stayedOpen = x->isVisible();
    QTest::mouseClick(x->noButton(), Qt::LeftButton);
  });
  QVERIFY(stayedOpen);
  // No gives kResultCancel.
  QCOMPARE(h.d().exitDialog()->result(), kResultCancel);
  // Staying writes no settings file.
  QVERIFY(!QFile::exists(h.d().settings().path()));
  QVERIFY(!h.d().shuttingDown());
  QVERIFY(h.toolbar()->isVisible());
  QVERIFY(h.table()->isVisible());
}

void DesktopDialogsTest::exitYesSavesTheColourAndEnds_data() {
  QTest::addColumn<int>("colour");  // -1: the colour the program started with
  QTest::addColumn<QByteArray>("saved");
  // With no file and no change, exit still writes the start colour: "8421376" is the text the
  // settings hold for teal.
  QTest::newRow("no file, unchanged teal") << -1 << QByteArray("8421376");
  QTest::newRow("red") << kRed << QByteArray("255");
  // Black, 0, is written as "0" rather than left out.
  QTest::newRow("black") << 0 << QByteArray("0");
}

void DesktopDialogsTest::exitYesSavesTheColourAndEnds() {
  QFETCH(int, colour);
  QFETCH(QByteArray, saved);
  Harness h;
  if (colour >= 0) h.d().settings().setBackground(colour);
  Leave(h, [](ExitDialog* x) { QTest::mouseClick(x->yesButton(), Qt::LeftButton); });
  QCOMPARE(h.d().exitDialog()->result(), kResultOk);
  QCOMPARE(FileBytes(h.d().settings().path()), saved);
  QVERIFY(h.d().shuttingDown());
  QVERIFY(!h.toolbar()->isVisible());
  // A normal exit reports no error.
  QVERIFY(h.errors.isEmpty());
}

// A settings file there but unreadable may hold the player's colour (a FIFO
// stands in for every such file, since permissions do not stop the
// superuser): the default colour of this run does not replace it at exit,
// a colour the player chose does.
void DesktopDialogsTest::exitKeepsASettingsFileThatCouldNotBeRead_data() {
  QTest::addColumn<int>("colour");  // -1: the colour the program started with
  QTest::addColumn<bool>("kept");
  // Unchanged colour: the unreadable file must survive the exit.
  QTest::newRow("colour unchanged: file kept") << -1 << true;
  QTest::newRow("red chosen: saved") << kRed << false;
}

void DesktopDialogsTest::exitKeepsASettingsFileThatCouldNotBeRead() {
  QFETCH(int, colour);
  QFETCH(bool, kept);
  // mkfifo puts a named pipe at the settings path before start-up; exactly one error is expected
  // for it, and the colour stays teal.
  Harness h(7, [](const QString& path) { QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0); });
  QCOMPARE(h.errors.size(), 1);
  QCOMPARE(h.d().settings().background(), kClTeal);
  if (colour >= 0) h.d().settings().setBackground(colour);
  Leave(h, [](ExitDialog* x) { QTest::mouseClick(x->yesButton(), Qt::LeftButton); });
  QVERIFY(h.d().shuttingDown());
  // Exit adds no second error.
  QCOMPARE(h.errors.size(), 1);
  const QFileInfo file(h.d().settings().path());
  if (kept) {
    // Kept: the path still exists but is not a regular file.
    QVERIFY(!file.isFile());
    QVERIFY(file.exists());
  } else {
    // A chosen colour replaces the pipe with a regular file holding its decimal text, "255" for
    // red.
    QVERIFY(file.isFile());
    QCOMPARE(FileBytes(h.d().settings().path()), QByteArray::number(colour));
  }
}

void DesktopDialogsTest::exitButtonsHover() {
  Harness h;
  Leave(h, [](ExitDialog* x) {
    QVERIFY(QTest::qWaitForWindowExposed(x));
    // From the free area, so that the first move enters "DA" wherever the
    // pointer was left.
    QTest::mouseMove(x, QPoint(5, 5));
    QTest::mouseMove(x->yesButton());
    // QTRY_ is used because hot follows Enter and Leave events that arrive through the event
    // queue.
    QTRY_VERIFY(x->yesButton()->hot());
    QVERIFY(!x->noButton()->hot());
    QTest::mouseMove(x->noButton());
    QTRY_VERIFY(x->noButton()->hot());
    QVERIFY(!x->yesButton()->hot());
    // Back in the free area, neither button stays hot.
    QTest::mouseMove(x, QPoint(5, 5));
    QTRY_VERIFY(!x->noButton()->hot());
    QVERIFY(!x->yesButton()->hot());
    // No ends the dialog, so the program keeps running.
    QTest::mouseClick(x->noButton(), Qt::LeftButton);
  });
  QVERIFY(!h.d().shuttingDown());
}

void DesktopDialogsTest::startUpColourFromSettingsFile_data() {
  QTest::addColumn<bool>("exists");
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<int>("colour");
  QTest::addColumn<int>("errors");
  QTest::newRow("red") << true << QByteArray("255") << kRed << 0;
  // Blanks and a newline around the number are ignored: "  65535\n" reads as 65535, kClYellow.
  QTest::newRow("yellow between blanks") << true << QByteArray("  65535\n") << kClYellow << 0;
  // An empty file reads as 0, black, with no error.
  QTest::newRow("empty is black") << true << QByteArray() << kClBlack << 0;
  // Text that is not a number keeps teal and reports one error.
  QTest::newRow("not a number") << true << QByteArray("abc") << kClTeal << 1;
  // A missing file keeps teal without reporting anything.
  QTest::newRow("no file") << false << QByteArray() << kClTeal << 0;
}

void DesktopDialogsTest::startUpColourFromSettingsFile() {
  QFETCH(bool, exists);
  QFETCH(QByteArray, content);
  QFETCH(int, colour);
  QFETCH(int, errors);
  // The file lives in a temporary directory, removed when the test ends.
  QTemporaryDir dir;
  const QString path = dir.filePath("Zemrik.ini");
  if (exists) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
  }
  QStringList reported;
  Desktop d;
  // The path and the error sink are set before any window is created, so the colour every window
  // starts in comes from this file and any error lands in `reported`.
  d.settings().setPath(path);
  d.setErrorSink([&reported](const QString& m) { reported << m; });
  d.createFirstWindows();
  d.createRemainingWindows(7);

  QCOMPARE(static_cast<int>(reported.size()), errors);
  QCOMPARE(d.settings().background(), colour);
  for (QWidget* w : AllWindows(d)) QCOMPARE(Bg(w), ColourFromBgr(colour));
  // The table's eight markers start in the file's colour as well.
  for (int k = 1; k <= 8; ++k) QCOMPARE(Bg(d.tableWindow()->marker(k)), ColourFromBgr(colour));
}

// A window moved to a screen of another pixel ratio draws its pictures
// again at the new ratio. The offscreen screen has one ratio only, so the
// pictures are put at another one first, as the old screen left them.
void DesktopDialogsTest::picturesFollowTheWindowsPixelRatio() {
  Harness h;
  ToolbarWindow* toolbar = h.toolbar();
  const qreal dpr = toolbar->devicePixelRatioF();
  // Three times the screen's ratio, which the offscreen screen never has, so a redraw shows as a
  // return to dpr.
  const qreal other = dpr * 3;
  std::vector<QImage> drawn;
  // Keeps each button's picture as drawn at the real ratio, then replaces it with one at the other
  // ratio.
  for (int n = 1; n <= 5; ++n) {
    drawn.push_back(toolbar->button(n)->picture().toImage());
    toolbar->button(n)->setPicture(CardArt::shared().buttonPicture(n, other));
  }
  SplashWindow splash;
  auto* picture = splash.findChild<QLabel*>("Image1");
  picture->setPixmap(CardArt::shared().splashPicture(other));

  // Sent by hand to both windows, as if each had moved to another screen.
  QEvent moved(QEvent::ScreenChangeInternal);
  QCoreApplication::sendEvent(toolbar, &moved);
  QCoreApplication::sendEvent(&splash, &moved);
  for (int n = 1; n <= 5; ++n) {
    QCOMPARE(toolbar->button(n)->picture().devicePixelRatio(), dpr);
    // The redrawn pictures match the first ones pixel for pixel.
    QCOMPARE(toolbar->button(n)->picture().toImage(), drawn[static_cast<std::size_t>(n - 1)]);
  }
  QCOMPARE(picture->pixmap().devicePixelRatio(), dpr);
  // The splash pixmap is kSplashSize scaled by the ratio, in device pixels.
  QCOMPARE(picture->pixmap().size(), (QSizeF(kSplashSize) * dpr).toSize());
}

// "Pozadina...." after a cold start: the dialog shows at once, without
// drawing any back on the window thread, and the backs follow as the
// worker draws them. The worker is held while the dialog opens, so that
// nothing here depends on how long drawing takes.
void DesktopDialogsTest::backDialogShowsBeforeItsBacksAreDrawn() {
  QTemporaryDir cold;
  // A fresh, empty directory as the card art's second path, so nothing from earlier runs is found
  // there.
  CardArt::resetSharedForTesting(std::make_unique<CardArt>(
      QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation), cold.path()));
  {
    Harness h;
    CardArt& art = CardArt::shared();
    // Holding the worker keeps any back from being drawn until the release inside the dialog.
    art.holdBackground();
    const CardArt::Counts before = art.counts();
    bool opened = false;
    RunBackDialog(h, [&](BackDialog* d) {
      opened = d->isVisible();
      // Counts taken once the dialog is visible; equal to `before`, they mean that opening it
      // parsed no deck and rendered nothing while the worker was held.
      const CardArt::Counts shown = art.counts();
      // Released before the compares, so a failing compare cannot leave the worker held.
      art.releaseBackground();
      QCOMPARE(shown.decksParsed, before.decksParsed);
      QCOMPARE(shown.rendered, before.rendered);
      for (int k = 1; k <= 8; ++k) {
        QTRY_VERIFY_WITH_TIMEOUT(!d->back(k)->pixmap().isNull(), kDrawingBound);
        QCOMPARE(Picture(d->back(k)), BackPicture(k, d));
      }
      QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
    });
    QVERIFY(opened);
  }
  // Restores the shared card art, outside the block so that the Harness is destroyed first.
  CardArt::resetSharedForTesting();
}

void DesktopDialogsTest::startUpShowsTheSplashThenOnlyTheToolbar() {
  // The real start-up reads "Zemrik.ini" from the working directory.
  QTemporaryDir dir;
  const QString before = QDir::currentPath();
  // Restored at 1073, right after start-up and before any check, so a failing check leaves the
  // working directory as it was.
  QVERIFY(QDir::setCurrent(dir.path()));

  struct SplashWatch : QObject {
    bool shown = false;
    bool destroyed = false;
    // The splash's picture was painted while the table window did not exist
    // yet: before the remaining windows were created.
    bool paintedFirst = false;
    QSize size;
    bool eventFilter(QObject* o, QEvent* e) override {
      // Only the first Show counts; later ones neither overwrite the size nor connect again.
      if (e->type() == QEvent::Show && o->objectName() == "Splash_form" && !shown) {
        shown = true;
        size = static_cast<QWidget*>(o)->size();
        QObject::connect(o, &QObject::destroyed, this, [this] { destroyed = true; });
      }
      if (e->type() == QEvent::Paint && o->objectName() == "Image1" && o->parent() &&
          o->parent()->objectName() == "Splash_form") {
        bool table = false;
        // Form1 is the table window's name; its absence among the top-level widgets means it has
        // not been created yet.
        for (QWidget* w : QApplication::topLevelWidgets()) table = table || w->objectName() == "Form1";
        paintedFirst = paintedFirst || !table;
      }
      // Returns false, so every event still reaches its widget.
      return false;
    }
  } watch;
  qApp->installEventFilter(&watch);
  std::unique_ptr<Desktop> desktop = StartUp(*qApp, 7, 1000);
  // Removed before the checks, so an early return on a failure leaves no filter installed.
  qApp->removeEventFilter(&watch);
  QDir::setCurrent(before);

  QVERIFY(watch.shown);
  QVERIFY(watch.paintedFirst);
  QCOMPARE(watch.size, QSize(500, 170));
  QVERIFY(watch.destroyed);
  // After start-up the desktop no longer holds a splash.
  QVERIFY(!desktop->splash());
  // Of all top-level widgets, only the toolbar is visible.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    QCOMPARE(w->isVisible(), w == desktop->toolbar());
  }

  // The deck gets its back once the event loop runs, a second later.
  QCOMPARE(desktop->engine().cardBack(), 0);
  // QTRY_COMPARE keeps the event loop running until the back arrives.
  QTRY_COMPARE(desktop->engine().cardBack(), kDefaultCardBack);
  for (const char* deck : {"Spil1", "Spil2"}) {
    QCOMPARE(Picture(desktop->tableWindow()->findChild<QLabel*>(deck)),
             BackPicture(kDefaultCardBack, desktop->tableWindow()));
  }
}

// QTEST_MAIN supplies main(), which creates the application object the widgets need and runs every
// slot.
QTEST_MAIN(DesktopDialogsTest)
#include "desktop_dialogs_test.moc"
