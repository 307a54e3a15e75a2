#pragma once
// The table window without a mouse, and the hint. Tab and the arrow keys move
// the keyboard focus among the human's hand cards, the table cards, "Podeli"
// and "Otvori karte"; Space or Enter selects a table card, plays a hand card
// or presses the control; the key map (keymap.h) names the rest. The cards
// are described for screen readers here too, from the engine's state.
//
// Every key answers a screen reader: what it did, or why it did nothing now.
// R tells the whole hand and T the whole table, numbered; the digits select
// the table card of that number.
//
// The hint, asked for by a right-click on a hand card or the hint key, marks
// on the table what that card would take (machine/hint.h) with a blue wash
// unlike the yellow selection, or notes that it takes nothing. It is the
// window's own drawing: the game's registers, selection and markers stay as
// they were, and the marks go as soon as the table or that card changes.

#include <QHash>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <optional>
#include <vector>

#include "machine/hint.h"
#include "ui/access/keymap.h"

namespace zemrik {

class Announcer;
class GameSession;
class TableWindow;

// The focusable widget nearest to `from` in the direction of `command`
// (Left, Right, Up or Down), or nullptr. Only controls within a narrow cone
// around the direction count, and nearness counts the distance across the
// direction twice, so a control in line wins over a closer one to the side.
QWidget* NearestInDirection(const QWidget* from, const QList<QWidget*>& candidates,
                            KeyCommand command);

class TableKeys : public QObject {
  Q_OBJECT
 public:
  TableKeys(GameSession& session, TableWindow& table, Announcer& announcer);

  // A key pressed while the table window is active; true when it was used.
  bool handle(KeyCommand command);
  // After every repaint from the engine: which widgets take the focus now,
  // where the focus goes when its widget leaves, whether the hint still holds.
  void refresh();

  void showHint(int handSlot);
  void clearHint();
  bool hintShown() const { return m_hint.has_value(); }
  QWidget* hintMark(int tableSlot) const;  // nullptr before the first hint there
  QLabel* hintNote() const { return m_note; }
  bool hinted(int tableSlot) const;

  // Focusable widgets in Tab order: hand, table (row by row), "Podeli",
  // "Otvori karte".
  QList<QWidget*> focusOrder() const;
  bool focusable(const QWidget* widget) const;

  // The texts of R and T: the hand in its order; the table in Tab order,
  // each card with its number, selected and hinted cards said as such.
  QString handText() const;
  QString tableText() const;
  // The table slots in the order and with the numbers T gives them.
  std::vector<int> numberedTableSlots() const;
  // Why a card cannot be played or selected now; empty when it can.
  QString notNow() const;

 private:
  struct Snapshot {
    std::vector<DeckPosition> table;
    DeckPosition hand = 0;
    bool handInPlay = false;
    bool humanTurn = false;
    int deal = 0;
    int pass = 0;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
  };
  struct ShownHint {
    int handSlot = 0;
    std::vector<int> tableSlots;
    Snapshot snapshot;
  };

  TableWindow* table() const;
  QWidget* dealLabel() const { return m_deal; }
  QWidget* revealButton() const { return m_reveal; }
  Snapshot snapshot(int handSlot) const;
  void describeWidgets();
  void press(QWidget* widget);
  void moveFocusOrSay(QWidget* to);
  void toggleNumbered(int number);
  void say(const QString& text);
  void moveFocus(QWidget* to);
  void keepFocus();
  void showMarks();
  int handSlotOf(const QWidget* widget) const;
  int tableSlotOf(const QWidget* widget) const;

  GameSession& m_session;
  TableWindow& m_tableWindow;
  Announcer& m_announcer;
  std::optional<ShownHint> m_hint;
  std::vector<QWidget*> m_marks;  // by table slot, made on first use
  QLabel* m_note = nullptr;
  QHash<const QWidget*, int> m_handSlots;   // hand card widget -> slot 1..6
  QHash<const QWidget*, int> m_tableSlots;  // table card widget -> slot 1..52
  QWidget* m_deal = nullptr;    // "Podeli"
  QWidget* m_reveal = nullptr;  // "Otvori karte"
  // Where the keyboard focus last was in the table window, to find the
  // nearest place for it when its card leaves.
  QPointer<QWidget> m_lastFocus;
  QPoint m_lastCentre;
  int m_lastHandSlot = 0;
};

}  // namespace zemrik
