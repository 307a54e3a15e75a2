#pragma once
// The keyboard focus frame: a two-colour dashed frame around the widget that
// has the keyboard focus, in whichever window of the game it lies. Black and
// white dashes show on any background colour a player can choose, yellow
// included, and look nothing like the solid yellow frame of a selection. It
// appears once a key is pressed and goes away at the next mouse press, so a
// player who only uses the mouse never sees it.

#include <QFocusFrame>
#include <QList>
#include <QObject>
#include <QPointer>

namespace zemrik {

class DashedFocusFrame : public QFocusFrame {
  Q_OBJECT
 public:
  explicit DashedFocusFrame(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class FocusFrameTracker : public QObject {
  Q_OBJECT
 public:
  explicit FocusFrameTracker(QObject* parent = nullptr);

  void keyboardUsed();
  void mouseUsed();
  // In `window` the frame shows from the start, mouse or not: a window
  // whose focused button a single Enter presses.
  void alwaysShowIn(QWidget* window);
  bool keyboardMode() const { return m_keyboard; }
  // The frame while it is shown, else nullptr.
  const QWidget* visibleFrame() const;
  // Where the frame lies around `target`, in its window's coordinates:
  // inside a card picture (the selection frame lies outside it), around
  // anything else.
  static QRect FrameRect(const QWidget* target);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow(QWidget* target);
  void place();

  bool m_keyboard = false;
  QList<QPointer<QWidget>> m_alwaysIn;
  QPointer<QWidget> m_target;
  QPointer<DashedFocusFrame> m_frame;
};

}  // namespace zemrik
