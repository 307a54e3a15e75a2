#include "ui/docking/window_frames.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef ZEMRIK_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace zemrik {

#ifdef ZEMRIK_HAVE_XCB
struct WindowFrames::X11 {
  xcb_connection_t* connection = nullptr;
  xcb_atom_t frameExtents = XCB_ATOM_NONE;
  xcb_atom_t requestFrameExtents = XCB_ATOM_NONE;
};

namespace {

xcb_atom_t Intern(xcb_connection_t* c, const char* name) {
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

}  // namespace
#else
struct WindowFrames::X11 {};
#endif

namespace {

WindowFrames* g_shared = nullptr;

QMargins Scaled(const QMargins& m, qreal dpr) {
  if (dpr == 1.0) return m;
  const auto s = [dpr](int v) { return static_cast<int>(std::lround(v / dpr)); };
  return {s(m.left()), s(m.top()), s(m.right()), s(m.bottom())};
}

}  // namespace

WindowFrames& WindowFrames::shared() {
  if (!g_shared) {
    g_shared = new WindowFrames();
    // Lives as long as the application and its windows.
    QObject::connect(qApp, &QObject::destroyed, [] { g_shared = nullptr; });
  }
  return *g_shared;
}

WindowFrames::~WindowFrames() { delete m_x11; }

WindowFrames::WindowFrames() : QObject(qApp) {
#ifdef ZEMRIK_HAVE_XCB
  // The offscreen platform answers for X11 too, without a connection.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 && x11->connection() && QGuiApplication::platformName() == QLatin1String("xcb")) {
    m_x11 = new X11;
    m_x11->connection = x11->connection();
    m_x11->frameExtents = Intern(m_x11->connection, "_NET_FRAME_EXTENTS");
    m_x11->requestFrameExtents = Intern(m_x11->connection, "_NET_REQUEST_FRAME_EXTENTS");
    qApp->installNativeEventFilter(this);
  }
#endif
  connect(this, &WindowFrames::extentsChanged, this, [this](QWidget* w) {
    const auto it = m_centred.constFind(w);
    if (it != m_centred.constEnd() && w->isVisible()) centre(w, it.value());
  });
}

void WindowFrames::request(QWidget* w) {
  if (!w || !w->isWindow()) return;
  // The platform window exists from here on, and with it what the platform
  // knows of the frame.
  const WId id = w->winId();
#ifdef ZEMRIK_HAVE_XCB
  if (!m_x11 || !m_requesting) return;
  const auto window = static_cast<xcb_window_t>(id);
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(m_x11->connection, xcb_get_geometry(m_x11->connection, window), nullptr);
  if (!geometry) return;
  const xcb_window_t root = geometry->root;
  std::free(geometry);
  // Sent to the root window as the window manager expects every request.
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = m_x11->requestFrameExtents;
  xcb_send_event(m_x11->connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(m_x11->connection);
#else
  (void)id;
#endif
}

std::optional<QMargins> WindowFrames::readExtents(const QWidget* w) {
#ifdef ZEMRIK_HAVE_XCB
  if (!m_x11 || !w || !w->isWindow() || w->internalWinId() == 0) return std::nullopt;
  const auto window = static_cast<xcb_window_t>(w->internalWinId());
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(m_x11->connection, 0, window, m_x11->frameExtents, XCB_ATOM_CARDINAL, 0, 4);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(m_x11->connection, cookie, nullptr);
  std::optional<QMargins> result;
  if (reply && reply->type == XCB_ATOM_CARDINAL && reply->format == 32 &&
      xcb_get_property_value_length(reply) == 16) {
    // Left, right, top, bottom, in device pixels.
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    result = Scaled(QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                             static_cast<int>(v[3])),
                    w->devicePixelRatioF());
  }
  std::free(reply);
  return result;
#else
  (void)w;
  return std::nullopt;
#endif
}

