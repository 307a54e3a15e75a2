#include "ui/base/widgets.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>

namespace zemrik {

QString AppTitle() { return QCoreApplication::translate("zemrik::AppTitle", "RV Zemrik"); }

void SetClientSize(QWidget* w, int width, int height) { w->setFixedSize(width, height); }

void SetUpSideWindow(QWidget* w) { w->setAttribute(Qt::WA_ShowWithoutActivating); }

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) m_leftDown = true;
  emit pressed(event->button());
  event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = m_leftDown && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) m_leftDown = false;
  event->accept();
  if (click) emit clicked();
}

void ClickLabel::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  emit hovered();
}

void ClickLabel::focusInEvent(QFocusEvent* event) {
  // Past QLabel's own: it makes the machinery for selecting text there, and
  // a caption drawn through that machinery from then on stands a pixel
  // higher. These captions are never selected, and must look the same
  // whether or not the keys have been on them ("Podeli" after a resumed
  // game, which the keys have not reached, as in a game begun here).
  QFrame::focusInEvent(event);
}

FlatButton::FlatButton(const QString& caption, QWidget* parent)
    : ClickLabel(parent), m_caption(caption) {
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
}

void FlatButton::setHot(bool hot) {
  if (m_hot == hot) return;
  m_hot = hot;
  update();
}

void FlatButton::setPicture(const QPixmap& picture) {
  m_picture = picture;
  update();
}

void FlatButton::setCaption(const QString& caption) {
  m_caption = caption;
  update();
}

void FlatButton::setColours(std::int32_t hotColour, std::int32_t coldColour) {
  m_hotColour = hotColour;
  m_coldColour = coldColour;
  update();
}

void FlatButton::changeEvent(QEvent* event) {
  ClickLabel::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) update();
}

void FlatButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect textRect = rect();
  if (!m_picture.isNull()) {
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
  return ReadableInk(hot, background, m_hotColour == m_coldColour ? QColor() : cold);
}

SpeedToggle::SpeedToggle(const QString& caption, QWidget* parent) : QToolButton(parent) {
  setText(caption);
  setCheckable(true);
}

void SpeedToggle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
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
    p.drawText(textRect.translated(1, 1), Qt::AlignCenter, text());
    p.setPen(shadow);
    p.drawText(textRect, Qt::AlignCenter, text());
  }
}

HoverGroup::HoverGroup(std::vector<FlatButton*> buttons) : m_buttons(std::move(buttons)) {
  for (FlatButton* b : m_buttons) {
    QObject::connect(b, &ClickLabel::hovered, b, [this, b] { hot(b); });
    b->installEventFilter(this);
  }
}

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
