// Leaving in the middle of a deal by "Izlaz" and "DA", starting again and
// answering DA to the question: the same table, under a real window manager
// (openbox on a virtual screen, see with-window-manager). With
// ZEMRIK_SCREENSHOTS set to a folder, the windows are saved there as
// pictures to look at.

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "ui/windows/dialogs.h"
#include "ui/desktop/game_keeper.h"
#include "ui/docking/window_frames.h"
#include "ui/windows/statistics_window.h"
#include "ui_harness.h"

using namespace zemrik;
using namespace zemrik::testing;

namespace {

constexpr int kWaitMs = 20000;

// openbox sets _NET_SUPPORTING_WM_CHECK on the root window once it manages
// the screen; windows shown before that are placed by nobody.
bool WindowManagerRunning() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c) return false;
  const char* name = "_NET_SUPPORTING_WM_CHECK";
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  if (!atom) return false;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
  const bool running = reply && xcb_get_property_value_length(reply) == 4 &&
                       *static_cast<const uint32_t*>(xcb_get_property_value(reply)) != XCB_WINDOW_NONE;
  std::free(atom);
  std::free(reply);
  return running;
}

void Shoot(const QString& name) {
  const QString folder = qEnvironmentVariable("ZEMRIK_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/" + name + ".png");
}

// Clicks the button captioned `caption` of the next modal box, once it is
// on the screen.
void AnswerNextBox(const QString& caption, const QString& shot) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, poll, [poll, caption, shot] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
    for (QAbstractButton* b : box->buttons()) {
      if (b->text() == caption) {
        poll->stop();
        poll->deleteLater();
        Shoot(shot);
        QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
    }
  });
  poll->start(50);
}

}  // namespace

class WmResumeTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void exitMidDealAndResume();
};

void WmResumeTest::initTestCase() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    QSKIP("needs an X11 display with a window manager: run through with-window-manager");
  }
  QTRY_VERIFY_WITH_TIMEOUT(WindowManagerRunning(), kWaitMs);
}

void WmResumeTest::exitMidDealAndResume() {
  QTemporaryDir data;
  std::string saved;
  QStringList sheet;
  QImage podeli;
  {
    Harness h(21);
    h.d().keepGameIn(data.path());
    h.d().keeper()->offerResume();
    h.newGame();
    QVERIFY2(h.table()->isVisible(), qPrintable(h.messages.join('|') + h.errors.join('|')));
    QVERIFY(QTest::qWaitForWindowExposed(h.table(), kWaitMs));
    h.engine().SetPlayerName(Side::Covek, "Pera");
    QTest::mouseClick(h.toolbar()->toggle(7), Qt::LeftButton);
    QTest::mouseClick(h.table()->findChild<QWidget*>("Label1"), Qt::LeftButton);  // "Podeli"
    QVERIFY(h.engine().model().DealNumber > 0);
    QTest::mouseClick(h.table()->humanSlot(2), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(h.d().scoreWindow(), kWaitMs));
    Shoot("1-before-exit");
    // "Podeli", greyed out until the hands are empty, as the player sees it
    // after the keys have been on it at the table's activation.
    podeli = h.table()->findChild<QWidget*>("Label1")->grab().toImage();

    // "Izlaz", then "DA" in the exit dialog once it is up.
    ExitDialog* exit = h.d().exitDialog();
    QTimer::singleShot(0, exit, [exit] {
      QTRY_VERIFY_WITH_TIMEOUT(exit->isVisible(), kWaitMs);
      QTest::mouseClick(exit->findChild<QWidget*>("SpeedButton1"), Qt::LeftButton);
    });
    QTest::mouseClick(h.toolbar()->button(5), Qt::LeftButton);
    QVERIFY(h.d().shuttingDown());
    saved = WritePosition(h.engine().position());
    ScoreWindow* w = h.d().scoreWindow();
    for (Side side : {Side::Covek, Side::Machina}) {
      sheet << w->nameLabel(side)->text() << w->totalLabel(side)->text();
      for (int r = 1; r <= 9; ++r) sheet << w->rowLabel(side, r)->text();
    }
  }
  QCoreApplication::processEvents();

  Harness h(22);
  h.d().keepGameIn(data.path());
  AnswerNextBox("DA", "2-question");
  h.d().keeper()->offerResume();
  QCOMPARE(WritePosition(h.engine().position()), saved);
  QVERIFY(QTest::qWaitForWindowExposed(h.table(), kWaitMs));
  QVERIFY(QTest::qWaitForWindowExposed(h.d().scoreWindow(), kWaitMs));
  QVERIFY(!h.d().pileWindow()->isVisible());
  QStringList now;
  ScoreWindow* w = h.d().scoreWindow();
  for (Side side : {Side::Covek, Side::Machina}) {
    now << w->nameLabel(side)->text() << w->totalLabel(side)->text();
    for (int r = 1; r <= 9; ++r) now << w->rowLabel(side, r)->text();
  }
  QCOMPARE(now, sheet);
  QCOMPARE(now[0], QString("Pera"));
  // "Podeli" as it was, to the pixel.
  QTRY_VERIFY_WITH_TIMEOUT(h.table()->isActiveWindow(), kWaitMs);
  QCOMPARE(h.table()->findChild<QWidget*>("Label1")->grab().toImage(), podeli);
  // The score sheet docked beside the table again.
  QTRY_VERIFY_WITH_TIMEOUT(FrameRect(w).left() == FrameRect(h.table()).right() + 1 + 2, kWaitMs);
  Shoot("3-resumed");

  // And the record, by its key.
  h.toolbar()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(h.toolbar(), kWaitMs));
  QTest::keyClick(h.toolbar(), kStatisticsKey);
  QVERIFY(QTest::qWaitForWindowExposed(h.d().keeper()->statisticsWindow(), kWaitMs));
  Shoot("4-statistika");
}

QTEST_MAIN(WmResumeTest)
#include "wm_resume_test.moc"
