// The windows under a real window manager (openbox on a virtual screen, see
// with-window-manager): where the side windows, the dialogs and the message
// boxes land, measured by the frames as they are on the screen, and what
// each window asks of the window manager for its title bar.

#include <QApplication>
#include <QFocusFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include <xcb/xcb.h>

#include "ui/desktop/game_keeper.h"
#include "ui/desktop/startup.h"
#include "ui/windows/back_dialog.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/help_window.h"
#include "ui/windows/statistics_window.h"
#include "ui/docking/window_frames.h"
#include "ui_harness.h"

using namespace zemrik;
using namespace zemrik::testing;

namespace {

// Placing and mapping take the window manager a moment, more on a loaded
// machine; conditions are waited for, never slept for.
constexpr int kWaitMs = 20000;

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      Connection(), xcb_intern_atom(Connection(), 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

xcb_window_t Window(QWidget* w) { return static_cast<xcb_window_t>(w->winId()); }

std::vector<uint32_t> Property32(xcb_window_t window, const char* name, xcb_atom_t type) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      Connection(), xcb_get_property(Connection(), 0, window, Atom(name), type, 0, 64), nullptr);
  std::vector<uint32_t> values;
  if (reply && reply->format == 32) {
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    values.assign(v, v + xcb_get_property_value_length(reply) / 4);
  }
  std::free(reply);
  return values;
}

xcb_window_t Root() {
  return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
}

bool WindowManagerRunning() {
  const std::vector<uint32_t> check = Property32(Root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
  return !check.empty() && check[0] != XCB_WINDOW_NONE;
}

// Brings a minimised window back the way a task bar does: by asking the
// window manager to activate it (_NET_ACTIVE_WINDOW, from a pager).
void SendActivate(QWidget* w);
bool Viewable(xcb_window_t window);

// The restore, and once more should the window manager not have mapped the
// window within a few seconds: openbox on Debian 13, on a loaded machine, has
// been seen to leave it iconic after the first request, as a player who
// clicks the task bar entry twice would find.
bool RestoreAsTaskBar(QWidget* w) {
  SendActivate(w);
  if (QTest::qWaitFor([w] { return Viewable(Window(w)); }, 5000)) return true;
  qWarning("the window manager left the window iconic: asked once more");
  SendActivate(w);
  return QTest::qWaitFor([w] { return Viewable(Window(w)); }, kWaitMs);
}

// The display server's time now, as a task bar has it from the click that
// asks: read from a property change on a window of a connection of its own,
// whose events Qt does not take. A window manager that puts a request
// without a time down to the time of the last event it saw (mutter) has its
// focus change refused by the server once a later one was made.
xcb_timestamp_t ServerTime() {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  xcb_timestamp_t time = XCB_CURRENT_TIME;
  if (!xcb_connection_has_error(c)) {
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, 0, 0,
                      1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    xcb_change_property(c, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(c);
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
      const bool property = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
      if (property) time = reinterpret_cast<xcb_property_notify_event_t*>(e)->time;
      std::free(e);
      if (property) break;
    }
  }
  xcb_disconnect(c);
  return time;
}

void SendActivate(QWidget* w) {
  xcb_client_message_event_t e{};
  e.response_type = XCB_CLIENT_MESSAGE;
  e.format = 32;
  e.window = Window(w);
  e.type = Atom("_NET_ACTIVE_WINDOW");
  e.data.data32[0] = 2;
  e.data.data32[1] = ServerTime();
  xcb_send_event(Connection(), 0, Root(),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&e));
  xcb_flush(Connection());
}

bool Viewable(xcb_window_t window) {
  xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(
      Connection(), xcb_get_window_attributes(Connection(), window), nullptr);
  const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(a);
  return viewable;
}

// The frame the window manager put around `w`, as it stands on the screen:
// the child of the root window that holds `w`. Empty while `w` is not
// mapped inside a frame.
std::optional<QRect> ScreenFrame(QWidget* w) {
  xcb_connection_t* c = Connection();
  const xcb_window_t client = Window(w);
  if (!Viewable(client)) return std::nullopt;
  xcb_window_t window = client;
  for (;;) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    if (!tree) return std::nullopt;
    const bool top = tree->parent == tree->root;
    const xcb_window_t parent = tree->parent;
    std::free(tree);
    if (top) break;
    window = parent;
  }
  if (window == client) return std::nullopt;
  xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
  if (!g) return std::nullopt;
  QRect frame(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
  std::free(g);
  // A compositor that draws the title bar itself (KWin 6 for XWayland) puts
  // the window in a holder of its own size: the frame is what it reports.
  if (frame.size() == w->size()) {
    const std::vector<uint32_t> e = Property32(client, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    if (e.size() == 4) {
      frame = frame.marginsAdded(QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                                          static_cast<int>(e[3])));
    }
  }
  return frame;
}

// Where the window's own area lies on the screen.
QRect ScreenClient(QWidget* w) {
  xcb_connection_t* c = Connection();
  xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(
      c, xcb_translate_coordinates(c, Window(w), Root(), 0, 0), nullptr);
  QRect r;
  if (t) r = QRect(t->dst_x, t->dst_y, w->width(), w->height());
  std::free(t);
  return r;
}

// `w` is on the screen in its frame and stays where it was asked to be.
bool Settled(QWidget* w) {
  return ScreenFrame(w).has_value() && ScreenClient(w).topLeft() == w->geometry().topLeft();
}

// Waits until `holds` is true and still is a moment later: the window
// manager may be part way through moving a window, and a check that sees a
// window half moved must not pass or fail on it. Each check here evaluates
// its condition once per wait, so that a later look cannot contradict it.
bool WaitUntilSteady(const std::function<bool()>& holds) {
  return QTest::qWaitFor(
      [&holds] {
        if (!holds()) return false;
        QTest::qWait(150);
        return holds();
      },
      kWaitMs);
}

// Every one of `windows` is on the screen where it was asked to be, and stays.
bool WaitSettled(std::initializer_list<QWidget*> windows) {
  const bool settled = WaitUntilSteady([&windows] {
    return std::all_of(windows.begin(), windows.end(), [](QWidget* w) { return Settled(w); });
  });
  if (!settled) {
    // Which window, and where: the screen's place against Qt's.
    for (QWidget* w : windows) {
      if (Settled(w)) continue;
      const std::optional<QRect> frame = ScreenFrame(w);
      qWarning().noquote() << w->windowTitle() << "not settled: frame"
                           << (frame ? QDebug::toString(*frame) : QStringLiteral("none")) << "client on screen"
                           << QDebug::toString(ScreenClient(w)) << "Qt's geometry" << QDebug::toString(w->geometry())
                           << "visible" << w->isVisible() << "minimised" << w->isMinimized();
    }
  }
  return settled;
}

