/*
 * Builds the two card windows beside the table and refreshes them from the engine's table model on
 * each GameSession::changed. PileWindow shows the pile in a fixed grid of kPileSlots places, plus
 * overflow labels made on demand and stacked on the last place. LastTrickWindow shows
 * kLastTrickSlots places. Both draw faces from the shared CardArt at the window's device pixel
 * ratio and leave a place blank when its card id is empty. Closing either window is reported to
 * WindowRequests unless the program is shutting down.
 */
#include "ui/windows/side_windows.h"

#include <QCloseEvent>

#include "ui/art/card_art.h"
#include "ui/base/colours.h"
#include "ui/base/game_texts.h"
#include "ui/base/widgets.h"
#include "ui/game/game_session.h"
#include "ui/game/settings.h"
#include "ui/game/window_requests.h"

namespace zemrik {

namespace {

// Seven rows of seven; each place overlaps its left neighbour and the card
// above it.
constexpr std::array<int, 7> kPileLefts{3, 19, 37, 56, 75, 93, 112};
// Rows step 48 px down, except the last two, which step 56.
constexpr std::array<int, 7> kPileTops{4, 52, 100, 148, 196, 252, 308};

// Two rows of three, the lower row shifted 8 px right.
constexpr std::array<QPoint, kLastTrickSlots> kLastTrickPlaces{
    {{8, 8}, {32, 8}, {56, 8}, {16, 56}, {40, 56}, {64, 56}}};

}  // namespace

PileWindow::PileWindow(GameSession& session, WindowRequests& requests)
    : QWidget(nullptr, kSideWindowFlags), m_session(session), m_requests(requests) {
  setObjectName("odnes_form");
  SetUpSideWindow(this);
  SetClientSize(this, kClientWidth, kClientHeight);
  for (int n = 1; n <= kPileSlots; ++n) {
    ClickLabel* place = new ClickLabel(this);
    place->setObjectName(QString("Image%1").arg(n));
    // Place n takes column (n-1) % 7 and row (n-1) / 7: place 9 lands at (19, 52).
    place->setGeometry(kPileLefts[static_cast<std::size_t>((n - 1) % 7)],
                       kPileTops[static_cast<std::size_t>((n - 1) / 7)], kCardSize.width(),
                       kCardSize.height());
    m_places[static_cast<std::size_t>(n - 1)] = place;
  }
  FollowBackground(this, m_requests.settings(), TakeBackground::AtActivation);
  // The caption comes from the engine and is set again on each refresh, since it can change as the
  // game goes on.
  setWindowTitle(EngineText(m_session.engine().PileCaption()));
  connect(&m_session, &GameSession::changed, this, &PileWindow::refresh);
}

QWidget* PileWindow::place(int n) const { return m_places[static_cast<std::size_t>(n - 1)]; }

void PileWindow::refresh() {
  const TableModel& m = m_session.engine().model();
  const qreal dpr = devicePixelRatioF();
  CardArt& art = CardArt::shared();
  const FaceDesign design = m.catalogue.faceDesign();
  for (int n = 1; n <= kPileSlots; ++n) {
    const CardId c = m.pile.places[static_cast<std::size_t>(n - 1)];
    // An empty card id shows an empty pixmap, clearing a place a card has left.
    m_places[static_cast<std::size_t>(n - 1)]->setPixmap(c ? art.face(c, design, dpr) : QPixmap());
  }
  const std::size_t extra = m.pile.overflow.size();
  // Overflow labels only grow: one is made whenever more cards overflow than labels exist, and the
  // surplus is hidden, never deleted. Each new one sits 6 px further right and down from the last
  // place, the first at +6, +6 and the second at +12, +12.
  while (m_overflow.size() < extra) {
    ClickLabel* card = new ClickLabel(this);
    card->setGeometry(m_places.back()->geometry().translated(
        static_cast<int>(m_overflow.size() + 1) * 6, static_cast<int>(m_overflow.size() + 1) * 6));
    m_overflow.push_back(card);
  }
  for (std::size_t i = 0; i < m_overflow.size(); ++i) {
    m_overflow[i]->setVisible(i < extra);
    if (i < extra) {
      m_overflow[i]->setPixmap(art.face(m.pile.overflow[i], design, dpr));
      // Raised in order, so every overflow card lies over the last place and over the cards before
      // it.
      m_overflow[i]->raise();
    }
  }
  setWindowTitle(EngineText(m_session.engine().PileCaption()));
}

void PileWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // refresh also resets the caption in the new language.
  if (event->type() == QEvent::LanguageChange) refresh();
}

void PileWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (!m_requests.shuttingDown()) m_requests.sideWindowClosed(SideWindow::Pile);
}

LastTrickWindow::LastTrickWindow(GameSession& session, WindowRequests& requests)
    : QWidget(nullptr, kSideWindowFlags), m_session(session), m_requests(requests) {
  setObjectName("fKomOdn");
  SetUpSideWindow(this);
  setWindowTitle(tr("Poslednja ruka"));
  SetClientSize(this, kClientWidth, kClientHeight);
  for (int n = 1; n <= kLastTrickSlots; ++n) {
    ClickLabel* place = new ClickLabel(this);
    place->setObjectName(QString("Image%1").arg(n));
    place->setGeometry(QRect(kLastTrickPlaces[static_cast<std::size_t>(n - 1)], kCardSize));
    m_places[static_cast<std::size_t>(n - 1)] = place;
  }
  FollowBackground(this, m_requests.settings(), TakeBackground::AtActivation);
  connect(&m_session, &GameSession::changed, this, &LastTrickWindow::refresh);
}

QWidget* LastTrickWindow::place(int n) const { return m_places[static_cast<std::size_t>(n - 1)]; }

void LastTrickWindow::refresh() {
  const TableModel& m = m_session.engine().model();
  const qreal dpr = devicePixelRatioF();
  CardArt& art = CardArt::shared();
  for (int n = 1; n <= kLastTrickSlots; ++n) {
    const CardId c = m.lastTrick[static_cast<std::size_t>(n - 1)];
    m_places[static_cast<std::size_t>(n - 1)]->setPixmap(
        c ? art.face(c, m.catalogue.faceDesign(), dpr) : QPixmap());
  }
}

void LastTrickWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Only the title depends on the language; the cards stay as they are.
  if (event->type() == QEvent::LanguageChange) setWindowTitle(tr("Poslednja ruka"));
}

void LastTrickWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (!m_requests.shuttingDown()) m_requests.sideWindowClosed(SideWindow::LastTrick);
}

}  // namespace zemrik