std::optional<QPoint> WindowFrames::clientOnScreen(const QWidget* w) {
#ifdef ZEMRIK_HAVE_XCB
  if (!m_x11 || !w || !w->isWindow() || w->internalWinId() == 0) return std::nullopt;
  xcb_connection_t* c = m_x11->connection;
  const auto window = static_cast<xcb_window_t>(w->internalWinId());
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_translate_coordinates_reply_t* t =
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr);
  std::optional<QPoint> result;
  if (t) {
    const qreal dpr = w->devicePixelRatioF();
    result = QPoint(static_cast<int>(std::lround(t->dst_x / dpr)), static_cast<int>(std::lround(t->dst_y / dpr)));
  }
  std::free(t);
  return result;
#else
  (void)w;
  return std::nullopt;
#endif
}

void WindowFrames::forgetReports() {
  m_byWindow.clear();
  m_placedWith.clear();
  m_announced.clear();
  m_byKind.clear();
  m_any.reset();
}

void WindowFrames::remember(const QWidget* w, const QMargins& m) {
  m_byWindow.insert(static_cast<quintptr>(w->internalWinId()), m);
  m_byKind.insert(static_cast<int>(w->windowType()), m);
  m_any = m;
}

QMargins WindowFrames::margins(const QWidget* w) {
  if (const std::optional<QMargins> m = readExtents(w)) {
    remember(w, *m);
    return *m;
  }
  if (w->internalWinId() != 0) {
    const auto it = m_byWindow.constFind(static_cast<quintptr>(w->internalWinId()));
    if (it != m_byWindow.constEnd()) return it.value();
  }
  const auto kind = m_byKind.constFind(static_cast<int>(w->windowType()));
  if (kind != m_byKind.constEnd()) return kind.value();
  if (m_any) return *m_any;
  if (const QWindow* window = w->windowHandle()) return window->frameMargins();
  return {};
}

void WindowFrames::onExtentsChanged(QWidget* w) {
  const std::optional<QMargins> m = readExtents(w);
  if (!m) return;
  remember(w, *m);
  // A window already placed with these margins stays where it is, so that
  // one the user has moved is not pulled back. What was merely read while
  // placing another window does not count: this one still stands where a
  // guess put it. A window we never place is told of a frame once.
  const auto id = static_cast<quintptr>(w->internalWinId());
  const auto placed = m_placedWith.constFind(id);
  const auto announced = m_announced.constFind(id);
  const bool known = placed != m_placedWith.constEnd() ? placed.value() == *m
                                                       : announced != m_announced.constEnd() && announced.value() == *m;
  m_announced.insert(id, *m);
  if (known) return;
  emit extentsChanged(w);
}

void WindowFrames::placedWith(const QWidget* w, const QMargins& m) {
  if (w->internalWinId() != 0) m_placedWith.insert(static_cast<quintptr>(w->internalWinId()), m);
}

void WindowFrames::keepCentred(QWidget* w, QWidget* over) {
  if (!m_centred.contains(w)) {
    connect(w, &QObject::destroyed, this, [this, w] { m_centred.remove(w); });
  }
  m_centred.insert(w, over);
}

void WindowFrames::centre(QWidget* w, QWidget* over) {
  const QSize frameSize = w->size().grownBy(margins(w));
  QRect area;
  QScreen* screen = nullptr;
  if (over) {
    area = FrameRect(over);
    screen = QGuiApplication::screenAt(area.center());
  }
  if (!screen) screen = w->screen();
  if (!screen) return;
  if (!over) area = screen->availableGeometry();
  QRect frame(QPoint(area.center().x() - (frameSize.width() - 1) / 2,
                     area.center().y() - (frameSize.height() - 1) / 2),
              frameSize);
  // Over a window near the screen's edge the box still shows whole.
  const QRect avail = screen->availableGeometry();
  frame.moveLeft(std::max(avail.left(), std::min(frame.left(), avail.right() + 1 - frame.width())));
  frame.moveTop(std::max(avail.top(), std::min(frame.top(), avail.bottom() + 1 - frame.height())));
  MoveFrameTo(w, frame.topLeft());
}