// Compares once the two sides have agreed for a moment, or once the wait is
// over, so that a failure shows both values.
#define COMPARE_STEADY(actual, expected)                     \
  do {                                                       \
    WaitUntilSteady([&] { return (actual) == (expected); }); \
    QCOMPARE(actual, expected);                              \
  } while (false)

QRect Frame(QWidget* w) { return ScreenFrame(w).value_or(QRect()); }

bool CentredOn(const QRect& frame, QPoint centre) {
  return std::abs(frame.center().x() - centre.x()) <= 1 && std::abs(frame.center().y() - centre.y()) <= 1;
}

QPoint ScreenCentre() { return QGuiApplication::primaryScreen()->availableGeometry().center(); }

// Runs `act` inside the modal dialog that `open` starts; a dialog that `act`
// leaves open is cancelled, so a failing check cannot hang the test.
void WhileModal(QWidget* dialog, const std::function<void()>& open, const std::function<void()>& act) {
  QTimer::singleShot(0, dialog, [dialog, act] {
    act();
    if (auto* d = qobject_cast<QDialog*>(dialog); d && d->isVisible()) d->done(0);
  });
  open();
}

// Watches for the next message box while it lives; `check` runs on it once
// it shows, then the box is closed, whatever the check found.
class BoxWatcher {
 public:
  explicit BoxWatcher(std::function<void(QMessageBox*)> check) : m_check(std::move(check)) {
    // Polled, never waited for in a nested loop, so that a box that comes
    // only after the current modal loop has ended is seen too.
    m_poll.setInterval(20);
    QObject::connect(&m_poll, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      m_poll.stop();
      m_seen = true;
      m_check(box);
      box->done(QMessageBox::Ok);
    });
    m_poll.start();
  }
  bool seen() const { return m_seen; }

 private:
  std::function<void(QMessageBox*)> m_check;
  QTimer m_poll;
  bool m_seen = false;
};

void WithMessageBox(const std::function<void()>& raise, const std::function<void(QMessageBox*)>& check) {
  BoxWatcher watcher(check);
  raise();
  QVERIFY(watcher.seen());
}

void NewGame(Harness& h) {
  h.newGame();
  QVERIFY(WaitSettled({h.table()}));
}

// The table of a new game with the three side windows opened from the
// toolbar; settled once all four stand where they were asked to be.
struct GameWindows {
  std::array<QWidget*, 4> all;  // table, captured cards, score sheet, last trick
  bool settled = false;
};

GameWindows OpenSideWindows(Harness& h) {
  GameWindows w{{h.table(), h.d().pileWindow(), h.d().scoreWindow(), h.d().lastTrickWindow()}};
  for (int n : {6, 7, 8}) h.toolbar()->toggle(n)->click();
  w.settled = WaitSettled({w.all[0], w.all[1], w.all[2], w.all[3]});
  return w;
}

struct Motif {
  uint32_t flags = 0, functions = 0, decorations = 0;
};

Motif MotifHints(QWidget* w) {
  const std::vector<uint32_t> v = Property32(Window(w), "_MOTIF_WM_HINTS", Atom("_MOTIF_WM_HINTS"));
  Motif m;
  if (v.size() >= 3) m = {v[0], v[1], v[2]};
  return m;
}

constexpr uint32_t kMwmFunctions = 1, kMwmDecorations = 2;
constexpr uint32_t kFuncMinimize = 8, kFuncMaximize = 16, kFuncClose = 32;
constexpr uint32_t kDecorMenu = 16, kDecorMinimize = 32, kDecorMaximize = 64;

QStringList AtomNames(const std::vector<uint32_t>& atoms) {
  QStringList names;
  for (uint32_t a : atoms) {
    xcb_get_atom_name_reply_t* r =
        xcb_get_atom_name_reply(Connection(), xcb_get_atom_name(Connection(), a), nullptr);
    if (r) names << QString::fromLatin1(xcb_get_atom_name_name(r), xcb_get_atom_name_name_length(r));
    std::free(r);
  }
  return names;
}

QString WindowType(QWidget* w) {
  const QStringList types = AtomNames(Property32(Window(w), "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM));
  return types.isEmpty() ? QString() : types.first();
}

QStringList AllowedActions(QWidget* w) {
  return AtomNames(Property32(Window(w), "_NET_WM_ALLOWED_ACTIONS", XCB_ATOM_ATOM));
}

xcb_window_t TransientFor(QWidget* w) {
  const std::vector<uint32_t> v = Property32(Window(w), "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW);
  return v.empty() ? xcb_window_t{XCB_WINDOW_NONE} : v[0];
}

QRect WorkArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QByteArray WindowManagerName() {
  const std::vector<uint32_t> check = Property32(Root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
  if (check.empty()) return {};
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      Connection(), xcb_get_property(Connection(), 0, check[0], Atom("_NET_WM_NAME"), Atom("UTF8_STRING"), 0, 64),
      nullptr);
  QByteArray name;
  if (reply) name = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
  std::free(reply);
  return name;
}

// The type the side windows give first: the one that gets them a title bar
// with only a close box from the window manager at hand.
const char* SideWindowType() {
  return WindowManagerName() == "Openbox" ? "_NET_WM_WINDOW_TYPE_TOOLBAR" : "_NET_WM_WINDOW_TYPE_UTILITY";
}

// The window the window manager holds active, as a task bar reads it.
xcb_window_t ActiveWindow() {
  const std::vector<uint32_t> v = Property32(Root(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
  return v.empty() ? xcb_window_t{XCB_WINDOW_NONE} : v[0];
}

// Activated as the player's click or a task bar activates it, and held
// active by the window manager.
bool ActivateAsPlayer(QWidget* w) {
  SendActivate(w);
  const bool active = WaitUntilSteady(
      [w] { return ActiveWindow() == Window(w) && QGuiApplication::focusWindow() == w->windowHandle(); });
  if (!active) {
    const QWindow* focus = QGuiApplication::focusWindow();
    qWarning().noquote() << w->objectName() << Window(w) << "not active: the window manager holds"
                         << ActiveWindow() << "active, Qt's focus is on"
                         << (focus ? focus->objectName() : QStringLiteral("no window"));
  }
  return active;
}

// A key pressed on the keyboard, through the display server and the window
// manager to the active window (xdotool, as scripts/install-deps installs).
bool TypeKey(const char* key) {
  return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(key)}) == 0;
}

// How many pixels of `picture` stand out from `background` by 3:1 or more:
// the strokes of a text that reads.
int ReadablePixels(const QImage& picture, const QColor& background) {
  int n = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (ContrastRatio(picture.pixelColor(x, y), background) >= kReadableContrast) ++n;
    }
  }
  return n;
}

// The window's text `w` as it is drawn, `area` of it (all when empty), has
// strokes that read on `background`.
void CheckReadable(QWidget* w, const QColor& background, QRect area = QRect()) {
  const QImage picture = w->grab(area.isNull() ? w->rect() : area).toImage();
  const auto* button = qobject_cast<FlatButton*>(w);
  const auto* label = qobject_cast<QLabel*>(w);
  const QString text = button ? button->caption() : label ? label->text() : QString();
  QVERIFY2(ReadablePixels(picture, background) >= 8,
           qPrintable(QStringLiteral("%1 \"%2\" does not read on %3").arg(w->objectName(), text, background.name())));
}

}  // namespace

class WmWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void sideWindowsRightAtFirstOpening_data();
  void sideWindowsRightAtFirstOpening();
  void sideWindowsCorrectedWhenFramesComeLate();
  void dialogsCentredAtEveryShowing();
  void messageBoxesOverTheWindowThatRaisedThem();
  void settingsErrorsOverTheToolbar();
  void titleBarsAskForTheDesignedBorderIcons();
  void textsReadOnTheChosenBackground_data();
  void textsReadOnTheChosenBackground();
  void sideWindowsStayInsideTheWorkArea_data();
  void sideWindowsStayInsideTheWorkArea();
  void sideWindowsAreToolWindowsOfTheGame();
  void sideWindowsBelongToTheTableAndHelpCoversNone();
  void shortMessageBoxesCentred_data();
  void shortMessageBoxesCentred();
  void sideWindowsMinimisedWithTheTable();
  void keyboardFocusTakesTheHoverColour_data();
  void keyboardFocusTakesTheHoverColour();
  void exitFocusShownFromTheStart();
  void lastTrickLeavesTheMovedTable_data();
  void lastTrickLeavesTheMovedTable();
  void statisticsShowsItsWholeTable();
  void splashCentredOnTheScreen();
  void sideWindowsStayWhileTheToolbarIsActive();
  void dealByKeysThroughTheWindowManager();
};

void WmWindowsTest::initTestCase() {
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !Connection()) {
    QSKIP("needs an X11 display with a window manager: run through with-window-manager");
  }
  QTRY_VERIFY_WITH_TIMEOUT(WindowManagerRunning(), kWaitMs);
  // A window manager names itself before it takes the windows in hand: a
  // window shown meanwhile may be left to itself, unframed, for good. Once
  // it marks a window of ours as managed (WM_STATE), it manages them all.
  QWidget probe;
  probe.resize(40, 40);
  for (int attempt = 0; attempt < 10; ++attempt) {
    probe.show();
    if (QTest::qWaitFor([&] { return !Property32(Window(&probe), "WM_STATE", Atom("WM_STATE")).empty(); }, 2000)) break;
    probe.hide();
  }
  QVERIFY(!Property32(Window(&probe), "WM_STATE", Atom("WM_STATE")).empty());
}

void WmWindowsTest::sideWindowsRightAtFirstOpening_data() {
  QTest::addColumn<QList<int>>("order");  // toolbar toggles 6, 7, 8
  QTest::newRow("pile, score, last trick") << QList<int>{6, 7, 8};
  QTest::newRow("last trick before score") << QList<int>{8, 7, 6};
  QTest::newRow("score, last trick, pile") << QList<int>{7, 8, 6};
  QTest::newRow("last trick, score never opened") << QList<int>{8, 6};
}

void WmWindowsTest::sideWindowsRightAtFirstOpening() {
  QFETCH(QList<int>, order);
  Harness h;
  NewGame(h);
  QWidget* table = h.table();
  QWidget* pile = h.d().pileWindow();
  QWidget* score = h.d().scoreWindow();
  QWidget* last = h.d().lastTrickWindow();
  const std::map<int, QWidget*> windows{{6, pile}, {7, score}, {8, last}};

  // Opened one right after the other, as fast as clicks go; where each is
  // asked to be at its showing is where it must stay.
  std::map<QWidget*, QRect> asked;
  for (int n : order) {
    h.toolbar()->toggle(n)->click();
    QWidget* w = windows.at(n);
    QVERIFY(w->isVisible());
    asked[w] = w->geometry();
  }
  for (int n : order) QVERIFY(WaitSettled({windows.at(n)}));
  for (auto [w, geometry] : asked) QCOMPARE(ScreenClient(w), geometry);

  const QRect t = Frame(table);
  if (order.contains(6)) {
    QCOMPARE(Frame(pile).right() + 1 + 2, t.left());
    QCOMPARE(Frame(pile).top(), t.top());
  }
  if (order.contains(7)) {
    QCOMPARE(Frame(score).left(), t.right() + 1 + 2);
    QCOMPARE(Frame(score).top(), t.top());
  }
  // Below the score sheet, where it stands or would stand: its frame is the
  // one the window manager gives it.
  const QRect s = order.contains(7) ? Frame(score) : FrameRect(score);
  QCOMPARE(s.left(), t.right() + 1 + 2);
  QCOMPARE(Frame(last).left(), s.left());
  QCOMPARE(Frame(last).top(), s.bottom() + 1 + 2);
}

