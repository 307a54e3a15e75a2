#pragma once
// Tells a screen reader what happens at the table that no focus change
// reveals: the machine's announced capture and its move, a refused
// selection, the human's own moves, a new deal, the end of a pass with its
// points, the winner and the hint. Each text becomes the name of a status
// object in the table window (its change is an accessibility event a screen
// reader can speak), and, where Qt has them, an announcement event as well.
// The texts are given in the order the game makes them.

#include <QObject>
#include <QStringList>

#include "play/events.h"

class QWidget;

namespace zemrik {

class Desktop;
struct Hint;

class Announcer : public QObject, public GameObserver {
  Q_OBJECT
 public:
  // `board` is the status object; it paints nothing.
  Announcer(Desktop& desktop, QWidget* board);

  void say(const QString& text);
  void sayHint(CardId card, const Hint* hint);

  QWidget* board() const { return m_board; }
  // The last text, and every text so far in the order given.
  const QString& last() const { return m_last; }
  const QStringList& history() const { return m_history; }

  void OnNewGame(const NewGameOptions& options) override;
  void OnDeal(const DealEvent& event) override;
  void OnCaptureAnnounced(const CaptureAnnouncement& shown) override;
  void OnMove(const MoveEvent& move) override;
  void OnPassEnd(const PassEndEvent& end) override;
  void OnGameOver(const GameOverEvent& over) override;

 signals:
  void said(const QString& text);

 private:
  QString name(Side side) const;

  Desktop& m_desktop;
  QWidget* m_board;
  QString m_last;
  QStringList m_history;
  Totals m_passStart{};
};

}  // namespace zemrik
