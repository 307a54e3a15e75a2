#pragma once
// The small pieces of the old desktop library the windows were designed
// around, written on Qt: the application's title, modal results 1 and 2,
// fixed client sizes, labels that report clicks, flat caption buttons with
// hover colours and raised toggles.

#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <cstdint>
#include <vector>

#include "ui/base/colours.h"

class QEvent;
class QWidget;

namespace zemrik {

// The application's name, which never changes; AppTitle() is the title the
// windows and message boxes show, in the player's language.
inline constexpr char kAppTitle[] = "RV Zemrik";
QString AppTitle();

// Dialog results as the design's dialogs end.
inline constexpr int kResultOk = 1;
inline constexpr int kResultCancel = 2;

// A fixed client area.
void SetClientSize(QWidget* w, int width, int height);

// The small windows beside the table (captured cards, score sheet, last
// trick): a title bar with only a close box. Plain top-level windows to Qt,
// so that X11 gets no WM_TRANSIENT_FOR for them: a window manager that hides
// a program's tool windows while another of its windows is active (KWin,
// when that window is not their main window) hides none of these; the
// docking marks them as tool windows for the window manager (MarkToolWindow).
inline constexpr Qt::WindowFlags kSideWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
// Sets up such a window: shown from the toolbar or by a key, it leaves the
// keyboard where it was.
void SetUpSideWindow(QWidget* w);

// A label that reports presses and clicks; pictures and captions alike.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickLabel(QWidget* parent = nullptr) : QLabel(parent) {}

 signals:
  void pressed(Qt::MouseButton button);  // any button, on the press
  void clicked();                        // left button pressed and released over it
  void hovered();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool m_leftDown = false;
};

// A flat button: a caption (and perhaps a picture above it) whose colour
// turns yellow under the mouse and navy otherwise; the owner decides which.
class FlatButton : public ClickLabel {
  Q_OBJECT
 public:
  FlatButton(const QString& caption, QWidget* parent);
  void setHot(bool hot);
  bool hot() const { return m_hot; }
  void setPicture(const QPixmap& picture);
  const QPixmap& picture() const { return m_picture; }
  void setCaption(const QString& caption);
  void setColours(std::int32_t hotColour, std::int32_t coldColour);
  const QString& caption() const { return m_caption; }
  // The colour the caption is drawn in now, on the window's colour.
  QColor ink() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QString m_caption;
  QPixmap m_picture;
  bool m_hot = false;
  std::int32_t m_hotColour = kClYellow;
  std::int32_t m_coldColour = kClNavy;
};

// Flat buttons of which only the one under the mouse shows its hot colour;
// `hot(nullptr)` turns them all cold, as the window's free area does. The
// keyboard counts as the mouse does: a button the player tabs to, or
// presses a key on, turns hot and the others cold, so that once keys are in
// use the yellow caption is never on another button than the one they
// would press.
class HoverGroup : public QObject {
 public:
  explicit HoverGroup(std::vector<FlatButton*> buttons);
  void hot(const FlatButton* button) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<FlatButton*> m_buttons;
};

// A raised button that stays down when clicked and comes up at the next
// click, drawn as the old desktop drew such buttons: down, it is sunken with
// a face stippled in white and its caption one pixel down and right, so
// that its state shows at a glance.
class SpeedToggle : public QToolButton {
  Q_OBJECT
 public:
  explicit SpeedToggle(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Whether `event` tells a window that its device pixel ratio may have
// changed (moved to another screen, the screen's scale changed): pictures
// drawn for the old ratio are then drawn again.
bool IsPixelRatioChange(const QEvent* event);

}  // namespace zemrik