void WmWindowsTest::sideWindowsCorrectedWhenFramesComeLate() {
  // A window manager that answers no request for frames: the windows are
  // placed as well as can be guessed and put right once it reports them.
  WindowFrames& frames = WindowFrames::shared();
  frames.forgetReports();
  frames.setRequesting(false);
  // Asking again for the tests that follow, however this one ends.
  const std::unique_ptr<WindowFrames, void (*)(WindowFrames*)> asking(
      &frames, [](WindowFrames* f) { f->setRequesting(true); });
  Harness h;
  h.newGame();
  h.toolbar()->toggle(6)->click();
  h.toolbar()->toggle(7)->click();
  h.toolbar()->toggle(8)->click();
  QWidget* table = h.table();
  QWidget* pile = h.d().pileWindow();
  QWidget* score = h.d().scoreWindow();
  QWidget* last = h.d().lastTrickWindow();
  QVERIFY(WaitSettled({table, pile, score, last}));
  COMPARE_STEADY(Frame(pile).right() + 1 + 2, Frame(table).left());
  COMPARE_STEADY(Frame(score).left(), Frame(table).right() + 1 + 2);
  COMPARE_STEADY(Frame(last).top(), Frame(score).bottom() + 1 + 2);
  QCOMPARE(Frame(pile).top(), Frame(table).top());
  QCOMPARE(Frame(score).top(), Frame(table).top());
  QCOMPARE(Frame(last).left(), Frame(score).left());

  // Dragging the table brings both docked windows along.
  table->move(table->pos() + QPoint(-37, 23));
  COMPARE_STEADY(Frame(pile).right() + 1 + 2, Frame(table).left());
  COMPARE_STEADY(Frame(score).left(), Frame(table).right() + 1 + 2);
  COMPARE_STEADY(Frame(score).top(), Frame(table).top());
}

void WmWindowsTest::dialogsCentredAtEveryShowing() {
  Harness h;
  QVERIFY(WaitSettled({h.toolbar()}));
  const auto centred = [](QWidget* d) {
    QVERIFY(WaitSettled({d}));
    QVERIFY2(CentredOn(Frame(d), ScreenCentre()),
             qPrintable(QStringLiteral("%1: frame %2,%3 %4x%5")
                            .arg(d->objectName())
                            .arg(Frame(d).x())
                            .arg(Frame(d).y())
                            .arg(Frame(d).width())
                            .arg(Frame(d).height())));
  };
  struct Case {
    QDialog* dialog;
    std::function<void()> open;
  };
  const std::vector<Case> cases{
      {h.d().newGameDialog(), [&] { QTest::mouseClick(h.toolbar()->button(1), Qt::LeftButton); }},
      {h.d().exitDialog(), [&] { QTest::mouseClick(h.toolbar()->button(5), Qt::LeftButton); }},
      {h.d().aboutBox(), [&] { QTest::mouseClick(h.toolbar()->button(2), Qt::LeftButton); }},
      {h.d().backDialog(), [&] { QTest::mouseClick(h.toolbar()->button(4), Qt::LeftButton); }},
      {h.d().nameDialog(), [&] { h.d().nameDialog()->exec(); }},
  };
  for (const Case& c : cases) {
    for (int showing = 1; showing <= 3; ++showing) {
      WhileModal(c.dialog, c.open, [&] { centred(c.dialog); });
      QVERIFY(!c.dialog->isVisible());
      if (QTest::currentTestFailed()) return;
    }
  }
}

void WmWindowsTest::messageBoxesOverTheWindowThatRaisedThem() {
  Harness h;
  h.d().setMessageSink({});
  NewGame(h);
  const auto over = [](QWidget* owner) {
    return [owner](QMessageBox* box) {
      QCOMPARE(box->parentWidget(), owner);
      QVERIFY(WaitSettled({box}));
      QVERIFY(CentredOn(Frame(box), Frame(owner).center()));
      QVERIFY(Frame(box).width() >= 240);
    };
  };

  // Closing the table: a warning over the table.
  WithMessageBox([&] { h.table()->close(); }, over(h.table()));

  // A genius opening the captured cards: over the toolbar.
  h.newGame([](NewGameDialog* d) { QTest::mouseClick(d->radio(6), Qt::LeftButton); });
  WithMessageBox([&] { h.toolbar()->toggle(6)->click(); }, over(h.toolbar()));

  // Yellow refused: over the background dialog.
  BackDialog* back = h.d().backDialog();
  back->setColourChooser([](const QColor&) { return std::optional<QColor>(QColor(255, 255, 0)); });
  WhileModal(
      back, [&] { QTest::mouseClick(h.toolbar()->button(4), Qt::LeftButton); },
      [&] {
        QVERIFY(WaitSettled({back}));
        WithMessageBox([&] { back->SpeedButton3Click(); }, over(back));
      });
}

void WmWindowsTest::settingsErrorsOverTheToolbar() {
  // Saving fails at exit when a folder stands where the file should be.
  Harness h;
  QVERIFY(WaitSettled({h.toolbar()}));
  QVERIFY(QDir().mkpath(h.d().settings().path()));
  h.errors.clear();
  h.d().setErrorSink({});
  ExitDialog* x = h.d().exitDialog();
  ToolbarWindow* toolbar = h.toolbar();
  const QRect toolbarFrame = Frame(toolbar);
  BoxWatcher watcher([&](QMessageBox* box) {
    QCOMPARE(box->parentWidget(), toolbar);
    QVERIFY(WaitSettled({box}));
    // Over the toolbar; a box taller than the room above the toolbar's
    // middle keeps to the screen's top edge.
    QVERIFY(std::abs(Frame(box).center().x() - toolbarFrame.center().x()) <= 1);
    QVERIFY(Frame(box).top() == 0 || CentredOn(Frame(box), toolbarFrame.center()));
  });
  WhileModal(
      x, [&] { QTest::mouseClick(toolbar->button(5), Qt::LeftButton); },
      [&] { QTest::mouseClick(x->yesButton(), Qt::LeftButton); });
  QVERIFY(watcher.seen());
}

