#include "ui/windows/table_window.h"

#include <QCloseEvent>
#include <QPushButton>

#include "ui/art/card_art.h"
#include "ui/base/colours.h"
#include "ui/base/fonts.h"
#include "ui/base/game_texts.h"
#include "ui/base/widgets.h"
#include "ui/game/game_session.h"
#include "ui/game/settings.h"
#include "ui/game/window_requests.h"

namespace zemrik {

namespace {

// Design positions of the eight table slots, (left, top): a middle block of
// four, then a column on each side.
constexpr std::array<Point, kTableSlots> kTableHomes{
    {{88, 113}, {168, 113}, {168, 219}, {88, 219}, {8, 113}, {8, 219}, {248, 113}, {248, 219}}};

// Cards beyond the eighth are fanned down the free strip right of the table.
constexpr Point kOverflowHome{328, 113};
constexpr int kOverflowStep = 24;
constexpr int kOverflowSpan = 230;  // from the first overflow card's top to the last one's

constexpr QPoint kButton2Hidden{312, 465};
constexpr QPoint kButton2Shown{312, 384};

QRect CardRect(Point p) { return QRect(p.left, p.top, kCardSize.width(), kCardSize.height()); }

}  // namespace

TableWindow::TableWindow(GameSession& session, WindowRequests& requests)
    // Only a minimise box: closing the table brings warnings, never an end.
    // A normal window, since window managers offer no minimising to tool
    // windows.
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMinimizeButtonHint),
      m_session(session),
      m_requests(requests) {
  setObjectName("Form1");
  SetClientSize(this, kClientWidth, kClientHeight);

  // Markers lie beneath their cards: only a 2-pixel frame shows around each.
  m_markers.resize(kMaxTableSlots);
  m_table.resize(kMaxTableSlots);
  for (int k = 1; k <= kMaxTableSlots; ++k) {
    QWidget* marker = new QWidget(this);
    marker->setObjectName(k <= 6 ? QString("Ind%1").arg(k) : QString("ind%1").arg(k));
    m_markers[static_cast<std::size_t>(k - 1)] = marker;
    ClickLabel* slot = new ClickLabel(this);
    slot->setObjectName(QString("talon%1").arg(k));
    m_table[static_cast<std::size_t>(k - 1)] = slot;
    connect(slot, &ClickLabel::pressed, this,
            [this, k](Qt::MouseButton) { m_session.toggleSelection(k); });
    if (k > kTableSlots) {
      marker->hide();
      slot->hide();
    }
  }
  for (int k = 1; k <= kTableSlots; ++k) {
    tableSlot(k)->setGeometry(CardRect(kTableHomes[static_cast<std::size_t>(k - 1)]));
    marker(k)->setGeometry(tableSlot(k)->geometry().adjusted(-2, -2, 2, 2));
  }
  m_spil1 = new ClickLabel(this);
  m_spil1->setObjectName("Spil1");
  m_spil1->setGeometry(330, 165, kCardSize.width(), kCardSize.height());
  m_spil2 = new ClickLabel(this);
  m_spil2->setObjectName("Spil2");
  m_spil2->setGeometry(333, 168, kCardSize.width(), kCardSize.height());
  m_spil2->setCursor(Qt::PointingHandCursor);
  m_label1 = new ClickLabel(this);
  m_label1->setObjectName("Label1");
  m_label1->setGeometry(341, 278, 54, 19);
  m_label1->setAlignment(Qt::AlignCenter);
  m_label1->setFont(ArialPx(16, true));
  SetTextColour(m_label1, kClYellow);
  m_label1->setCursor(Qt::PointingHandCursor);
  for (ClickLabel* deal : {m_label1, m_spil2}) {
    connect(deal, &ClickLabel::clicked, this, [this] { m_session.deal(); });
  }

  // Each later card of a hand lies over the one before it: a fan.
  for (int k = 1; k <= kHandSize; ++k) {
    ClickLabel* m = new ClickLabel(this);
    m->setObjectName(QString("Machina%1").arg(k));
    m_machine[static_cast<std::size_t>(k - 1)] = m;
  }
  for (int k = 1; k <= kHandSize; ++k) {
    ClickLabel* h = new ClickLabel(this);
    h->setObjectName(QString("covek%1").arg(k));
    h->setCursor(Qt::PointingHandCursor);
    m_human[static_cast<std::size_t>(k - 1)] = h;
    connect(h, &ClickLabel::clicked, this, [this, k] { m_session.playHumanCard(k); });
  }

  m_button2 = new QPushButton(this);
  m_button2->setObjectName("Button2");
  m_button2->setGeometry(QRect(kButton2Hidden, QSize(81, 33)));
  connect(m_button2, &QPushButton::clicked, this, [this] { m_session.openCards(); });

  // The deck gets its back a second after start-up, once the event loop runs.
  m_merac1.setObjectName("Merac1");
  m_merac1.setSingleShot(true);
  connect(&m_merac1, &QTimer::timeout, this, &TableWindow::Merac1Timer);
  m_merac1.start(kMerac1IntervalMs);

  retranslate();
  // The unselected markers show the window's colour: both take it at once.
  FollowBackground(this, m_requests.settings(), TakeBackground::AtActivation, [this](std::int32_t colour) {
    PaintBackground(this, colour);
    refresh();
  });
  connect(&m_session, &GameSession::changed, this, &TableWindow::refresh);
}

