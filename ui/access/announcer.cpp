#include "ui/access/announcer.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "machine/hint.h"
#include "ui/access/access.h"
#include "ui/base/game_texts.h"
#include "ui/game/game_session.h"

namespace zemrik {

namespace {

// A notification object stays in the tree this long: long enough for a
// screen reader on a loaded machine to fetch its name and role after the
// event, short enough that a review of the table does not wade through old
// news. The newest few are kept in any case of a burst.
constexpr int kNoteLifeMs = 20000;
constexpr int kMostNotes = 12;

QString Cards(const std::vector<CardId>& cards) {
  QStringList names;
  for (CardId c : cards) names << SpokenName(c);
  return names.join(QStringLiteral(", "));
}

}  // namespace

Announcer::Announcer(const GameSession& session, QWidget* board) : m_session(session), m_board(board) {
  Describe(board, [this] {
    return AccessInfo{QAccessible::StatusBar, m_last.isEmpty() ? tr("Najave") : m_last,
                      QString()};
  });
  board->installEventFilter(this);
  const QString log = qEnvironmentVariable("ZEMRIK_ANNOUNCE_LOG");
  if (!log.isEmpty()) {
    m_log.setFileName(log);
    if (!m_log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
      qWarning("zemrik: cannot write the announcement log %s", qPrintable(log));
    }
  }
}

QString Announcer::name(Side side) const {
  const std::string shown = m_session.engine().sheet().Name(side);
  if (!QString::fromStdString(shown).trimmed().isEmpty()) return ShownName(shown);
  return ShownName(side == Side::Covek ? "Covek" : "Masina");
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_board && event->type() == QEvent::LanguageChange) {
    m_last.clear();
    qDeleteAll(notes());
  }
  return QObject::eventFilter(watched, event);
}

QList<QWidget*> Announcer::notes() const {
  QList<QWidget*> alive;
  for (const QPointer<QWidget>& note : m_notes) {
    if (note) alive << note;
  }
  return alive;
}