bool WindowFrames::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#ifdef ZEMRIK_HAVE_XCB
  if (!m_x11 || eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  switch (event->response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
      const auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      if (e->atom != m_x11->frameExtents) break;
      // Handled once the event is through: placing a window sends requests
      // of its own.
      if (QWidget* w = QWidget::find(e->window)) {
        QMetaObject::invokeMethod(
            this, [this, guard = QPointer<QWidget>(w)] {
              if (guard) onExtentsChanged(guard);
            },
            Qt::QueuedConnection);
      }
      break;
    }
    case XCB_DESTROY_NOTIFY: {
      const auto* e = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
      m_byWindow.remove(e->window);
      m_placedWith.remove(e->window);
      m_announced.remove(e->window);
      break;
    }
    default:
      break;
  }
#else
  (void)eventType;
  (void)message;
#endif
  return false;
}

#ifdef ZEMRIK_HAVE_XCB
namespace {

// The name the running window manager gives itself (EWMH), empty without one.
QByteArray WindowManagerName(xcb_connection_t* c) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const auto windowProperty = [c](xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
    QByteArray value;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 256), nullptr);
    if (reply && reply->type == type) {
      value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    }
    std::free(reply);
    return value;
  };
  const QByteArray check = windowProperty(root, Intern(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
  if (check.size() != 4) return {};
  xcb_window_t wm = 0;
  std::memcpy(&wm, check.constData(), 4);
  return windowProperty(wm, Intern(c, "_NET_WM_NAME"), Intern(c, "UTF8_STRING"));
}

}  // namespace
#endif

void MarkToolWindow(QWidget* w) {
  if (!w || !w->isWindow()) return;
  const WId id = w->winId();
#ifdef ZEMRIK_HAVE_XCB
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection() || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  xcb_connection_t* c = x11->connection();
  // In the order a window manager reads them, the first it knows counts: a
  // utility window (a palette beside the main window), else a normal one.
  // Openbox gives a utility window a minimise box whatever the hints ask,
  // which leaves a narrow window little room for its title; a toolbar torn
  // off the main window it gives only a close box. Not so elsewhere: mutter
  // draws no frame at all around a toolbar.
  std::vector<xcb_atom_t> types{Intern(c, "_NET_WM_WINDOW_TYPE_UTILITY"), Intern(c, "_NET_WM_WINDOW_TYPE_NORMAL")};
  if (WindowManagerName(c) == "Openbox") types.insert(types.begin(), Intern(c, "_NET_WM_WINDOW_TYPE_TOOLBAR"));
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(id), Intern(c, "_NET_WM_WINDOW_TYPE"),
                      XCB_ATOM_ATOM, 32, static_cast<uint32_t>(types.size()), types.data());
  xcb_flush(c);
#else
  (void)id;
#endif
}

QRect FrameRect(QWidget* w) { return w->geometry().marginsAdded(WindowFrames::shared().margins(w)); }

void MoveFrameTo(QWidget* w, QPoint frameTopLeft) {
  WindowFrames& frames = WindowFrames::shared();
  const QMargins m = frames.margins(w);
  frames.placedWith(w, m);
  // The client's own position: the window manager keeps it where it is
  // asked to be and draws the frame around it.
  const QRect target(frameTopLeft + QPoint(m.left(), m.top()), w->size());
  if (target != w->geometry()) {
    w->setGeometry(target);
    return;
  }
  // Qt's idea of where a window is can go stale when the window manager maps
  // it again somewhere else (seen under openbox after a minimise: a title
  // bar's height too high); asked for the place Qt thinks it already has, it
  // would stay where it is. Where the screen says otherwise, the request is
  // made anew by way of a pixel beside it.
  if (!w->isVisible()) return;
  const std::optional<QPoint> shown = frames.clientOnScreen(w);
  if (shown && *shown != target.topLeft()) {
    w->setGeometry(target.translated(1, 0));
    w->setGeometry(target);
  }
}

void CentreOnScreen(QWidget* w) { CentreOver(w, nullptr); }

void CentreOver(QWidget* w, QWidget* over) {
  WindowFrames& frames = WindowFrames::shared();
  frames.keepCentred(w, over);
  frames.centre(w, over);
}

}  // namespace zemrik
