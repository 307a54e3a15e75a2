#include "ui/windows/back_dialog.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

#include "ui/art/card_art.h"
#include "ui/base/colours.h"
#include "ui/base/fonts.h"
#include "ui/base/widgets.h"
#include "ui/docking/window_frames.h"
#include "ui/game/game_session.h"
#include "ui/game/settings.h"
#include "ui/game/window_requests.h"

namespace zemrik {

namespace {

// Top-left corners of the eight backs, two rows of four; each frame lies
// 2 pixels further out on every side.
constexpr std::array<QPoint, BackDialog::kPlaces> kBackPlaces{
    {{8, 8}, {88, 8}, {169, 8}, {249, 8}, {9, 120}, {89, 120}, {169, 120}, {249, 120}}};

// The second set waits below the client area, out of sight.
constexpr int kSpareDrop = 264;

// Yellow marks selections, here and on the table; a background of it would
// hide them, so the nearest colour stands in.
constexpr std::int32_t kNearYellow = kClYellow - 1;

std::optional<QColor> PlatformColourChooser(QWidget* parent, const QColor& current) {
  const QString title = QCoreApplication::translate("zemrik::ColourChooser", "Boja pozadine");
  const QColor colour = QColorDialog::getColor(current, parent, title);
  if (!colour.isValid()) return std::nullopt;
  return colour;
}

}  // namespace

BackDialog::BackDialog(GameSession& session, WindowRequests& requests)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_session(session),
      m_requests(requests),
      m_chooseColour(
          [this](const QColor& current) { return PlatformColourChooser(this, current); }) {
  setObjectName("Form2");
  setModal(true);
  SetClientSize(this, 328, 264);

  // The pictures wait for the first showing: until then nobody sees them.
  for (int k = 1; k <= kPlaces; ++k) {
    const QRect place(kBackPlaces[index(k)], kCardSize);
    QLabel* frame = new QLabel(this);
    frame->setObjectName(QString("Label%1").arg(k));
    frame->setGeometry(place.adjusted(-2, -2, 2, 2));
    m_frames[index(k)] = frame;

    ClickLabel* back = new ClickLabel(this);
    back->setObjectName(QString("Image%1").arg(53 + k));
    back->setGeometry(place);
    back->setCursor(Qt::PointingHandCursor);
    connect(back, &ClickLabel::pressed, this, [this, k](Qt::MouseButton) { ImageMouseDown(k); });
    m_backs[index(k)] = back;

    ClickLabel* spare = new ClickLabel(this);
    spare->setObjectName(QString("Image%1").arg(k));
    spare->setGeometry(place.translated(0, kSpareDrop));
    spare->hide();
    m_spares[index(k)] = spare;
  }

  struct Button {
    QPushButton*& widget;
    const char* name;
    int left;
    int width;
  };
  for (const Button& b : {Button{m_ok, "SpeedButton1", 5, 98}, Button{m_cancel, "SpeedButton2", 105, 98},
                          Button{m_colour, "SpeedButton3", 206, 119}}) {
    b.widget = new QPushButton(this);
    b.widget->setObjectName(b.name);
    b.widget->setGeometry(b.left, 233, b.width, 24);
    b.widget->setFont(ArialPt(12, true));
    // Like the old speed buttons: clicking one never makes it the default
    // that Enter would press.
    b.widget->setAutoDefault(false);
  }
  SetTextColour(m_ok, kClNavy);
  SetTextColour(m_cancel, kClNavy);
  connect(m_ok, &QPushButton::clicked, this, &BackDialog::SpeedButton1Click);
  connect(m_cancel, &QPushButton::clicked, this, &BackDialog::SpeedButton2Click);
  connect(m_colour, &QPushButton::clicked, this, &BackDialog::SpeedButton3Click);

  retranslate();
  // The dialog itself takes the colour at each showing and at its OK; the
  // caption of "Boja pozadine" shows the colour as soon as it is chosen.
  FollowBackground(this, m_requests.settings(), TakeBackground::AtShowing, [this](std::int32_t colour) {
    PaintBackground(this, colour);
    paintColourCaption(colour);
    paintFrames();
  });
  connect(&m_requests.settings(), &Settings::backgroundChanged, this, &BackDialog::paintColourCaption);

  m_fill.setSingleShot(true);
  m_fill.setInterval(25);
  connect(&m_fill, &QTimer::timeout, this, &BackDialog::fillBacks);
}

void BackDialog::retranslate() {
  setWindowTitle(tr("Izaberite pozadinu"));
  m_ok->setText(tr("OK"));
  m_cancel->setText(tr("Odustani"));
  m_colour->setText(tr("Boja pozadine"));
}

void BackDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void BackDialog::FormActivate() {
  // The colour is already the dialog's and its caption's.
  m_marked.reset();
  paintFrames();
  // The reveal mode never goes off again, so neither does the second set.
  if (m_firstBack == 1 && m_session.engine().revealMode()) {
    m_firstBack = kPlaces + 1;
    m_filled.fill(false);
    for (int k = 1; k <= kPlaces; ++k) back(k)->setPixmap(QPixmap());
  }
  fillBacks();
}

void BackDialog::fillBacks() {
  // Each set is drawn when it is first shown, by the worker: eight decks
  // take a second or more to draw on a cold start, and the dialog shows at
  // once with the backs that are ready, the others following as they come.
  CardArt& art = CardArt::shared();
  const qreal dpr = devicePixelRatioF();
  bool waiting = false;
  for (int k = 1; k <= kPlaces; ++k) {
    if (m_filled[index(k)]) continue;
    const QPixmap picture = art.backIfReady(backNumber(k), dpr);
    if (picture.isNull()) {
      waiting = true;
      continue;
    }
    if (m_firstBack > 1) spare(k)->setPixmap(picture);
    back(k)->setPixmap(picture);
    m_filled[index(k)] = true;
  }
  if (waiting && isVisible()) {
    m_fill.start();
  } else {
    m_fill.stop();
  }
}

void BackDialog::paintFrames() {
  // The colour may have changed since the dialog opened: read it each time.
  // The marked frame stands out from the frames that are not.
  const std::int32_t colour = m_requests.settings().background();
  const std::int32_t mark = BgrFromColour(MarkInk(ColourFromBgr(colour)));
  for (int k = 1; k <= kPlaces; ++k) PaintBackground(frame(k), m_marked == k ? mark : colour);
}

void BackDialog::paintColourCaption(std::int32_t colour) {
  // The caption is drawn in the colour itself, to show it. On a face it
  // would not read on (white or yellow on a light grey one), the face turns
  // black or white, whichever sets the colour off better.
  SetTextColour(m_colour, colour);
  const QColor ink = ColourFromBgr(colour);
  QColor face = palette().color(QPalette::Button);
  if (ContrastRatio(ink, face) < kReadableContrast) {
    face = ContrastRatio(ink, Qt::black) >= ContrastRatio(ink, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
  }
  QPalette p = m_colour->palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) p.setColor(g, QPalette::Button, face);
  m_colour->setPalette(p);
}

void BackDialog::ImageMouseDown(int k) {
  m_marked = m_marked == k ? std::nullopt : std::optional<int>(k);
  paintFrames();
}

void BackDialog::SpeedButton1Click() {
  // This dialog and every window of the game, now.
  m_requests.settings().showBackground();
  std::optional<int> chosen;
  if (m_marked) {
    chosen = backNumber(*m_marked);
    m_marked.reset();
    paintFrames();
  }
  // The refresh colours the unselected table markers and shows the back on
  // the machine's hand and the deck, face down whatever reveal had opened.
  m_session.applyCardBack(chosen);
  done(kResultOk);
}

void BackDialog::SpeedButton2Click() {
  // A colour already chosen stays: each window takes it when next activated.
  m_marked.reset();
  done(kResultCancel);
}

void BackDialog::SpeedButton3Click() {
  const std::optional<QColor> chosen = m_chooseColour(ColourFromBgr(m_requests.settings().background()));
  if (!chosen) return;
  const bool yellow = BgrFromColour(*chosen) == kClYellow;
  // The caption follows the colour it is told of.
  m_requests.settings().setBackground(yellow ? kNearYellow : BgrFromColour(*chosen));
  if (yellow) m_requests.showMessage(tr("Boja pozadine Zuta? Aman Bre!!!"), this);
}

void BackDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnScreen(this);
  // At each showing only, not at every activation: coming back from the
  // colour chooser or the yellow message must not drop the marked back.
  FormActivate();
}

void BackDialog::reject() {
  // Escape, or a close forced by the window manager, is "Odustani".
  SpeedButton2Click();
}

}  // namespace zemrik