void Announcer::say(const QString& text, Urgency urgency) {
  m_last = text;
  m_history << text;
  if (m_history.size() > kKeptTexts) m_history.removeFirst();
  if (m_log.isOpen()) {
    m_log.write(text.toUtf8() + '\n');
    m_log.flush();
  }
  // At once, not at the next repaint: two texts of one event (the end of a
  // pass and the winner) must both be heard, in their order.
  QAccessibleEvent changed(m_board, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
  MarkPublished(m_board);
  // A new notification object, shown, for every text, on every Qt: Orca
  // speaks one as it shows (Orca 43 with Qt 6.4, and the Orca of Debian 13
  // with Qt 6.8, which there drops announcement events that come a moment
  // apart). It cannot say how urgent a text is.
  (void)urgency;
  notify(text);
  emit said(text);
}

void Announcer::notify(const QString& text) {
  // Made whether or not a screen reader listens now: one may start at any
  // time, and a few idle widgets cost nothing.
  QList<QWidget*> alive = notes();
  for (qsizetype i = 0; i + kMostNotes <= alive.size(); ++i) delete alive.at(i);
  m_notes.removeAll(nullptr);

  QWidget* host = m_board->isVisible() || !m_spareHost ? m_board : m_spareHost;
  auto* note = new QWidget(host);
  note->setObjectName(QStringLiteral("najava"));
  note->setGeometry(0, 0, 1, 1);
  note->setAttribute(Qt::WA_TransparentForMouseEvents);
  Describe(note, [text] { return AccessInfo{QAccessible::Notification, text}; });
  MarkPublished(note);
  // Showing it is the event a screen reader speaks.
  note->show();
  m_notes << note;
  QTimer::singleShot(kNoteLifeMs, note, [note] { delete note; });
}

void Announcer::sayHint(CardId card, const Hint* hint) {
  if (hint) {
    say(tr("Savet: %1 nosi: %2.").arg(SpokenName(card), Cards(hint->cards)));
  } else {
    say(tr("Savet: %1 ne moze nista da nosi.").arg(SpokenName(card)));
  }
}

QString Announcer::whereTheGameStands() const {
  const GameEngine& engine = m_session.engine();
  const TableModel& m = engine.model();
  if (m.PassNumber == 0) return tr("Igra jos nije pocela. Novu igru pocinje Nova Igra.");
  QString text = m.DealNumber == 0 ? tr("Krug %1, pre prvog deljenja.").arg(m.PassNumber)
                                   : tr("Krug %1, deljenje %2.").arg(m.PassNumber).arg(m.DealNumber);
  int cards[2] = {0, 0};
  for (int k = 1; k <= kHandSize; ++k) {
    if (m.hand(Side::Covek, k).inPlay()) ++cards[0];
    if (m.hand(Side::Machina, k).inPlay()) ++cards[1];
  }
  if (engine.gameOver()) {
    text += tr(" Igra je zavrsena.");
  } else if (m.DealAllowed) {
    text += tr(" Ruke su prazne, P deli.");
  } else {
    text += tr(" Na potezu: %1.").arg(name(m.CurrentTurn.value_or(Side::Covek)));
    // A capture shown and not yet taken: said again, so that its taking
    // that follows is heard as the end of this move, not as one alone.
    const HandSlot& shown = m.hand(Side::Machina, m.MachinePlayedSlot);
    std::vector<CardId> taken;
    for (int k = 1; k <= kMaxTableSlots; ++k) {
      if (m.slot(k).card != 0 && m.slot(k).marked) taken.push_back(m.CardAt(m.slot(k)).CardId);
    }
    if (m.CurrentTurn == Side::Machina && shown.inPlay() && shown.faceUp && !taken.empty()) {
      text += tr(" Masina igra %1 i nosi: %2.").arg(SpokenName(m.CardAt(shown).CardId), Cards(taken));
    }
  }
  text += tr(" Karte u ruci: %1 %2, %3 %4.")
              .arg(name(Side::Covek))
              .arg(cards[0])
              .arg(name(Side::Machina))
              .arg(cards[1]);
  const ScoreSheet& sheet = engine.sheet();
  text += tr(" Ukupno: %1 %2, %3 %4.")
              .arg(name(Side::Covek))
              .arg(sheet.Total(Side::Covek))
              .arg(name(Side::Machina))
              .arg(sheet.Total(Side::Machina));
  text += tr(" Ruku kaze R, sto T.");
  return text;
}

void Announcer::sayWhereTheGameStands() { say(whereTheGameStands()); }

void Announcer::OnNewGame(const NewGameOptions&) { m_passStart = {}; }

void Announcer::OnDeal(const DealEvent& event) {
  say(tr("Deljenje %1. Prvi igra %2.")
          .arg(event.deal)
          .arg(event.lead == Side::Covek ? name(Side::Covek) : name(Side::Machina)));
}

void Announcer::OnDealEnd(const DealEndEvent& event) {
  say(tr("Kraj deljenja %1. Ruke su prazne, P deli dalje.").arg(event.deal));
}

void Announcer::OnCaptureAnnounced(const CaptureAnnouncement& shown) {
  say(tr("Masina igra %1 i nosi: %2.").arg(SpokenName(shown.card), Cards(shown.taken)));
}

void Announcer::OnMove(const MoveEvent& move) {
  const bool human = move.side == Side::Covek;
  switch (move.result) {
    case MoveResult::Refused:
      say(tr("Izbor odbijen: %1 ne nosi izabrane karte.").arg(SpokenName(move.card)),
          Urgency::Assertive);
      return;
    case MoveResult::LayDown:
      say(human ? tr("Spustili ste na sto: %1.").arg(SpokenName(move.card))
                : tr("Masina spusta na sto: %1.").arg(SpokenName(move.card)));
      return;
    case MoveResult::Capture: {
      std::vector<CardId> all = move.taken;
      all.push_back(move.card);
      QString text = human ? tr("Odneli ste: %1.").arg(Cards(all))
                           : tr("Masina odnela: %1.").arg(Cards(all));
      text += tr(" Bodovi: %1.").arg(move.points);
      if (move.sweep) text += tr(" Sto je ociscen.");
      say(text);
      return;
    }
  }
}
void Announcer::OnPassEnd(const PassEndEvent& end) {
  const Side human = Side::Covek;
  const Side machine = Side::Machina;
  QString text = tr("Kraj kruga %1. Karte: %2 %3, %4 %5.")
                     .arg(end.pass)
                     .arg(name(human))
                     .arg(end.humanCards)
                     .arg(name(machine))
                     .arg(kDeckSize - end.humanCards);
  text += tr(" Talon nosi %1.").arg(name(end.restTo));
  text += tr(" Bodovi u krugu: %1 %2, %3 %4.")
              .arg(name(human))
              .arg(end.totals[0] - m_passStart[0])
              .arg(name(machine))
              .arg(end.totals[1] - m_passStart[1]);
  text += tr(" Ukupno: %1 %2, %3 %4.")
              .arg(name(human))
              .arg(end.totals[0])
              .arg(name(machine))
              .arg(end.totals[1]);
  m_passStart = end.totals;
  say(text, Urgency::Assertive);
}

void Announcer::OnGameOver(const GameOverEvent& over) {
  say(tr("Kraj igre. Pobednik je %1. Ukupno: %2 %3, %4 %5.")
          .arg(name(over.winner))
          .arg(name(Side::Covek))
          .arg(over.totals[0])
          .arg(name(Side::Machina))
          .arg(over.totals[1]),
      Urgency::Assertive);
}

}  // namespace zemrik
