// The game as a Wayland client of its own (QT_QPA_PLATFORM=wayland) under
// KDE Plasma's KWin without XWayland, where no program places its windows:
// the compositor does. Where the windows landed is asked of KWin itself, by
// a script of KWin's that reports every window's frame back over D-Bus.
// With ZEMRIK_SCREENSHOTS set to a folder, KWin's picture of the screen is
// saved there at each step.

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QTemporaryFile>
#include <QtTest>

#include <unistd.h>

#include "ui/desktop/game_keeper.h"
#include "ui_harness.h"

using namespace zemrik;
using namespace zemrik::testing;

namespace {

constexpr int kWaitMs = 20000;

// A window's frame on the screen, as the compositor has it.
struct Frame {
  QString caption;
  QRect rect;
  bool minimised = false;
};

// Receives the frames the KWin script sends.
class FrameReceiver : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.zemrik.Frames")
 public:
  QString text;
  bool received = false;
 public slots:
  void frames(const QString& t) {
    text = t;
    received = true;
  }
};

// Every window KWin manages, by its script.
std::optional<QList<Frame>> CompositorFrames() {
  // Lives as long as the bus connection: to the end of the program.
  static FrameReceiver& receiver = *new FrameReceiver;
  static const bool registered = [] {
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.registerService(QStringLiteral("org.zemrik.Frames")) &&
           bus.registerObject(QStringLiteral("/"), &receiver, QDBusConnection::ExportAllSlots);
  }();
  if (!registered) return std::nullopt;
  QTemporaryFile script(QDir::tempPath() + QStringLiteral("/zemrik-frames-XXXXXX.js"));
  if (!script.open()) return std::nullopt;
  // KWin 6 calls its list of windows windowList, KWin 5 clientList.
  script.write(R"(var text = "";
var list = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < list.length; ++i) {
  var c = list[i];
  var g = c.frameGeometry;
  text += c.caption + "|" + g.x + "|" + g.y + "|" + g.width + "|" + g.height + "|" + c.minimized + "\n";
}
callDBus("org.zemrik.Frames", "/", "org.zemrik.Frames", "frames", text);
)");
  script.close();
  receiver.received = false;
  QDBusInterface scripting(QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
                           QStringLiteral("org.kde.kwin.Scripting"));
  const QString name = QStringLiteral("zemrik-frames");
  scripting.call(QStringLiteral("unloadScript"), name);
  const QDBusReply<int> id = scripting.call(QStringLiteral("loadScript"), script.fileName(), name);
  if (!id.isValid()) {
    qWarning() << "KWin loads no script:" << id.error().message();
    return std::nullopt;
  }
  // Runs every script loaded and not yet running: this one.
  scripting.call(QStringLiteral("start"));
  const bool answered = QTest::qWaitFor([] { return receiver.received; }, kWaitMs);
  scripting.call(QStringLiteral("unloadScript"), name);
  if (!answered) return std::nullopt;
  QList<Frame> frames;
  for (const QString& line : receiver.text.split(u'\n', Qt::SkipEmptyParts)) {
    const QStringList f = line.split(u'|');
    if (f.size() != 6) continue;
    frames << Frame{f[0], QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt()), f[5] == u"true"};
  }
  return frames;
}