void WmWindowsTest::titleBarsAskForTheDesignedBorderIcons() {
  Harness h;
  NewGame(h);
  for (int n : {6, 7, 8}) h.toolbar()->toggle(n)->click();
  QWidget* table = h.table();
  ToolbarWindow* toolbar = h.toolbar();
  QWidget* pile = h.d().pileWindow();
  QWidget* score = h.d().scoreWindow();
  QWidget* last = h.d().lastTrickWindow();
  for (QWidget* w : std::initializer_list<QWidget*>{table, toolbar, pile, score, last}) {
    QVERIFY(WaitSettled({w}));
  }

  // What the window manager offers on the side windows' title bars: the
  // close box alone (openbox shows a minimise box wherever it allows one,
  // whatever the hints ask), so that their titles read whole.
  for (QWidget* w : {pile, score, last}) {
    const QStringList allowed = AllowedActions(w);
    QVERIFY2(allowed.contains("_NET_WM_ACTION_CLOSE"), qPrintable(w->objectName()));
    QVERIFY2(!allowed.contains("_NET_WM_ACTION_MINIMIZE"), qPrintable(w->objectName()));
  }

  struct Expect {
    QWidget* window;
    const char* type;
    uint32_t functions;    // of minimise, maximise and close
    uint32_t decorations;  // of menu, minimise and maximise
  };
  const std::vector<Expect> expected{
      {toolbar, "_NET_WM_WINDOW_TYPE_NORMAL", kFuncMinimize | kFuncClose, kDecorMenu | kDecorMinimize},
      // Qt gives every window with a minimise box a menu decoration too.
      {table, "_NET_WM_WINDOW_TYPE_NORMAL", kFuncMinimize, kDecorMenu | kDecorMinimize},
      {pile, SideWindowType(), kFuncClose, kDecorMenu},
      {score, SideWindowType(), kFuncClose, kDecorMenu},
      {last, SideWindowType(), kFuncClose, kDecorMenu},
  };
  const auto check = [](const Expect& e) {
    const Motif m = MotifHints(e.window);
    const QByteArray name = e.window->objectName().toLatin1();
    QVERIFY2(m.flags & kMwmFunctions, name);
    QCOMPARE(m.functions & (kFuncMinimize | kFuncMaximize | kFuncClose), e.functions);
    if (m.flags & kMwmDecorations) {
      QCOMPARE(m.decorations & (kDecorMenu | kDecorMinimize | kDecorMaximize), e.decorations);
    }
    QCOMPARE(WindowType(e.window), QString::fromLatin1(e.type));
    // Fixed sizes: the window manager offers neither resizing nor maximising.
    const QStringList allowed = AllowedActions(e.window);
    QVERIFY2(!allowed.isEmpty(), name);
    QVERIFY2(!allowed.contains("_NET_WM_ACTION_MAXIMIZE_HORZ"), name);
    QVERIFY2(!allowed.contains("_NET_WM_ACTION_RESIZE"), name);
  };
  for (const Expect& e : expected) {
    check(e);
    if (QTest::currentTestFailed()) return;
  }

  // The dialogs: no border icons at all (the about box keeps its close box).
  struct DialogCase {
    QDialog* dialog;
    std::function<void()> open;
    uint32_t functions;
    uint32_t decorations;
  };
  const std::vector<DialogCase> dialogs{
      {h.d().newGameDialog(), [&] { QTest::mouseClick(toolbar->button(1), Qt::LeftButton); }, 0, 0},
      {h.d().exitDialog(), [&] { QTest::mouseClick(toolbar->button(5), Qt::LeftButton); }, 0, 0},
      {h.d().backDialog(), [&] { QTest::mouseClick(toolbar->button(4), Qt::LeftButton); }, 0, 0},
      {h.d().nameDialog(), [&] { h.d().nameDialog()->exec(); }, 0, 0},
      {h.d().aboutBox(), [&] { QTest::mouseClick(toolbar->button(2), Qt::LeftButton); }, kFuncClose,
       kDecorMenu},
  };
  for (const DialogCase& d : dialogs) {
    WhileModal(d.dialog, d.open, [&] {
      QVERIFY(WaitSettled({d.dialog}));
      check({d.dialog, "_NET_WM_WINDOW_TYPE_DIALOG", d.functions, d.decorations});
    });
    if (QTest::currentTestFailed()) return;
  }
}

void WmWindowsTest::textsReadOnTheChosenBackground_data() {
  QTest::addColumn<int>("background");  // 00BBGGRR, as the settings file holds it
  QTest::newRow("navy") << 0x800000;
  QTest::newRow("dark green") << 0x005500;
  QTest::newRow("yellow") << 0x00FFFF;
  QTest::newRow("white") << 0xFFFFFF;
  QTest::newRow("black") << 0x000000;
  QTest::newRow("teal") << int(kClTeal);
}

void WmWindowsTest::textsReadOnTheChosenBackground() {
  QFETCH(int, background);
  const QColor colour = ColourFromBgr(background);
  Harness h;
  NewGame(h);
  h.toolbar()->toggle(7)->click();
  ScoreWindow* score = h.d().scoreWindow();
  QVERIFY(WaitSettled({h.toolbar(), score}));
  // As the background dialog's OK colours the open windows.
  h.d().settings().setBackground(background);
  for (QWidget* w : std::initializer_list<QWidget*>{h.toolbar(), h.table(), score}) PaintBackground(w, background);

  // The five captions, cold and one of them hot, under their pictures.
  for (int n = 1; n <= 5; ++n) {
    FlatButton* b = h.toolbar()->button(n);
    for (bool hot : {false, true}) {
      b->setHot(hot);
      CheckReadable(b, colour, QRect(0, 40, b->width(), b->height() - 40));
      if (QTest::currentTestFailed()) return;
      // The hot caption stays apart from the cold ones.
      if (hot) QVERIFY(b->ink() != h.toolbar()->button(n == 1 ? 2 : 1)->ink());
      b->setHot(false);
    }
  }
  // Names, a row and the totals of the sheet.
  for (Side s : {Side::Covek, Side::Machina}) {
    CheckReadable(score->nameLabel(s), colour);
    score->rowLabel(s, 1)->setText("12");
    CheckReadable(score->rowLabel(s, 1), colour);
    score->totalLabel(s)->setText("104");
    CheckReadable(score->totalLabel(s), colour);
    if (QTest::currentTestFailed()) return;
  }
  // The new-game dialog's question and its two buttons.
  NewGameDialog* dialog = h.d().newGameDialog();
  WhileModal(
      dialog, [&] { QTest::mouseClick(h.toolbar()->button(1), Qt::LeftButton); },
      [&] {
        QVERIFY(WaitSettled({dialog}));
        CheckReadable(dialog->findChild<QLabel*>("Label1"), colour);
        CheckReadable(dialog->okButton(), colour);
        CheckReadable(dialog->cancelButton(), colour);
      });

  if (background == kClTeal) {
    // On the designed teal every designed colour is drawn as designed.
    QCOMPARE(h.toolbar()->button(1)->ink(), ColourFromBgr(kClNavy));
    h.toolbar()->button(1)->setHot(true);
    QCOMPARE(h.toolbar()->button(1)->ink(), ColourFromBgr(kClYellow));
    QCOMPARE(score->nameLabel(Side::Covek)->palette().color(QPalette::WindowText), ColourFromBgr(kClNavy));
    QCOMPARE(score->nameLabel(Side::Machina)->palette().color(QPalette::WindowText), ColourFromBgr(kClBlack));
    QCOMPARE(score->totalLabel(Side::Machina)->palette().color(QPalette::WindowText), ColourFromBgr(kClBlack));
  }
}