void TableWindow::retranslate() {
  m_label1->setText(tr("Podeli"));
  m_button2->setText(tr("Otvori karte"));
}

void TableWindow::Merac1Timer() {
  m_merac1.stop();
  m_session.startUpTimer();
}

QRect TableWindow::tableSlotRect(int k, int overflowCards) const {
  if (k <= kTableSlots) return CardRect(kTableHomes[static_cast<std::size_t>(k - 1)]);
  const int step = overflowCards <= 1 ? kOverflowStep
                                      : std::min(kOverflowStep, kOverflowSpan / (overflowCards - 1));
  return CardRect({kOverflowHome.left, kOverflowHome.top + step * (k - kTableSlots - 1)});
}

void TableWindow::applyBackground() {
  PaintBackground(this, m_requests.settings().background());
  refresh();
}

void TableWindow::refresh() {
  const GameEngine& engine = m_session.engine();
  const TableModel& m = engine.model();
  const qreal dpr = devicePixelRatioF();
  CardArt& art = CardArt::shared();
  const FaceDesign design = m.catalogue.faceDesign();
  auto face = [&](DeckPosition p) {
    const CardRecord& r = m.catalogue[p];
    return r.Picture == 0 ? QPixmap() : art.face(r.Picture, design, dpr);
  };
  const QPixmap back = engine.cardBack() > 0 ? art.back(engine.cardBack(), dpr) : QPixmap();

  setWindowTitle(EngineText(m.caption));

  for (int k = 1; k <= kHandSize; ++k) {
    const HandSlot& h = m.hand(Side::Covek, k);
    ClickLabel* w = humanSlot(k);
    w->setGeometry(CardRect(h.position));
    w->setPixmap(h.card != 0 ? face(h.card) : QPixmap());
    const HandSlot& ms = m.hand(Side::Machina, k);
    ClickLabel* mw = machineSlot(k);
    mw->setGeometry(CardRect(ms.position));
    mw->setPixmap(ms.card == 0 ? QPixmap() : ms.faceUp ? face(ms.card) : back);
  }

  const int overflow = std::max(0, m.UsedTableSlots() - kTableSlots);
  // An unselected marker has the window's own colour, so no frame shows; a
  // colour chosen meanwhile reaches both at the window's next activation. A
  // selected or announced card's frame stands out from that colour.
  const QColor markerColour = palette().color(QPalette::Window);
  const QColor selected = MarkInk(markerColour);
  for (int k = 1; k <= kMaxTableSlots; ++k) {
    const TableSlot& t = m.slot(k);
    ClickLabel* w = tableSlot(k);
    QWidget* mk = marker(k);
    if (k > kTableSlots) {
      const bool shown = t.card != 0;
      w->setVisible(shown);
      mk->setVisible(shown);
      if (!shown) continue;
      w->setGeometry(tableSlotRect(k, overflow));
      mk->setGeometry(w->geometry().adjusted(-2, -2, 2, 2));
      // Over the deck, each over the one before.
      mk->raise();
      w->raise();
    }
    w->setPixmap(t.card != 0 ? face(t.card) : QPixmap());
    // An occupied slot takes the hand pointer, an empty one the arrow.
    w->setCursor(t.card != 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QPalette p = mk->palette();
    p.setColor(QPalette::Window, t.marked ? selected : markerColour);
    mk->setPalette(p);
    mk->setAutoFillBackground(true);
  }

  m_spil1->setVisible(m.deckVisible);
  m_spil2->setVisible(m.deckVisible);
  m_spil1->setPixmap(back);
  m_spil2->setPixmap(back);
  m_label1->setVisible(m.label1Visible);
  m_label1->setEnabled(m.DealAllowed);
  m_button2->move(engine.revealMode() ? kButton2Shown : kButton2Hidden);
}

void TableWindow::closeEvent(QCloseEvent* event) {
  if (m_requests.shuttingDown()) {
    event->accept();
    return;
  }
  // The table is left only through the toolbar's "Izlaz".
  event->ignore();
  m_session.act([this](GameEngine& engine) {
    engine.FormCloseQuery();
    // The background dialog offers the second set of backs from now on.
    if (engine.revealMode()) CardArt::shared().prepare(CardArt::Set::SecondBacks, devicePixelRatioF());
  });
}

void TableWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) {
    retranslate();
    refresh();
  }
  // The colour is already the window's: it takes it first.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) m_session.activateTable();
}

}  // namespace zemrik
