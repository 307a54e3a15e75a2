#pragma once
// The small pieces of the old desktop library the windows were designed
// around, written on Qt: colours in blue-green-red integers, fixed client
// sizes, flat caption buttons with hover colours, modal results 1 and 2,
// one-shot timers, message boxes with the application's title.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "play/ports.h"

class QWidget;

namespace zemrik {

inline constexpr char kAppTitle[] = "RV Zemrik";

// Colours as the settings file and the design give them: 00BBGGRR.
inline constexpr std::int32_t kClYellow = 0x00FFFF;
inline constexpr std::int32_t kClNavy = 0x800000;
inline constexpr std::int32_t kClLime = 0x00FF00;
inline constexpr std::int32_t kClMaroon = 0x000080;
inline constexpr std::int32_t kClBlack = 0x000000;
inline constexpr std::int32_t kClTeal = 0x808000;

QColor ColourFromBgr(std::int32_t bgr);
std::int32_t BgrFromColour(const QColor& colour);

// Dialog results as the design's dialogs end.
inline constexpr int kResultOk = 1;
inline constexpr int kResultCancel = 2;

// Fonts by the design's names; the installed Liberation and DejaVu families
// stand in for them (see InstallFontSubstitutes).
QFont DesignFont(const char* family, int size, bool bold, bool pixels);
inline QFont ArialPt(int pt, bool bold = false) { return DesignFont("Arial", pt, bold, false); }
inline QFont ArialPx(int px, bool bold = false) { return DesignFont("Arial", px, bold, true); }
inline QFont VerdanaPx(int px, bool bold = false) { return DesignFont("Verdana", px, bold, true); }
void InstallFontSubstitutes();

// The window's frame centred on the screen it is on, at this showing and
// again if the window manager reports a different frame for it later.
void CentreOnScreen(QWidget* w);
// The same, centred over the frame of `over`.
void CentreOver(QWidget* w, QWidget* over);

// Fixed client area and a background colour that fills it.
void SetClientSize(QWidget* w, int width, int height);
// The window's colour; every text below it given a colour by SetTextColour
// is drawn again in a colour that reads on it (ReadableInk).
void PaintBackground(QWidget* w, std::int32_t bgr);
// The text colour the design gives `w`. Drawn as given wherever it reads on
// the window's colour; captions on button faces, which the background does
// not colour, always as given.
void SetTextColour(QWidget* w, std::int32_t bgr);

// The contrast ratio of two colours by their relative luminance (WCAG 2.x):
// 1 for equal colours, 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);
// The colour to draw a text in whose design colour is `designed`, on
// `background`. A player may choose any background, navy and black
// included, and a text in navy on navy is gone; so a designed colour that
// falls below 3:1 gives way to white, yellow, black or maroon, whichever
// reads best and is not close to `other` (the colour a text beside it is
// drawn in, so that a hover still shows). On the designed teal every
// designed colour stays as it is.
QColor ReadableInk(const QColor& designed, const QColor& background, const QColor& other = QColor());
inline constexpr double kReadableContrast = 3.0;

// A number the way the user's locale writes it, in its shortest form:
// 1 -> "1", 1.5 -> "1.5" (or "1,5"), 1.275 -> "1.275".
QString ShortestDecimal(double value, const QLocale& locale = QLocale::system());

// A modal box with one OK button, captioned with the application's title,
// centred over `over`, the window whose event it answers.
void ShowMessageBox(QWidget* over, const QString& text);
// The platform's standard error box, and a warning, placed the same way.
void ShowErrorBox(QWidget* over, const QString& text);
void ShowWarningBox(QWidget* over, const QString& text);
// A question with "DA" and "NE" over `over`, captioned with the game's
// title; Esc answers "NE". True for "DA".
bool AskYesNo(QWidget* over, const QString& text, bool yesIsDefault);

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

// The table window's three timers as single-shot Qt timers.
class QtTimers : public QObject, public TimerPort {
  Q_OBJECT
 public:
  explicit QtTimers(QObject* parent = nullptr);
  void Start(TimerId id, int intervalMs) override;
  void Stop(TimerId id) override;
  bool isRunning(TimerId id) const;
  int interval(TimerId id) const;

 signals:
  void fired(TimerId id);

 private:
  std::array<QTimer, 3> m_timers;
};

// Messages of the game as modal boxes, or, in tests, to a sink of their own.
class QtMessages : public MessagePort {
 public:
  using Sink = std::function<void(const QString&)>;
  // The engine's messages, over the window set by setParent.
  void Show(const std::string& text) override;
  // A message over `over`, for the windows' own events.
  void show(const QString& text, QWidget* over);
  void setSink(Sink sink) { m_sink = std::move(sink); }
  void setBeforeShow(std::function<void()> f) { m_beforeShow = std::move(f); }
  void setParent(QWidget* parent) { m_parent = parent; }

 private:
  Sink m_sink;
  std::function<void()> m_beforeShow;
  QWidget* m_parent = nullptr;
};

// Whether `event` tells a window that its device pixel ratio may have
// changed (moved to another screen, the screen's scale changed): pictures
// drawn for the old ratio are then drawn again.
bool IsPixelRatioChange(const QEvent* event);

}  // namespace zemrik
