/*
 * Adapts the design's desktop conventions to Qt widgets: blue-green-red integer colours become
 * QColor, the design's font names resolve through substitutes, and windows are centred through the
 * shared WindowFrames. Each text colour is kept twice. The designed BGR value sits in a widget
 * property, and the palette shows whatever ReadableInk derives from it against the current
 * background, so PaintBackground and SetTextColour each recompute the ink and may come in either
 * order. Flat buttons paint their own captions in hot or cold colours, which HoverGroup switches
 * on mouse entry, key presses and tab focus.
 */
#include "ui/base/platform.h"

#include <QAbstractButton>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/docking/window_frames.h"

namespace zemrik {

// The low byte is red and the top byte is ignored: kClNavy, 0x800000, gives red 0, green 0, blue
// 128. The unsigned cast lets the shifts work on the raw bits of a negative value too.
QColor ColourFromBgr(std::int32_t bgr) {
  const auto v = static_cast<std::uint32_t>(bgr);
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>((v >> 16) & 0xFF));
}

// The inverse of ColourFromBgr for the three channels; alpha is dropped and the top byte is always
// zero.
std::int32_t BgrFromColour(const QColor& colour) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(colour.red()) |
                                   (static_cast<std::uint32_t>(colour.green()) << 8) |
                                   (static_cast<std::uint32_t>(colour.blue()) << 16));
}

QFont DesignFont(const char* family, int size, bool bold, bool pixels) {
  QFont font(QString::fromLatin1(family));
  if (pixels) {
    font.setPixelSize(size);
  } else {
    font.setPointSize(size);
  }
  font.setBold(bold);
  return font;
}

void InstallFontSubstitutes() {
  // Metric-compatible free families first, so texts fit the designed boxes.
  QFont::insertSubstitutions("Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"});
  QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif"});
  QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Liberation Sans"});
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
}

// setFixedSize pins both the minimum and maximum size, so neither the user nor a layout can resize
// the window.
void SetClientSize(QWidget* w, int width, int height) { w->setFixedSize(width, height); }

void CentreOnScreen(QWidget* w) { CentreOver(w, nullptr); }

// keepCentred has later frame reports re-centre w; centre places it now. A null over centres it on
// the screen, which is all CentreOnScreen does.
void CentreOver(QWidget* w, QWidget* over) {
  WindowFrames& frames = WindowFrames::shared();
  frames.keepCentred(w, over);
  frames.centre(w, over);
}

namespace {

// The design colour a widget's text was given, kept so that a new
// background can draw it again.
constexpr char kDesignedInk[] = "zemrikDesignedInk";

// Push and tool buttons draw their captions on faces of their own.
bool OnButtonFace(const QWidget* w) {
  // Radio buttons and check boxes are QAbstractButtons too, but their captions sit on the window's
  // background, so they take the readable path as labels do.
  const auto* b = qobject_cast<const QAbstractButton*>(w);
  return b && !b->inherits("QRadioButton") && !b->inherits("QCheckBox");
}

void ApplyTextColour(QWidget* w, const QColor& colour) {
  // Active and inactive only: a disabled control keeps the greyed look.
  QPalette p = w->palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      p.setColor(g, r, colour);
    }
  }
  w->setPalette(p);
}

// A widget never given SetTextColour has no property and keeps its palette. Any other widget is
// recomputed against its palette's current Window colour.
void ApplyDesignedInk(QWidget* w) {
  const QVariant designed = w->property(kDesignedInk);
  if (!designed.isValid()) return;
  const QColor colour = ColourFromBgr(designed.toInt());
  ApplyTextColour(w, OnButtonFace(w) ? colour : ReadableInk(colour, w->palette().color(QPalette::Window)));
}

// Each 0..1 channel is linearised by the sRGB curve and then weighted, green most; white gives 1
// and black 0.
double Luminance(const QColor& c) {
  const auto channel = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Near enough in hue and lightness that a hover between them would not show.
bool Close(const QColor& a, const QColor& b) {
  // Squared RGB distance below 25600: black and maroon differ by 128 in red (16384) and are close,
  // while yellow and white differ by 255 in blue and are not.
  const int dr = a.red() - b.red(), dg = a.green() - b.green(), db = a.blue() - b.blue();
  return dr * dr + dg * dg + db * db < 160 * 160;
}

}  // namespace