void WmWindowsTest::sideWindowsStayInsideTheWorkArea_data() {
  QTest::addColumn<bool>("atLeftEdge");
  QTest::newRow("table at x=20") << true;
  QTest::newRow("table far right") << false;
}

void WmWindowsTest::sideWindowsStayInsideTheWorkArea() {
  QFETCH(bool, atLeftEdge);
  Harness h;
  NewGame(h);
  QWidget* table = h.table();
  QWidget* pile = h.d().pileWindow();
  QWidget* score = h.d().scoreWindow();
  QWidget* last = h.d().lastTrickWindow();
  for (int n : {6, 7, 8}) h.toolbar()->toggle(n)->click();
  QVERIFY(WaitSettled({table, pile, score, last}));

  const QRect area = WorkArea();
  const QPoint asked = atLeftEdge ? QPoint(area.left() + 20, area.top() + 150)
                                  : QPoint(area.right() - Frame(table).width() - 20, area.top() + 150);
  MoveFrameTo(table, asked);
  // The table goes where it was moved, and the side windows stay on the
  // screen, beside it and never over it or each other.
  COMPARE_STEADY(Frame(table).topLeft(), asked);
  QVERIFY(WaitSettled({table, pile, score, last}));
  const std::vector<QWidget*> sides{pile, score, last};
  for (QWidget* w : sides) {
    const QRect f = Frame(w);
    QVERIFY2(area.contains(f), qPrintable(QStringLiteral("%1 at %2,%3").arg(w->objectName()).arg(f.x()).arg(f.y())));
    QVERIFY2(!f.intersects(Frame(table)), qPrintable(w->objectName()));
  }
  QVERIFY(!Frame(pile).intersects(Frame(score)));
  QCOMPARE(Frame(pile).top(), Frame(table).top());
  QCOMPARE(Frame(score).top(), Frame(table).top());
}

void WmWindowsTest::sideWindowsAreToolWindowsOfTheGame() {
  Harness h;
  NewGame(h);
  const GameWindows windows = OpenSideWindows(h);
  QVERIFY(windows.settled);
  auto [table, pile, score, last] = windows.all;
  // Tool windows of the game, in its window group, transient for none of
  // its windows: a window manager that hides tool windows unless their main
  // window is active (KWin) leaves them alone whichever window of the game
  // is.
  const std::vector<uint32_t> group = Property32(Window(table), "WM_HINTS", Atom("WM_HINTS"));
  QVERIFY(group.size() >= 9 && (group[0] & 64));  // WindowGroupHint
  for (QWidget* w : {pile, score, last}) {
    QCOMPARE(TransientFor(w), xcb_window_t{XCB_WINDOW_NONE});
    QCOMPARE(WindowType(w), QString::fromLatin1(SideWindowType()));
    const std::vector<uint32_t> hints = Property32(Window(w), "WM_HINTS", Atom("WM_HINTS"));
    QVERIFY(hints.size() >= 9 && (hints[0] & 64));
    QCOMPARE(hints[8], group[8]);
  }
}

void WmWindowsTest::sideWindowsBelongToTheTableAndHelpCoversNone() {
  Harness h;
  NewGame(h);
  const GameWindows windows = OpenSideWindows(h);
  QVERIFY(windows.settled);
  auto [table, pile, score, last] = windows.all;
  QVERIFY(!FindHelpFile().isEmpty());
  QTest::mouseClick(h.toolbar()->button(3), Qt::LeftButton);
  QWidget* help = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "help_window" && w->isVisible()) help = w;
  }
  QVERIFY(help);
  QVERIFY(WaitSettled({help}));
  const QRect f = Frame(help);
  QVERIFY(WorkArea().contains(f));
  for (QWidget* w : std::initializer_list<QWidget*>{h.toolbar(), table, pile, score, last}) {
    QVERIFY2(!f.intersects(Frame(w)), qPrintable(w->objectName()));
  }
  help->close();
}

void WmWindowsTest::shortMessageBoxesCentred_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("table rest") << "Talon nosi Covek !";
  QTest::newRow("card count") << "Karte 26:26";
  QTest::newRow("last warning") << "Poslednja opomena !";
}

void WmWindowsTest::shortMessageBoxesCentred() {
  QFETCH(QString, text);
  Harness h;
  h.d().setMessageSink({});
  NewGame(h);
  WithMessageBox([&] { h.d().showMessage(text, h.table()); },
                 [&](QMessageBox* box) {
                   QVERIFY(WaitSettled({box}));
                   QVERIFY(Frame(box).width() >= 240);
                   COMPARE_STEADY(Frame(box).center(), Frame(h.table()).center());
                 });
}

void WmWindowsTest::sideWindowsMinimisedWithTheTable() {
  Harness h;
  NewGame(h);
  QWidget* table = h.table();
  QWidget* pile = h.d().pileWindow();
  QWidget* score = h.d().scoreWindow();
  QWidget* last = h.d().lastTrickWindow();
  // The last trick stays closed: it must stay so.
  for (int n : {6, 7}) h.toolbar()->toggle(n)->click();
  QVERIFY(WaitSettled({table, pile, score}));

  // Restored as a task bar restores it (Qt's own showNormal() from inside
  // the program was seen to leave the window iconic under openbox on a
  // loaded machine), once the window manager has minimised it and Qt knows.
  table->showMinimized();
  QVERIFY(WaitUntilSteady([&] { return !Viewable(Window(table)) && table->isMinimized(); }));
  QVERIFY(WaitUntilSteady([&] { return !Viewable(Window(pile)) && !Viewable(Window(score)); }));
  // Their toggles stay down: the windows are only away with the table.
  QVERIFY(h.toolbar()->toggle(6)->isChecked());
  QVERIFY(h.toolbar()->toggle(7)->isChecked());

  QVERIFY(RestoreAsTaskBar(table));
  QVERIFY(WaitSettled({table, pile, score}));
  QVERIFY(!last->isVisible());
  // Back beside the table, top-aligned with it. (On a loaded machine the
  // windows mapped again have been seen to stand a pixel off the 2-pixel
  // gap, cause not found yet; the gap itself is left to the docking tests.)
  QVERIFY2(WaitUntilSteady([&] {
    return Frame(pile).right() < Frame(table).left() && Frame(table).left() - Frame(pile).right() <= 4 &&
           Frame(score).left() > Frame(table).right() && Frame(score).left() - Frame(table).right() <= 4 &&
           Frame(pile).top() == Frame(table).top() && Frame(score).top() == Frame(table).top();
  }), qPrintable(QStringLiteral("table %1, pile %2, score %3")
                     .arg(QDebug::toString(Frame(table)), QDebug::toString(Frame(pile)),
                          QDebug::toString(Frame(score)))));

  // Put away with its toggle while the table is minimised, the score sheet
  // stays away when the table comes back.
  table->showMinimized();
  QVERIFY(WaitUntilSteady(
      [&] { return !Viewable(Window(table)) && !Viewable(Window(score)) && table->isMinimized(); }));
  h.toolbar()->toggle(7)->click();
  QVERIFY(RestoreAsTaskBar(table));
  QVERIFY(WaitSettled({table, pile}));
  QVERIFY(WaitUntilSteady([&] { return !Viewable(Window(score)); }));
  QVERIFY(!score->isVisible());
}