// KWin's picture of the whole screen, into the screenshot folder.
void Shoot(const QString& name) {
  const QString folder = qEnvironmentVariable("ZEMRIK_SCREENSHOTS");
  if (folder.isEmpty()) return;
  int fds[2];
  if (pipe(fds) != 0) return;
  QDBusInterface shot(QStringLiteral("org.kde.KWin"), QStringLiteral("/org/kde/KWin/ScreenShot2"),
                      QStringLiteral("org.kde.KWin.ScreenShot2"));
  const QDBusReply<QVariantMap> reply = shot.call(QStringLiteral("CaptureWorkspace"), QVariantMap(),
                                                  QVariant::fromValue(QDBusUnixFileDescriptor(fds[1])));
  close(fds[1]);
  QFile pipeEnd;
  if (!reply.isValid() || !pipeEnd.open(fds[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    if (!reply.isValid()) qWarning() << "no screenshot:" << reply.error().message();
    close(fds[0]);
    return;
  }
  const QByteArray data = pipeEnd.readAll();
  const QVariantMap m = reply.value();
  const QImage image(reinterpret_cast<const uchar*>(data.constData()), m.value("width").toInt(),
                     m.value("height").toInt(), m.value("stride").toInt(),
                     static_cast<QImage::Format>(m.value("format").toInt()));
  image.copy().save(folder + u'/' + name + QStringLiteral(".png"));
}

// The frames of the game's windows that are on the screen, by caption.
QList<Frame> GameFrames(const QList<Frame>& all, const QList<QWidget*>& windows) {
  QList<Frame> found;
  for (QWidget* w : windows) {
    if (!w->isVisible()) continue;
    for (const Frame& f : all) {
      if (f.caption == w->windowTitle() && !f.minimised) found << f;
    }
  }
  return found;
}

}  // namespace

class WaylandWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void resumedGameShowsNoWindowOverTheTable();
};

void WaylandWindowsTest::initTestCase() {
  if (!QGuiApplication::platformName().startsWith(u"wayland")) QSKIP("not a Wayland client");
  QVERIFY2(CompositorFrames(), "KWin answers no script");
}

void WaylandWindowsTest::resumedGameShowsNoWindowOverTheTable() {
  QTemporaryDir data;
  const auto windowsOf = [](Harness& h) {
    return QList<QWidget*>{h.toolbar(), h.table(), h.d().pileWindow(), h.d().scoreWindow(),
                           h.d().lastTrickWindow()};
  };
  {
    // A game left with its three side windows open, which the player opened
    // from the toolbar: KWin puts each where it likes.
    Harness h;
    h.d().keepGameIn(data.path());
    h.d().keeper()->offerResume();
    QVERIFY(QTest::qWaitForWindowExposed(h.toolbar(), kWaitMs));
    Shoot(QStringLiteral("wayland-1-toolbar"));
    h.newGame();
    QVERIFY(QTest::qWaitForWindowExposed(h.table(), kWaitMs));
    for (int n : {6, 7, 8}) h.toolbar()->toggle(n)->click();
    QVERIFY(QTest::qWaitForWindowExposed(h.d().lastTrickWindow(), kWaitMs));
    h.d().session().deal();
    QTest::qWait(500);
    Shoot(QStringLiteral("wayland-2-side-windows-opened"));
    const std::optional<QList<Frame>> all = CompositorFrames();
    QVERIFY(all);
    QCOMPARE(GameFrames(*all, windowsOf(h)).size(), 5);
  }
  // As the program starts: the question once the toolbar is on screen.
  Harness h;
  QVERIFY(QTest::qWaitForWindowExposed(h.toolbar(), kWaitMs));
  h.d().keepGameIn(data.path());
  h.d().keeper()->setQuestion([](const QString&) { return true; });
  h.d().keeper()->offerResume();
  QVERIFY(QTest::qWaitForWindowExposed(h.table(), kWaitMs));
  QTest::qWait(500);
  Shoot(QStringLiteral("wayland-3-resumed"));
  const std::optional<QList<Frame>> all = CompositorFrames();
  QVERIFY(all);
  const QList<Frame> shown = GameFrames(*all, windowsOf(h));
  for (const Frame& f : shown) qInfo().noquote() << f.caption << QDebug::toString(f.rect);
  // Only the toolbar and the table: nothing of the game's own over the
  // table. Where KWin centres both, the table covers the toolbar's middle;
  // a Wayland client cannot move a window, so that is left to the player.
  QCOMPARE(shown.size(), 2);
}

QTEST_MAIN(WaylandWindowsTest)
#include "wayland_windows_test.moc"
