#pragma once
// Tells a screen reader what happens at the table that no focus change
// reveals: the machine's announced capture and its move, a refused
// selection, the human's own moves, a new deal and the end of one, the end
// of a pass with its points, the winner, the hint and, asked for by key,
// where the game stands. The texts are given in the order the game makes
// them.
//
// How a text reaches speech depends on Qt. From Qt 6.8 on it is an
// announcement event, polite or assertive. Before that Qt has no event a
// screen reader speaks for an object without focus: a renamed object is
// dropped unless it has the focus, and the bridge ignores alerts. What is
// spoken is an object with the notification role that shows up; so each text
// gets a new one, under the status object, and is shown. One object re-used
// for every text would lose a text that follows another within a moment,
// since a screen reader drops a queued event that a newer identical one
// replaces. These objects cannot tell polite from assertive. The status
// object keeps the latest text as its name as well, for reading on demand.
//
// With ZEMRIK_ANNOUNCE_LOG naming a file, every text is also appended to it,
// one a line, so that a test can compare what a screen reader spoke with
// what the game said.

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include "play/events.h"

class QWidget;

namespace zemrik {

class GameSession;
struct Hint;

class Announcer : public QObject, public GameObserver {
  Q_OBJECT
 public:
  enum class Urgency { Polite, Assertive };

  // `board` is the status object; it paints nothing.
  Announcer(const GameSession& session, QWidget* board);

  void say(const QString& text, Urgency urgency = Urgency::Polite);
  // Where the notifications go while the table window is hidden (before
  // the first game): a window that is always on screen. A notification in a
  // hidden window never shows, and so is never spoken.
  void setSpareHost(QWidget* host) { m_spareHost = host; }
  void sayHint(CardId card, const Hint* hint);
  // Deal and pass, whose turn it is, a capture the machine has announced,
  // the cards in the hands, the totals, and the keys that tell more.
  void sayWhereTheGameStands();
  QString whereTheGameStands() const;

  QWidget* board() const { return m_board; }
  // The last text, and the latest texts in the order given: at most
  // kKeptTexts of them, so that a long game does not keep every word it
  // ever said.
  static constexpr qsizetype kKeptTexts = 100;
  const QString& last() const { return m_last; }
  const QStringList& history() const { return m_history; }
  // The notification objects still alive, oldest first (before Qt 6.8).
  QList<QWidget*> notes() const;

  void OnNewGame(const NewGameOptions& options) override;
  void OnDeal(const DealEvent& event) override;
  void OnDealEnd(const DealEndEvent& event) override;
  void OnCaptureAnnounced(const CaptureAnnouncement& shown) override;
  void OnMove(const MoveEvent& move) override;
  void OnPassEnd(const PassEndEvent& end) override;
  void OnGameOver(const GameOverEvent& over) override;

 signals:
  void said(const QString& text);

 protected:
  // What was said in one language is not read on in another: a change of
  // language empties the status object and drops the notifications.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The side's name on the score sheet, or "Covek" and "Masina" while it
  // is blank: a text never says "Na potezu: ." to a listener.
  QString name(Side side) const;
  void notify(const QString& text);

  const GameSession& m_session;
  QWidget* m_board;
  QWidget* m_spareHost = nullptr;
  QList<QPointer<QWidget>> m_notes;  // oldest first
  QString m_last;
  QStringList m_history;
  Totals m_passStart{};
  QFile m_log;
};

}  // namespace zemrik