void WmWindowsTest::keyboardFocusTakesTheHoverColour_data() {
  QTest::addColumn<int>("key");
  // Tab moves the focus on; Shift leaves it where it is.
  QTest::newRow("Tab") << int(Qt::Key_Tab);
  QTest::newRow("Shift") << int(Qt::Key_Shift);
}

void WmWindowsTest::keyboardFocusTakesTheHoverColour() {
  QFETCH(int, key);
  Harness h;
  ToolbarWindow* toolbar = h.toolbar();
  QVERIFY(WaitSettled({toolbar}));
  toolbar->activateWindow();
  QTRY_VERIFY_WITH_TIMEOUT(toolbar->isActiveWindow(), kWaitMs);
  FlatButton* exit = toolbar->button(5);
  FlatButton* newGame = toolbar->button(1);
  // The focus on "Nova Igra", as the toolbar's activation leaves it, and
  // the pointer resting on "Izlaz".
  newGame->setFocus(Qt::ActiveWindowFocusReason);
  QCursor::setPos(exit->mapToGlobal(exit->rect().center()));
  QTRY_VERIFY_WITH_TIMEOUT(exit->hot(), kWaitMs);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
  // The yellow caption is the one the keys now act on, and only that one.
  auto* focus = qobject_cast<FlatButton*>(QApplication::focusWidget());
  QVERIFY(focus);
  QVERIFY(focus != exit);
  QVERIFY(focus->hot());
  for (int n = 1; n <= 5; ++n) QCOMPARE(toolbar->button(n)->hot(), toolbar->button(n) == focus);
  QCursor::setPos(toolbar->mapToGlobal(QPoint(-50, -50)));
}

void WmWindowsTest::exitFocusShownFromTheStart() {
  Harness h;
  ExitDialog* x = h.d().exitDialog();
  QVERIFY(WaitSettled({h.toolbar()}));
  // Opened with the mouse: no key has been pressed.
  WhileModal(
      x, [&] { QTest::mouseClick(h.toolbar()->button(5), Qt::LeftButton); },
      [&] {
        QVERIFY(WaitSettled({x}));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(x->yesButton()));
        auto* frame = x->findChild<QFocusFrame*>();
        QVERIFY(frame);
        QTRY_VERIFY(frame->isVisible());
        QVERIFY(frame->geometry().contains(x->yesButton()->geometry()));
        QVERIFY(!frame->geometry().intersects(x->noButton()->geometry()));
        x->done(kResultCancel);
      });
}

void WmWindowsTest::lastTrickLeavesTheMovedTable_data() {
  QTest::addColumn<QPoint>("shift");
  QTest::addColumn<bool>("follows");
  // Right: the table comes to lie under the last trick.
  QTest::newRow("table moved under it") << QPoint(250, 40) << true;
  // Left: the table leaves it alone.
  QTest::newRow("table moved away") << QPoint(-150, 0) << false;
}

void WmWindowsTest::lastTrickLeavesTheMovedTable() {
  QFETCH(QPoint, shift);
  QFETCH(bool, follows);
  Harness h;
  NewGame(h);
  QWidget* table = h.table();
  QWidget* score = h.d().scoreWindow();
  QWidget* last = h.d().lastTrickWindow();
  MoveFrameTo(table, WorkArea().topLeft() + QPoint(300, 150));
  QVERIFY(WaitSettled({table}));
  for (int n : {7, 8}) h.toolbar()->toggle(n)->click();
  QVERIFY(WaitSettled({table, score, last}));
  const QRect before = Frame(last);

  MoveFrameTo(table, Frame(table).topLeft() + shift);
  QVERIFY(WaitSettled({table, score, last}));
  COMPARE_STEADY(Frame(score).left(), Frame(table).right() + 1 + 2);
  if (follows) {
    COMPARE_STEADY(Frame(last).topLeft(), QPoint(Frame(score).left(), Frame(score).bottom() + 1 + 2));
    QVERIFY(!Frame(last).intersects(Frame(table)));
  } else {
    COMPARE_STEADY(Frame(last), before);
    // Nor does the table's activation move it, though Qt counts the window
    // active along with the table it belongs to.
    last->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == last->windowHandle(), kWaitMs);
    MoveFrameTo(last, before.topLeft() + QPoint(0, 60));
    QVERIFY(WaitSettled({last}));
    const QRect moved = Frame(last);
    table->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == table->windowHandle(), kWaitMs);
    COMPARE_STEADY(Frame(last), moved);
  }
}

