#include "ui/access/focus_frame.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include "ui/art/card_art.h"

namespace zemrik {

namespace {

constexpr int kPenWidth = 2;
constexpr int kDash = 3;  // in pen widths: dashes of 6 pixels, black over white
constexpr int kOutside = 3;
constexpr int kInside = 2;

}  // namespace

DashedFocusFrame::DashedFocusFrame(QWidget* parent) : QFocusFrame(parent) {
  setObjectName("keyboardFocusFrame");
}

void DashedFocusFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRectF r = QRectF(rect()).adjusted(kPenWidth / 2.0, kPenWidth / 2.0, -kPenWidth / 2.0,
                                           -kPenWidth / 2.0);
  p.setPen(QPen(Qt::white, kPenWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.drawRect(r);
  QPen dashes(Qt::black, kPenWidth, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
  dashes.setDashPattern({qreal(kDash), qreal(kDash)});
  p.setPen(dashes);
  p.drawRect(r);
}

FocusFrameTracker::FocusFrameTracker(QObject* parent) : QObject(parent) {
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { follow(now); });
  follow(QApplication::focusWidget());
}

QRect FocusFrameTracker::FrameRect(const QWidget* target) {
  const QRect r(target->mapTo(target->window(), QPoint(0, 0)), target->size());
  if (target->size() != kCardSize) return r.adjusted(-kOutside, -kOutside, kOutside, kOutside);
  // A card partly under the cards stacked above it (a fanned hand): a frame
  // of the whole card would run over the next card and over this card's
  // rank in its corner, and one could not tell which card it belongs to.
  // It goes around the part of the card that shows instead, outside it.
  QRect shown = target->geometry();
  bool covered = false;
  const QObjectList& siblings = target->parentWidget()->children();
  for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(target)) + 1; i < siblings.size(); ++i) {
    const auto* above = qobject_cast<const QWidget*>(siblings.at(i));
    if (!above || above->isHidden() || above->size() != kCardSize) continue;
    const QRect a = above->geometry();
    if (!a.intersects(shown)) continue;
    covered = true;
    if (a.left() > shown.left()) {
      shown.setRight(std::min(shown.right(), a.left() - 1));
    } else if (a.right() < shown.right()) {
      shown.setLeft(std::max(shown.left(), a.right() + 1));
    }
  }
  if (!covered || shown.width() < 2 * kPenWidth) return r.adjusted(kInside, kInside, -kInside, -kInside);
  const QRect inWindow(target->parentWidget()->mapTo(target->window(), shown.topLeft()), shown.size());
  // Outside on the three free sides; the fourth edge on the card's own
  // strip, where the next card begins.
  const bool cutRight = shown.right() < target->geometry().right();
  return inWindow.adjusted(cutRight ? -kOutside : 0, -kOutside, cutRight ? 0 : kOutside, kOutside);
}

const QWidget* FocusFrameTracker::visibleFrame() const {
  return m_frame && m_frame->isVisible() ? m_frame.data() : nullptr;
}

void FocusFrameTracker::keyboardUsed() {
  if (m_keyboard) return;
  m_keyboard = true;
  place();
}

void FocusFrameTracker::mouseUsed() {
  if (!m_keyboard) return;
  m_keyboard = false;
  place();
}

void FocusFrameTracker::alwaysShowIn(QWidget* window) {
  m_alwaysIn.append(window);
  place();
}

void FocusFrameTracker::follow(QWidget* target) {
  if (m_target) m_target->removeEventFilter(this);
  m_target = target;
  if (m_target) m_target->installEventFilter(this);
  place();
}

bool FocusFrameTracker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_target) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::ZOrderChange:
      case QEvent::ParentChange:
        place();
        break;
      default:
        break;
    }
  }
  return false;
}

void FocusFrameTracker::place() {
  QWidget* target = m_target;
  const bool wanted = m_keyboard || (target && m_alwaysIn.contains(target->window()));
  const bool show = wanted && target && !target->isWindow() && target->isVisible();
  if (!show) {
    if (m_frame) m_frame->hide();
    return;
  }
  QWidget* window = target->window();
  if (!m_frame) {
    m_frame = new DashedFocusFrame(window);
  } else if (m_frame->parentWidget() != window) {
    m_frame->setParent(window);
  }
  m_frame->setGeometry(FrameRect(target));
  // Above everything, a fan's next card included.
  m_frame->raise();
  m_frame->show();
}

}  // namespace zemrik
