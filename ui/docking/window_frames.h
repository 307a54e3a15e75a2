#pragma once
// The frames a window manager draws around the game's windows. The side
// windows dock to the table window by their frames and the dialogs are
// centred by them, yet only the window manager knows how large a frame is. On
// X11 it says so in _NET_FRAME_EXTENTS: once a window is mapped, or earlier
// when asked with _NET_REQUEST_FRAME_EXTENTS. Asking at start-up for every
// window lets the first showing of each be placed right; a report that comes
// later, or differs, places the window again.

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <optional>

class QWidget;

namespace zemrik {

class WindowFrames : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT
 public:
  static WindowFrames& shared();
  ~WindowFrames() override;

  // Makes the platform window of `w` and asks the window manager for the
  // frame it will give it, before `w` is first shown (X11 only).
  void request(QWidget* w);

  // The frame of `w` as the window manager reported it; before any report,
  // that of a window of the same kind, then of any window; Qt's own idea
  // when nothing was ever reported (no frame at all on the offscreen
  // platform).
  QMargins margins(const QWidget* w);

  // `w` is placed again, by centring it over `over` (the screen when null),
  // whenever the window manager reports a frame for it that differs from the
  // one it was centred with.
  void keepCentred(QWidget* w, QWidget* over);
  void centre(QWidget* w, QWidget* over);

  // What happens under a window manager that answers no requests, or before
  // any report: requests are skipped and nothing reported is remembered.
  void setRequesting(bool on) { m_requesting = on; }
  void forgetReports();

  // `w` was just placed assuming the frame `m`: a report of that same frame
  // leaves it where it is, any other places it again.
  void placedWith(const QWidget* w, const QMargins& m);

  // Where the window's own area starts on the screen, as the display server
  // has it (X11 only; none elsewhere or while `w` has no platform window).
  std::optional<QPoint> clientOnScreen(const QWidget* w);

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 signals:
  // The reported frame of `w` changed (or arrived for the first time).
  void extentsChanged(QWidget* w);

 private:
  WindowFrames();
  std::optional<QMargins> readExtents(const QWidget* w);
  void remember(const QWidget* w, const QMargins& m);
  void onExtentsChanged(QWidget* w);

  struct X11;
  X11* m_x11 = nullptr;
  QHash<quintptr, QMargins> m_byWindow;  // last reported, by native window id
  QHash<int, QMargins> m_byKind;         // last reported, by Qt window type
  QHash<quintptr, QMargins> m_placedWith;  // assumed at the last placing, by id
  QHash<quintptr, QMargins> m_announced;   // last told through extentsChanged, by id
  std::optional<QMargins> m_any;
  QHash<QWidget*, QPointer<QWidget>> m_centred;
  bool m_requesting = true;
};

// Tells the window manager that `w`, a top-level window of its own to Qt,
// is one of the small tool windows beside the table (X11 only; its platform
// window is made here). Needed before every showing: Qt writes the window's
// type anew whenever it makes the platform window.
void MarkToolWindow(QWidget* w);

// The rectangle `w` covers on the screen with its frame.
QRect FrameRect(QWidget* w);
// Moves `w` so that its frame's top-left corner lies at `frameTopLeft`.
void MoveFrameTo(QWidget* w, QPoint frameTopLeft);

// The window's frame centred on the screen it is on, at this showing and
// again if the window manager reports a different frame for it later.
void CentreOnScreen(QWidget* w);
// The same, centred over the frame of `over`.
void CentreOver(QWidget* w, QWidget* over);

}  // namespace zemrik