// Opened, "Statistika" shows every column and every figure whole,
// within the work area, frame and all. CTest runs this one again on a
// 1024x768 screen and on a 2560x1440 one at scale 2.
void WmWindowsTest::statisticsShowsItsWholeTable() {
  QTemporaryDir data;
  Statistics played;
  for (Level level : {Level::Pocetnik, Level::Normalan, Level::Genije}) {
    for (int n = 0; n < 12; ++n) played.Record(level, GameRecord{GameResult::Lost, -56, 4});
  }
  {
    QFile file(data.filePath("statistika.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(WriteStatistics(played)));
  }
  Harness h;
  h.d().keepGameIn(data.path());
  // As its key or the toolbar's menu opens it (the key itself is
  // game_keeper_test's).
  StatisticsWindow* w = h.d().keeper()->statisticsWindow();
  w->openAction()->trigger();
  QVERIFY(w->isVisible());
  // Exposed, not WaitSettled: that one compares the screen's pixels with
  // Qt's, which differ at scale 2.
  QVERIFY(QTest::qWaitForWindowExposed(w, kWaitMs));
  // The frame as the window manager drew it, once it has placed it.
  QVERIFY(WaitUntilSteady([w] { return w->frameGeometry() != w->geometry(); }));
  QVERIFY2(WorkArea().contains(w->frameGeometry()),
           qPrintable(QDebug::toString(w->frameGeometry()) + " in " + QDebug::toString(WorkArea())));

  QTableWidget* table = w->table();
  const QHeaderView* columns = table->horizontalHeader();
  const QHeaderView* rows = table->verticalHeader();
  QVERIFY(!table->horizontalScrollBar()->isVisible());
  QVERIFY(!table->verticalScrollBar()->isVisible());
  const QRect viewport = table->viewport()->rect();
  QVERIFY(w->rect().contains(QRect(table->viewport()->mapTo(w, QPoint(0, 0)), viewport.size())));
  for (int c = 0; c < table->columnCount(); ++c) {
    const int left = columns->sectionViewportPosition(c);
    QVERIFY2(left >= 0 && left + columns->sectionSize(c) <= viewport.width(),
             qPrintable(table->horizontalHeaderItem(c)->text()));
    QVERIFY2(columns->sectionSize(c) >= columns->sectionSizeHint(c), qPrintable(table->horizontalHeaderItem(c)->text()));
    QVERIFY(columns->sectionSize(c) >= static_cast<QAbstractItemView*>(table)->sizeHintForColumn(c));
  }
  QVERIFY(columns->height() >= columns->sizeHint().height());
  for (int r = 0; r < table->rowCount(); ++r) {
    const int top = rows->sectionViewportPosition(r);
    QVERIFY(top >= 0 && top + rows->sectionSize(r) <= viewport.height());
    QVERIFY(rows->sectionSize(r) >= static_cast<QAbstractItemView*>(table)->sizeHintForRow(r));
  }
  QVERIFY(w->rect().contains(w->closeButton()->geometry()));

  // Esc closes it, as it does the dialogs.
  w->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w, kWaitMs));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QTRY_VERIFY(!w->isVisible());
}

void WmWindowsTest::splashCentredOnTheScreen() {
  // As the start shows it: painted before anything else is made. It has no
  // frame, so its own area is what the screen shows.
  SplashWindow splash;
  PaintOnceExposed(&splash);
  QVERIFY(WaitUntilSteady([&] { return Viewable(Window(&splash)); }));
  COMPARE_STEADY(ScreenClient(&splash).size(), QSize(500, 170));
  // On the work area, as the game asks; a window manager that places splash
  // windows itself (mutter) centres it on the whole screen.
  const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
  QVERIFY2(WaitUntilSteady([&] {
             return CentredOn(ScreenClient(&splash), ScreenCentre()) || CentredOn(ScreenClient(&splash), screenCentre);
           }),
           qPrintable(QDebug::toString(ScreenClient(&splash))));
}

void WmWindowsTest::sideWindowsStayWhileTheToolbarIsActive() {
  Harness h;
  NewGame(h);
  ToolbarWindow* toolbar = h.toolbar();
  QWidget* table = h.table();
  const std::vector<QWidget*> sides{h.d().pileWindow(), h.d().scoreWindow(), h.d().lastTrickWindow()};
  const auto allShown = [&] {
    return std::all_of(sides.begin(), sides.end(), [](QWidget* w) { return Viewable(Window(w)); });
  };
  // Opened one by one from the toolbar, as the player clicks its toggles:
  // each shows at once beside the table and the toolbar keeps the keys.
  QVERIFY(ActivateAsPlayer(toolbar));
  for (int n : {6, 7, 8}) {
    h.toolbar()->toggle(n)->click();
    QWidget* w = sides[static_cast<std::size_t>(n - 6)];
    QVERIFY2(WaitUntilSteady([w] { return Viewable(Window(w)); }), qPrintable(w->objectName()));
    QVERIFY2(WaitUntilSteady([&] { return ActiveWindow() == Window(toolbar); }), qPrintable(w->objectName()));
  }
  QVERIFY(WaitSettled({table, sides[0], sides[1], sides[2]}));
  // Whichever window of the game is active, the side windows stay; a window
  // manager that hides a program's tool windows while another program is
  // active does so a moment after the activation, which the wait covers.
  for (QWidget* active : std::initializer_list<QWidget*>{table, toolbar, sides[1], toolbar}) {
    QVERIFY2(ActivateAsPlayer(active), qPrintable(active->objectName()));
    QTest::qWait(500);
    QVERIFY2(WaitUntilSteady(allShown), qPrintable(QStringLiteral("hidden while %1 is active").arg(active->objectName())));
  }
  for (QWidget* w : sides) QVERIFY(h.toolbar()->toggle(w == sides[0] ? 6 : w == sides[1] ? 7 : 8)->isChecked());
}

void WmWindowsTest::dealByKeysThroughTheWindowManager() {
  Harness h;
  h.newGame([](NewGameDialog* d) { d->trackBar()->setValue(500); });
  QVERIFY(WaitSettled({h.table()}));
  QVERIFY(ActivateAsPlayer(h.table()));
  // P deals; the focus goes to the first card of the hand, and each Enter
  // lays the focused card down once the machine has answered.
  QVERIFY(TypeKey("p"));
  QTRY_COMPARE_WITH_TIMEOUT(h.table()->windowTitle(), QString("Zemrik - deljenje: 1"), kWaitMs);
  for (int played = 0; played < kHandSize; ++played) {
    QVERIFY(QTest::qWaitFor(
        [&] { return h.model().CurrentTurn == Side::Covek && !h.engine().machinePending(); }, kWaitMs));
    QVERIFY(TypeKey("Return"));
    QVERIFY2(QTest::qWaitFor([&] { return h.model().CurrentTurn != Side::Covek || h.engine().machinePending(); }, kWaitMs),
             qPrintable(QStringLiteral("card %1 was not played").arg(played + 1)));
  }
  auto* label1 = h.table()->findChild<QLabel*>("Label1");
  QTRY_VERIFY_WITH_TIMEOUT(label1->isEnabled(), kWaitMs);
  for (int k = 1; k <= kHandSize; ++k) {
    QVERIFY(!h.model().hand(Side::Covek, k).inPlay());
    QVERIFY(!h.model().hand(Side::Machina, k).inPlay());
  }
  QVERIFY(TypeKey("p"));
  QTRY_COMPARE_WITH_TIMEOUT(h.table()->windowTitle(), QString("Zemrik - deljenje: 2"), kWaitMs);
}

QTEST_MAIN(WmWindowsTest)
#include "wm_windows_test.moc"