// The larger luminance always goes on top, so the ratio is at least 1, and the 0.05 keeps it
// finite for black. Navy's luminance is about 0.016, so white on navy is 1.05 / 0.066, about 16.
double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Example: navy designed on a navy background reads at 1, below 3, so the four are tried. White
// scores about 16, yellow 15, black 1.3 and maroon 1.5, so white wins; with other white, white is
// skipped and yellow is returned.
QColor ReadableInk(const QColor& designed, const QColor& background, const QColor& other) {
  // An exact RGB match: a background only near teal still goes through the contrast test.
  if (background.rgb() == ColourFromBgr(kClTeal).rgb()) return designed;
  if (ContrastRatio(designed, background) >= kReadableContrast) return designed;
  QColor best;
  double bestRatio = 0;
  for (std::int32_t bgr : {0xFFFFFF, kClYellow, kClBlack, kClMaroon}) {
    const QColor c = ColourFromBgr(bgr);
    // The default, invalid other skips no candidate.
    if (other.isValid() && Close(c, other)) continue;
    const double ratio = ContrastRatio(c, background);
    if (ratio > bestRatio) {
      best = c;
      bestRatio = ratio;
    }
  }
  return best;
}

// Without setAutoFillBackground a plain QWidget would not paint its Window colour. Afterwards w
// and each descendant found by the recursive findChildren get their designed ink recomputed
// against the new colour.
void PaintBackground(QWidget* w, std::int32_t bgr) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, ColourFromBgr(bgr));
  w->setPalette(p);
  w->setAutoFillBackground(true);
  ApplyDesignedInk(w);
  for (QWidget* child : w->findChildren<QWidget*>()) {
    // Another window keeps to its own colour.
    if (!child->isWindow()) ApplyDesignedInk(child);
  }
}

void SetTextColour(QWidget* w, std::int32_t bgr) {
  // The BGR value is stored before it is applied, so a later PaintBackground can draw the text
  // again on whatever colour comes next.
  w->setProperty(kDesignedInk, bgr);
  ApplyDesignedInk(w);
}

// l is a copy, so the caller's locale keeps its options. 1234.5 shows as "1234.5", never
// "1,234.5", and 0.1 as "0.1": the fewest digits that read back as the same double.
QString ShortestDecimal(double value, const QLocale& locale) {
  QLocale l = locale;
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  return l.toString(value, 'g', QLocale::FloatingPointShortest);
}

namespace {

// Wide enough that the caption shows whole between the buttons a window
// manager puts on both ends of the title bar.
constexpr int kMinMessageWidth = 240;

class MessageBox : public QMessageBox {
 public:
  MessageBox(Icon icon, const QString& text, QWidget* over)
      : QMessageBox(icon, QString::fromLatin1(kAppTitle), text, QMessageBox::Ok, over),
        m_over(over) {
    // The box sizes itself to its layout whenever the layout asks, also
    // after it was placed; a box merely resized once would shrink back
    // around a short text and stand off-centre. A row as wide as the
    // least width keeps every size it takes at least that wide.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
      const QMargins m = grid->contentsMargins();
      // The spacer gets a new row under the existing ones, spanning every column. The margins are
      // subtracted so that the whole box reaches kMinMessageWidth: with 9-pixel margins the spacer
      // is 222 wide.
      grid->addItem(new QSpacerItem(kMinMessageWidth - m.left() - m.right(), 0, QSizePolicy::Fixed,
                                    QSizePolicy::Fixed),
                    grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    }
  }

 protected:
  void showEvent(QShowEvent* event) override {
    // The box takes its size here; it is placed after.
    QMessageBox::showEvent(event);
    CentreOver(this, m_over);
  }

 private:
  QWidget* m_over;
};

// exec runs a local event loop, so the caller waits, and the box stays on the stack, until the box
// closes.
void ShowBox(QMessageBox::Icon icon, QWidget* over, const QString& text) {
  MessageBox box(icon, text, over);
  box.exec();
}

}  // namespace

void ShowMessageBox(QWidget* over, const QString& text) { ShowBox(QMessageBox::NoIcon, over, text); }

void ShowErrorBox(QWidget* over, const QString& text) { ShowBox(QMessageBox::Critical, over, text); }

