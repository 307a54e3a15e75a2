/*
 * Turns game events into spoken texts and publishes each through the board widget. The Announcer
 * observes the game, and each On handler builds a sentence from its event and passes it to say.
 * say records the text as the last one and in the history, signals a name change on the board,
 * adds an announcement event where Qt 6.8 or later is built, and emits said. m_passStart holds the
 * totals at the start of the current pass, so the pass end can tell the points won in that pass
 * alone.
 */
#include "ui/announcer.h"

#include <QAccessible>
#include <QWidget>

#include "machine/hint.h"
#include "ui/access.h"
#include "ui/desktop.h"

namespace zemrik {

namespace {


// The names are joined with commas in the vector's order; an empty vector gives an empty string.
QString Cards(const std::vector<CardId>& cards) {
  QStringList names;
  for (CardId c : cards) names << SpokenName(c);
  return names.join(QStringLiteral(", "));
}

}  // namespace

Announcer::Announcer(Desktop& desktop, QWidget* board) : m_desktop(desktop), m_board(board) {
  // The lambda is called whenever the board is described, so its name is always the latest text,
  // and "Najave" before any text.
  Describe(board, [this] {
    return AccessInfo{QAccessible::StatusBar, m_last.isEmpty() ? QStringLiteral("Najave") : m_last,
                      QString()};
  });
}

QString Announcer::name(Side side) const {
  return QString::fromStdString(m_desktop.engine().sheet().Name(side));
}

void Announcer::say(const QString& text) {
  m_last = text;
  m_history << text;
  // At once, not at the next repaint: two texts of one event (the end of a
  // pass and the winner) must both be heard, in their order.
  QAccessibleEvent changed(m_board, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
  MarkPublished(m_board);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // This part is compiled only with Qt 6.8 or later; older builds rely on the name change alone.
  QAccessibleAnnouncementEvent announcement(m_board, text);
  QAccessible::updateAccessibility(&announcement);
#endif
  emit said(text);
}

void Announcer::sayHint(CardId card, const Hint* hint) {
  // A null hint means the card takes nothing.
  if (hint) {
    say(QStringLiteral("Savet: %1 nosi: %2.").arg(SpokenName(card), Cards(hint->cards)));
  } else {
    say(QStringLiteral("Savet: %1 ne moze nista da nosi.").arg(SpokenName(card)));
  }
}

// Zeroed so that the first pass of a new game counts its points from nothing.
void Announcer::OnNewGame(const NewGameOptions&) { m_passStart = {}; }

void Announcer::OnDeal(const DealEvent& event) {
  say(QStringLiteral("Deljenje %1. Prvi igra %2.")
          .arg(event.deal)
          .arg(event.lead == Side::Covek ? name(Side::Covek) : name(Side::Machina)));
}

void Announcer::OnCaptureAnnounced(const CaptureAnnouncement& shown) {
  say(QStringLiteral("Masina igra %1 i nosi: %2.").arg(SpokenName(shown.card), Cards(shown.taken)));
}

void Announcer::OnMove(const MoveEvent& move) {
  const bool human = move.side == Side::Covek;
  switch (move.result) {
    case MoveResult::Refused:
      say(QStringLiteral("Izbor odbijen: %1 ne nosi izabrane karte.").arg(SpokenName(move.card)));
      return;
    case MoveResult::LayDown:
      say(human ? QStringLiteral("Spustili ste na sto: %1.").arg(SpokenName(move.card))
                : QStringLiteral("Masina spusta na sto: %1.").arg(SpokenName(move.card)));
      return;
    case MoveResult::Capture: {
      // The played card is named after the cards it took: taken A, B with card C gives "Odneli
      // ste: A, B, C."
      std::vector<CardId> all = move.taken;
      all.push_back(move.card);
      QString text = human ? QStringLiteral("Odneli ste: %1.").arg(Cards(all))
                           : QStringLiteral("Masina odnela: %1.").arg(Cards(all));
      text += QStringLiteral(" Bodovi: %1.").arg(move.points);
      if (move.sweep) text += QStringLiteral(" Sto je ociscen.");
      say(text);
      return;
    }
  }
}

void Announcer::OnPassEnd(const PassEndEvent& end) {
  const Side human = Side::Covek;
  const Side machine = Side::Machina;
  // The machine's count is whatever of kDeckSize the human did not take.
  QString text = QStringLiteral("Kraj kruga %1. Karte: %2 %3, %4 %5.")
                     .arg(end.pass)
                     .arg(name(human))
                     .arg(end.humanCards)
                     .arg(name(machine))
                     .arg(kDeckSize - end.humanCards);
  text += QStringLiteral(" Talon nosi %1.").arg(name(end.restTo));
  // Totals index 0 is the human and 1 the machine. Pass points are the totals minus those at the
  // pass start: 17 now against 10 then gives 7.
  text += QStringLiteral(" Bodovi u krugu: %1 %2, %3 %4.")
              .arg(name(human))
              .arg(end.totals[0] - m_passStart[0])
              .arg(name(machine))
              .arg(end.totals[1] - m_passStart[1]);
  text += QStringLiteral(" Ukupno: %1 %2, %3 %4.")
              .arg(name(human))
              .arg(end.totals[0])
              .arg(name(machine))
              .arg(end.totals[1]);
  // Updated only after the text is built, so the next pass counts from these totals.
  m_passStart = end.totals;
  say(text);
}

void Announcer::OnGameOver(const GameOverEvent& over) {
  say(QStringLiteral("Kraj igre. Pobednik je %1. Ukupno: %2 %3, %4 %5.")
          .arg(name(over.winner))
          .arg(name(Side::Covek))
          .arg(over.totals[0])
          .arg(name(Side::Machina))
          .arg(over.totals[1]));
}

}  // namespace zemrik