void ShowWarningBox(QWidget* over, const QString& text) { ShowBox(QMessageBox::Warning, over, text); }

bool AskYesNo(QWidget* over, const QString& text, bool yesIsDefault) {
  QMessageBox box(QMessageBox::Question, QString::fromLatin1(kAppTitle), text, QMessageBox::NoButton, over);
  QPushButton* yes = box.addButton(QStringLiteral("DA"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("NE"), QMessageBox::NoRole);
  box.setDefaultButton(yesIsDefault ? yes : no);
  box.setEscapeButton(no);
  box.exec();
  // Any other ending, NE or Esc, leaves clickedButton unequal to yes and gives false.
  return box.clickedButton() == yes;
}

// m_leftDown records a left press on this label, so that a release counts only when its press
// started here. Accepting keeps the event from reaching the parent.
void ClickLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) m_leftDown = true;
  emit pressed(event->button());
  event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Pressing, dragging off the label and releasing there emits no clicked, because the release
  // point lies outside rect().
  const bool click = m_leftDown && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) m_leftDown = false;
  event->accept();
  if (click) emit clicked();
}

// HoverGroup listens to hovered and turns this button hot and its siblings cold.
void ClickLabel::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  emit hovered();
}

// WA_Hover makes Qt repaint the widget as the mouse enters and leaves it.
FlatButton::FlatButton(const QString& caption, QWidget* parent)
    : ClickLabel(parent), m_caption(caption) {
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
}

// Returns early when nothing changes, so repeated hover signals cause no repaint.
void FlatButton::setHot(bool hot) {
  if (m_hot == hot) return;
  m_hot = hot;
  update();
}

void FlatButton::setPicture(const QPixmap& picture) {
  m_picture = picture;
  update();
}

void FlatButton::setColours(std::int32_t hotColour, std::int32_t coldColour) {
  m_hotColour = hotColour;
  m_coldColour = coldColour;
  update();
}

// The caption colour depends on isEnabled, which only paintEvent reads, so an enable change must
// repaint.
void FlatButton::changeEvent(QEvent* event) {
  ClickLabel::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) update();
}

// Any picture is centred across the width, 3 pixels from the top, and the caption is centred in
// the space below it. Without a picture the caption uses the whole label.
void FlatButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect textRect = rect();
  if (!m_picture.isNull()) {
    // deviceIndependentSize divides by the pixmap's device pixel ratio, so a high-DPI picture is
    // laid out at its logical size.
    const QSize size = m_picture.deviceIndependentSize().toSize();
    const QPoint at((width() - size.width()) / 2, 3);
    p.drawPixmap(at, m_picture);
    textRect.setTop(at.y() + size.height());
  }
  p.setFont(font());
  p.setPen(isEnabled() ? ink() : palette().color(QPalette::Disabled, QPalette::WindowText));
  p.drawText(textRect, Qt::AlignCenter, m_caption);
}

QColor FlatButton::ink() const {
  const QColor background = palette().color(QPalette::Window);
  const QColor cold = ReadableInk(ColourFromBgr(m_coldColour), background);
  if (!m_hot) return cold;
  // Hot and cold alike where the design makes them so (the about box's OK);
  // else the hot one must still differ from the others.
  const QColor hot = ColourFromBgr(m_hotColour);
  // Passing cold as other keeps a substitute hot colour from landing close to it. Example: cold
  // navy on navy turns white, while hot yellow reads at about 15 and stays yellow.
  return ReadableInk(hot, background, m_hotColour == m_coldColour ? QColor() : cold);
}

SpeedToggle::SpeedToggle(const QString& caption, QWidget* parent) : QToolButton(parent) {
  setText(caption);
  setCheckable(true);
}

// Face, two bevel frames and caption are all painted here.
void SpeedToggle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  // A button held by the mouse counts as down, so it sinks while pressed, before it becomes
  // checked.
  const bool down = isChecked() || isDown();
  const QRect r = rect();
  const QColor face = pal.color(QPalette::Button);
  p.fillRect(r, face);
  if (down && isEnabled()) {
    // Every other pixel white: the stippled face of a button held down.
    p.fillRect(r.adjusted(2, 2, -2, -2), QBrush(Qt::white, Qt::Dense4Pattern));
  }
  const QColor light = Qt::white;
  const QColor shadow = pal.color(QPalette::Dark);
  const QColor dark = Qt::black;
  // The bevel colours swap sides when down: white top-left and black bottom-right raise the face,
  // and the reverse sinks it.
  const QColor topLeftOuter = down ? dark : light;
  const QColor bottomRightOuter = down ? light : dark;
  const QColor topLeftInner = down ? shadow : face;
  const QColor bottomRightInner = down ? face : shadow;
  const auto frame = [&p](QRect box, const QColor& topLeft, const QColor& bottomRight) {
    p.setPen(topLeft);
    p.drawLine(box.topLeft(), box.topRight());
    p.drawLine(box.topLeft(), box.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(box.bottomLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomRight());
  };
  frame(r, topLeftOuter, bottomRightOuter);
  frame(r.adjusted(1, 1, -1, -1), topLeftInner, bottomRightInner);

  p.setFont(font());
  const QRect textRect = down ? r.translated(1, 1) : r;
  if (isEnabled()) {
    p.setPen(pal.color(QPalette::ButtonText));
    p.drawText(textRect, Qt::AlignCenter, text());
  } else {
    // Engraved, as disabled captions were.
    p.setPen(light);
    // The white copy goes down one pixel and the shadow copy lies on top of it, so only a white
    // edge shows below and to the right.
    p.drawText(textRect.translated(1, 1), Qt::AlignCenter, text());
    p.setPen(shadow);
    p.drawText(textRect, Qt::AlignCenter, text());
  }
}

// Each connection takes its button as context, so it ends when the button is destroyed.
HoverGroup::HoverGroup(std::vector<FlatButton*> buttons) : m_buttons(std::move(buttons)) {
  for (FlatButton* b : m_buttons) {
    QObject::connect(b, &ClickLabel::hovered, b, [this, b] { hot(b); });
    b->installEventFilter(this);
  }
}

// The filter is installed only on the group's buttons, so watched is one of them. Returning false
// lets every event still reach the button.
bool HoverGroup::eventFilter(QObject* watched, QEvent* event) {
  // A key pressed on a button shows which one the keys act on.
  if (event->type() == QEvent::KeyPress) hot(static_cast<FlatButton*>(watched));
  if (event->type() == QEvent::FocusIn) {
    // Only a key moves the focus between these buttons; a dialog giving its
    // first button the focus as it opens leaves the design's navy alone.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
      hot(static_cast<FlatButton*>(watched));
    }
  }
  return false;
}

void HoverGroup::hot(const FlatButton* button) const {
  for (FlatButton* b : m_buttons) b->setHot(b == button);
}

// The index doubles as the TimerId captured in each lambda, so the one fired signal tells which of
// the three timers ran out.
QtTimers::QtTimers(QObject* parent) : QObject(parent) {
  for (std::size_t i = 0; i < m_timers.size(); ++i) {
    QTimer& t = m_timers[i];
    t.setSingleShot(true);
    const auto id = static_cast<TimerId>(i);
    connect(&t, &QTimer::timeout, this, [this, id] { emit fired(id); });
  }
}

// QTimer::start restarts a running timer, so a second Start pushes the expiry back by the full new
// interval.
void QtTimers::Start(TimerId id, int intervalMs) {
  m_timers[static_cast<std::size_t>(id)].start(intervalMs);
}

void QtTimers::Stop(TimerId id) { m_timers[static_cast<std::size_t>(id)].stop(); }

bool QtTimers::isRunning(TimerId id) const { return m_timers[static_cast<std::size_t>(id)].isActive(); }

int QtTimers::interval(TimerId id) const { return m_timers[static_cast<std::size_t>(id)].interval(); }

// fromStdString reads the engine's text as UTF-8.
void QtMessages::Show(const std::string& text) { show(QString::fromStdString(text), m_parent); }

// m_beforeShow runs first, before a sink as well as before a box.
void QtMessages::show(const QString& text, QWidget* over) {
  if (m_beforeShow) m_beforeShow();
  if (m_sink) {
    m_sink(text);
  } else {
    ShowMessageBox(over, text);
  }
}

// DevicePixelRatioChange exists only from Qt 6.6, so older builds rely on the screen-change event
// alone.
bool IsPixelRatioChange(const QEvent* event) {
  switch (event->type()) {
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
      return true;
    default:
      return false;
  }
}

}  // namespace zemrik
