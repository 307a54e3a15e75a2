/*
 * Makes the table window's painted cards and buttons usable from the keyboard. The constructor
 * maps each hand and table picture to its slot number, tells the accessibility helpers how each
 * control is described, when it is hidden and what activating it does, and turns a right click on
 * a hand card into the hint. refresh(), run after each repaint, decides which controls Tab
 * reaches, drops a hint once the game has moved on, redraws the hint marks and lets keepFocus
 * replace a focused control that has gone. handle() turns key-map commands into focus moves,
 * presses and spoken reports through the Announcer, and a command that cannot act now says why
 * instead of doing nothing.
 */
#include "ui/access/table_keys.h"

#include <QCoreApplication>
#include <QPainter>
#include <QLabel>
#include <QPushButton>
#include <climits>
#include <cstdlib>

#include "ui/access/access.h"
#include "ui/access/announcer.h"
#include "ui/base/game_texts.h"
#include "ui/game/game_session.h"
#include "ui/base/widgets.h"
#include "ui/windows/table_window.h"

namespace zemrik {

namespace {

// Tab order of the designed table: the top row left to right, then the
// bottom row; cards beyond the eighth follow in their own order.
constexpr std::array<int, kTableSlots> kTableTabOrder{5, 1, 2, 7, 6, 4, 3, 8};

// These strings are only marked for the translation tools here and are translated by tr() where
// they are shown. For that to find them, the context string must match the class's own tr()
// context.
constexpr char kNoCapture[] = QT_TRANSLATE_NOOP("zemrik::TableKeys", "Ova karta ne moze nista da nosi.");
constexpr char kStays[] = QT_TRANSLATE_NOOP("zemrik::TableKeys", "Dalje nema nista, fokus ostaje na: %1.");
constexpr char kHinted[] = QT_TRANSLATE_NOOP("zemrik::TableKeys", "savet");

// "1 karta", "3 karte", "5 karata"; a translation has its own forms.
QString CardCount(int n) {
  // With n given, Qt picks the translation's plural form for that count.
  const QString translated = QCoreApplication::translate("zemrik::TableKeys", "%n karata", nullptr, n);
  // The design's own texts have no translation: Qt gives the source back,
  // one form for every number.
  if (translated != QStringLiteral("%1 karata").arg(n)) return translated;
  // These are the Serbian forms for the untranslated case. The last digit 1 takes the first form,
  // except in 11. The last digits 2 to 4 take the second form, except in 12 to 14. For example, 21
  // gives "21 karta", 13 gives "13 karata" and 22 gives "22 karte".
  const int last = n % 10;
  const int lastTwo = n % 100;
  if (last == 1 && lastTwo != 11) return QStringLiteral("%1 karta").arg(n);
  if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return QStringLiteral("%1 karte").arg(n);
  return QStringLiteral("%1 karata").arg(n);
}

// Maps the centre into the top-level window's coordinates, so that centres of widgets with
// different parents can be compared.
QPoint Centre(const QWidget* w) {
  return w->mapTo(w->window(), QPoint(w->width() / 2, w->height() / 2));
}

// The hint's mark on a table card: a blue wash with a dark blue edge, inside
// the card, where neither the yellow selection frame nor the focus frame lie.
class HintMark : public QWidget {
 public:
  // Clicks pass through the mark to the card beneath it. The mark stays hidden until showMarks
  // places it.
  explicit HintMark(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }

 protected:
  // The edge rectangle is inset by half the 3-pixel pen, so the whole edge falls inside the
  // widget.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(30, 110, 255, 90));
    p.setPen(QPen(QColor(0, 40, 160), 3));
    p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
  }
};

}  // namespace

// Scores each candidate by its distance along the direction plus twice its distance across it, and
// keeps the lowest score. For example, going Right from (0,0), a card at (100,30) passes the cone
// test (60 <= 100) and scores 160, one at (150,0) scores 150 and wins, and one at (60,40) is
// rejected (80 > 60). Returns nullptr for a non-arrow command or when nothing lies in the cone.
QWidget* NearestInDirection(const QWidget* from, const QList<QWidget*>& candidates,
                            KeyCommand command) {
  const QPoint a = Centre(from);
  QWidget* best = nullptr;
  int bestScore = INT_MAX;
  for (QWidget* w : candidates) {
    if (w == from) continue;
    const QPoint d = Centre(w) - a;
    int along = 0;
    int across = 0;
    switch (command) {
      case KeyCommand::Left: along = -d.x(); across = std::abs(d.y()); break;
      case KeyCommand::Right: along = d.x(); across = std::abs(d.y()); break;
      case KeyCommand::Up: along = -d.y(); across = std::abs(d.x()); break;
      case KeyCommand::Down: along = d.y(); across = std::abs(d.x()); break;
      default: return nullptr;
    }
    // Only what lies within about 27 degrees of the direction: a control
    // far off to the side is not "to the right".
    if (along <= 0 || 2 * across > along) continue;
    const int score = along + 2 * across;
    if (score < bestScore) {
      bestScore = score;
      best = w;
    }
  }
  return best;
}

// Parented to the table window, so it is deleted with that window. The deal label and reveal
// button are found by their object names. The hint marks are created only on first use, so their
// slots start empty. The note takes the tooltip colours of the palette. describeWidgets must run
// before refresh, which reads the focusable state of the same widgets.
TableKeys::TableKeys(GameSession& session, TableWindow& window, Announcer& announcer)
    : QObject(&window), m_session(session), m_tableWindow(window), m_announcer(announcer) {
  TableWindow* t = table();
  for (int k = 1; k <= kHandSize; ++k) m_handSlots.insert(t->humanSlot(k), k);
  for (int k = 1; k <= kMaxTableSlots; ++k) m_tableSlots.insert(t->tableSlot(k), k);
  m_deal = t->findChild<QWidget*>("Label1");
  m_reveal = t->findChild<QWidget*>("Button2");
  m_marks.resize(kMaxTableSlots, nullptr);
  m_note = new QLabel(t);
  m_note->setObjectName("savetNapomena");
  m_note->setFrameShape(QFrame::Box);
  m_note->setAutoFillBackground(true);
  m_note->setMargin(3);
  QPalette p = m_note->palette();
  p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
  p.setColor(QPalette::WindowText, p.color(QPalette::ToolTipText));
  m_note->setPalette(p);
  m_note->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_note->hide();

  for (int k = 1; k <= kHandSize; ++k) {
    connect(t->humanSlot(k), &ClickLabel::pressed, this, [this, k](Qt::MouseButton button) {
      if (button == Qt::RightButton) showHint(k);
    });
  }
  describeWidgets();
  refresh();
}

TableWindow* TableKeys::table() const { return &m_tableWindow; }

// Slot numbers start at 1, so 0 means that the widget is not a hand card, and the result can be
// tested as a bool. tableSlotOf works the same way.
int TableKeys::handSlotOf(const QWidget* widget) const { return m_handSlots.value(widget, 0); }

int TableKeys::tableSlotOf(const QWidget* widget) const { return m_tableSlots.value(widget, 0); }

// Each lambda reads the model when the description is asked for, so the descriptions follow the
// game without being registered again. They hold a reference to the engine, so the engine must
// outlive these widgets.
void TableKeys::describeWidgets() {
  TableWindow* t = table();
  const GameEngine& engine = m_session.engine();

  for (int k = 1; k <= kHandSize; ++k) {
    Describe(
        t->humanSlot(k),
        [&engine, k] {
          const TableModel& m = engine.model();
          return AccessInfo{QAccessible::Button, SpokenName(m.CardAt(m.hand(Side::Covek, k)).CardId)};
        },
        [this, k] { m_session.playHumanCard(k); });
    HideWhen(t->humanSlot(k), [&engine, k] { return !engine.model().hand(Side::Covek, k).inPlay(); });

    // The machine's cards are described as plain pictures and are never pressed. A face-down card
    // is named only as face down, so its identity is not revealed.
    Describe(t->machineSlot(k), [&engine, k] {
      const TableModel& m = engine.model();
      const HandSlot& s = m.hand(Side::Machina, k);
      return AccessInfo{QAccessible::Graphic, s.faceUp ? SpokenName(m.CardAt(s).CardId) : FaceDownName()};
    });
    HideWhen(t->machineSlot(k), [&engine, k] {
      const HandSlot& s = engine.model().hand(Side::Machina, k);
      return s.parked() || s.card == 0;
    });
  }

  for (int k = 1; k <= kMaxTableSlots; ++k) {
    // A table card is a checkable control whose checked state is its marked state. It carries the
    // hint word while the current hint takes it, and activating it toggles the selection like a
    // click.
    Describe(
        t->tableSlot(k),
        [this, &engine, k] {
          const TableSlot& s = engine.model().slot(k);
          return AccessInfo{QAccessible::CheckBox, SpokenName(engine.model().CardAt(s).CardId),
                            hinted(k) ? tr(kHinted) : QString(), true, s.marked};
        },
        [this, k] { m_session.toggleSelection(k); });
    HideWhen(t->tableSlot(k), [&engine, k] { return engine.model().slot(k).card == 0; });
    // The marker's colour is the card's selected state.
    HideAlways(t->marker(k));
  }

  // The deck: two pictures, the lower one only edging out under the other.
  HideAlways(t->findChild<QWidget*>("Spil1"));
  // Only the upper deck picture is described, and it is hidden whenever the model hides the deck.
  QWidget* deck = t->findChild<QWidget*>("Spil2");
  Describe(deck, [] {
    return AccessInfo{QAccessible::Graphic, tr("spil"), FaceDownName()};
  });
  HideWhen(deck, [&engine] { return !engine.model().deckVisible; });

  Describe(
      dealLabel(),
      [label = qobject_cast<QLabel*>(dealLabel())] { return AccessInfo{QAccessible::Button, label->text()}; },
      [this, &engine] {
        // DealAllowed is read before deal() changes it. Only when a deal really happened does the
        // focus jump to the first control, which is the new hand.
        const bool dealt = engine.model().DealAllowed;
        m_session.deal();
        if (dealt) {
          const QList<QWidget*> order = focusOrder();
          if (!order.isEmpty()) moveFocus(order.first());
        }
      });
  // Until the reveal mode, the button waits below the client area, a secret.
  HideWhen(revealButton(), [&engine] { return !engine.revealMode(); });
}

// Anything outside the hand cards, table cards, deal label and reveal button is never focusable,
// so handle() treats focus on such a widget as no focus.
bool TableKeys::focusable(const QWidget* widget) const {
  if (!widget) return false;
  const TableModel& m = m_session.engine().model();
  if (const int k = handSlotOf(widget)) return m.hand(Side::Covek, k).inPlay();
  if (const int k = tableSlotOf(widget)) return m.slot(k).card != 0 && !widget->isHidden();
  if (widget == dealLabel()) return m.label1Visible && m.DealAllowed;
  if (widget == revealButton()) return m_session.engine().revealMode();
  return false;
}

// The hand comes first, then the table in its designed order and any cards past kTableSlots, then
// the deal label and the reveal button. Only controls that are focusable now are kept, so the list
// can be empty.
QList<QWidget*> TableKeys::focusOrder() const {
  TableWindow* t = table();
  QList<QWidget*> order;
  for (int k = 1; k <= kHandSize; ++k) order << t->humanSlot(k);
  for (int k : kTableTabOrder) order << t->tableSlot(k);
  for (int k = kTableSlots + 1; k <= kMaxTableSlots; ++k) order << t->tableSlot(k);
  order << dealLabel() << revealButton();
  QList<QWidget*> shown;
  for (QWidget* w : order) {
    if (focusable(w)) shown << w;
  }
  return shown;
}

// Uses the Tab reason so that focus tracking treats this as a keyboard move. It also records the
// card's position and hand slot, which keepFocus needs once this control is gone.
void TableKeys::moveFocus(QWidget* to) {
  if (!to) return;
  to->setFocus(Qt::TabFocusReason);
  m_lastFocus = to;
  m_lastCentre = Centre(to);
  m_lastHandSlot = handSlotOf(to);
}

// Does nothing while the window is hidden. If the focused control is still usable it is only
// recorded. Otherwise a replacement is chosen from the last recorded position.
void TableKeys::keepFocus() {
  TableWindow* t = table();
  if (!t->isVisible()) return;
  QWidget* focus = t->focusWidget();
  if (focus && focus != t && focusable(focus)) {
    m_lastFocus = focus;
    m_lastCentre = Centre(focus);
    m_lastHandSlot = handSlotOf(focus);
    return;
  }
  const QList<QWidget*> order = focusOrder();
  QWidget* to = nullptr;
  if (m_lastHandSlot != 0) {
    // A played card: the next card to its right, else to its left.
    for (int k = m_lastHandSlot + 1; k <= kHandSize && !to; ++k) {
      if (focusable(t->humanSlot(k))) to = t->humanSlot(k);
    }
    for (int k = m_lastHandSlot - 1; k >= 1 && !to; --k) {
      if (focusable(t->humanSlot(k))) to = t->humanSlot(k);
    }
  } else if (m_lastFocus && tableSlotOf(m_lastFocus) != 0) {
    // A taken table card: the nearest card left on the table.
    int best = INT_MAX;
    // The remembered centre is used because the taken card's widget may already be hidden or
    // empty.
    for (QWidget* w : order) {
      if (tableSlotOf(w) == 0) continue;
      const int d = (Centre(w) - m_lastCentre).manhattanLength();
      if (d < best) {
        best = d;
        to = w;
      }
    }
  }
  // The first control in order is the fallback. With no control at all, the focus is cleared so
  // that it does not stay on a control that is gone.
  if (!to && !order.isEmpty()) to = order.first();
  if (to) {
    // Quietly: no key moved it, so the window's own reason.
    to->setFocus(Qt::OtherFocusReason);
    m_lastFocus = to;
    m_lastCentre = Centre(to);
    m_lastHandSlot = handSlotOf(to);
  } else if (focus && focus != t) {
    focus->clearFocus();
  }
}

// A control that is not focusable loses even Tab focus, so Tab and the focus frame can never land
// on an empty slot.
void TableKeys::refresh() {
  TableWindow* t = table();
  QList<QWidget*> all;
  for (int k = 1; k <= kHandSize; ++k) all << t->humanSlot(k);
  for (int k = 1; k <= kMaxTableSlots; ++k) all << t->tableSlot(k);
  all << dealLabel() << revealButton();
  // Reachable by Tab only: a mouse click on a card must not move the focus.
  for (QWidget* w : all) w->setFocusPolicy(focusable(w) ? Qt::TabFocus : Qt::NoFocus);

  // The hint is dropped as soon as any state it was computed from has changed. showMarks must
  // follow, to hide the dropped hint's marks, and keepFocus comes last, once the widgets are
  // settled.
  if (m_hint && snapshot(m_hint->handSlot) != m_hint->snapshot) clearHint();
  showMarks();
  keepFocus();
}

// Returns true for every command the table answers, even when it only speaks. It returns false
// only for commands it leaves to its caller.
bool TableKeys::handle(KeyCommand command) {
  TableWindow* t = table();
  const GameEngine& engine = m_session.engine();
  const TableModel& m = engine.model();
  QWidget* focus = t->focusWidget();
  if (focus && !focusable(focus)) focus = nullptr;
  const QList<QWidget*> order = focusOrder();
  // A key that finds nothing to act on says so: a screen reader hears no
  // focus move onto the widget that already has it, and no change where
  // none was made.
  const auto nothingHere = [this] {
    const QString why = notNow();
    say(why.isEmpty() ? tr("Nema karata ni dugmadi za fokus.") : why);
  };

  switch (command) {
    case KeyCommand::NextControl:
    case KeyCommand::PreviousControl: {
      if (order.isEmpty()) {
        nothingHere();
        return true;
      }
      const bool next = command == KeyCommand::NextControl;
      const qsizetype n = order.size();
      const qsizetype at = focus ? order.indexOf(focus) : -1;
      // The index wraps around. For example, with n = 5, Tab from index 4 goes to 0 and Shift+Tab
      // from 0 goes to (0 + 4) % 5 = 4. Without a usable focus, Tab starts at the first control
      // and Shift+Tab at the last.
      const qsizetype to = at < 0 ? (next ? 0 : n - 1) : (at + (next ? 1 : n - 1)) % n;
      moveFocusOrSay(order.at(to));
      return true;
    }
    case KeyCommand::Left:
    case KeyCommand::Right:
    case KeyCommand::Up:
    case KeyCommand::Down:
      if (order.isEmpty()) {
        nothingHere();
      } else if (!focus) {
        moveFocus(order.first());
      } else {
        moveFocusOrSay(NearestInDirection(focus, order, command));
      }
      return true;
    case KeyCommand::Press:
    case KeyCommand::Confirm:
      if (!focus) {
        nothingHere();
      } else if (handSlotOf(focus) && !notNow().isEmpty()) {
        say(notNow());
      } else if (tableSlotOf(focus) && m.CurrentTurn == Side::Machina) {
        say(notNow());
      } else {
        press(focus);
      }
      return true;
    case KeyCommand::Hint:
      if (!notNow().isEmpty()) {
        say(notNow());
      } else if (const int k = handSlotOf(focus)) {
        showHint(k);
      } else {
        say(tr("Savet je za kartu iz vase ruke: fokus nije na njoj."));
      }
      return true;
    case KeyCommand::Deal:
      // A deal the player cannot make yet is explained by the game state. A game not started or
      // already over gets notNow's reason, and any other case means the hands still hold cards.
      if (QWidget* deal = dealLabel(); focusable(deal)) {
        press(deal);
      } else if (m.PassNumber == 0 || engine.gameOver()) {
        say(notNow());
      } else {
        say(tr("Deljenje jos nije moguce: ruke nisu prazne."));
      }
      return true;
    case KeyCommand::Reveal:
      if (engine.revealMode()) {
        // After pressing the button, the machine's face-up cards still in play are read out,
        // because the reveal alone only changes pictures.
        press(revealButton());
        QStringList cards;
        for (int k = 1; k <= kHandSize; ++k) {
          const HandSlot& s = m.hand(Side::Machina, k);
          if (s.inPlay() && s.faceUp) cards << SpokenName(m.CardAt(s).CardId);
        }
        say(cards.isEmpty() ? tr("Masina nema karata u ruci.")
                              : tr("Karte masine: %1.").arg(cards.join(QStringLiteral(", "))));
      } else {
        say(tr("Dugmeta Otvori karte nema na stolu."));
      }
      return true;
    case KeyCommand::Status:
      m_announcer.sayWhereTheGameStands();
      return true;
    case KeyCommand::Hand:
      say(handText());
      return true;
    case KeyCommand::Table:
      say(tableText());
      return true;
    case KeyCommand::Cancel: {
      // Only non-empty marked slots count as a selection to cancel. All the toggles run inside one
      // act() call.
      bool any = false;
      for (int k = 1; k <= kMaxTableSlots; ++k) any = any || (m.slot(k).card != 0 && m.slot(k).marked);
      if (m.CurrentTurn != Side::Covek) {
        say(notNow());
      } else if (!any) {
        say(tr("Nema izabranih karata."));
      } else {
        m_session.act([](GameEngine& e) {
          for (int k = 1; k <= kMaxTableSlots; ++k) {
            if (e.model().slot(k).marked) e.ToggleSelection(k);
          }
        });
        say(tr("Izbor ponisten."));
      }
      return true;
    }
    default:
      // Digits map to table cards by their position in numberedTableSlots.
      if (const int number = TableCardNumber(command)) {
        toggleNumbered(number);
        return true;
      }
      return false;
  }
}

void TableKeys::say(const QString& text) { m_announcer.say(text); }

// When there is no target, or the target is already focused, the reader is told the focused
// control's name, since no focus change would be announced.
void TableKeys::moveFocusOrSay(QWidget* to) {
  QWidget* focus = table()->focusWidget();
  if (to && to != focus) {
    moveFocus(to);
    return;
  }
  if (focus) say(tr(kStays).arg(CurrentAccessInfo(focus).name));
}

// The checks run in order of priority: not started, over, hands empty, then the machine's turn. An
// empty result means that the player may act now. A blank machine name on the score sheet falls
// back to the default name.
QString TableKeys::notNow() const {
  const GameEngine& engine = m_session.engine();
  const TableModel& m = engine.model();
  if (m.PassNumber == 0) return tr("Igra jos nije pocela. Novu igru pocinje Nova Igra.");
  if (engine.gameOver()) return tr("Igra je zavrsena. Novu igru pocinje Nova Igra.");
  if (m.DealAllowed) return tr("Ruke su prazne, P deli.");
  if (m.CurrentTurn != Side::Covek || engine.machinePending()) {
    QString machine = ShownName(engine.sheet().Name(Side::Machina));
    if (machine.trimmed().isEmpty()) machine = ShownName("Masina");
    return tr("Na potezu je %1.").arg(machine);
  }
  return {};
}

// The numbers follow the Tab order, so tableText, which reads the cards out, and the digit keys
// agree. For example, if only slots 5 and 7 hold cards, 1 means slot 5 and 2 means slot 7.
std::vector<int> TableKeys::numberedTableSlots() const {
  std::vector<int> numbered;
  for (QWidget* w : focusOrder()) {
    if (const int k = tableSlotOf(w)) numbered.push_back(k);
  }
  return numbered;
}

QString TableKeys::handText() const {
  const TableModel& m = m_session.engine().model();
  QStringList cards;
  for (int k = 1; k <= kHandSize; ++k) {
    const HandSlot& s = m.hand(Side::Covek, k);
    if (s.inPlay()) cards << SpokenName(m.CardAt(s).CardId);
  }
  if (cards.isEmpty()) return tr("Ruka je prazna.");
  return tr("Ruka, %1: %2.").arg(CardCount(static_cast<int>(cards.size())), cards.join(QStringLiteral(", ")));
}

QString TableKeys::tableText() const {
  const TableModel& m = m_session.engine().model();
  const std::vector<int> numbered = numberedTableSlots();
  if (numbered.empty()) return tr("Sto je prazan.");
  // The machine's announced capture marks the cards it takes, not a choice
  // of the player's.
  const QString marked = m.CurrentTurn == Side::Machina ? tr("masina je nosi") : tr("izabrana");
  QString text = tr("Sto, %1.").arg(CardCount(static_cast<int>(numbered.size())));
  int number = 0;
  for (int k : numbered) {
    text += QStringLiteral(" %1 %2").arg(++number).arg(SpokenName(m.CardAt(m.slot(k)).CardId));
    if (m.slot(k).marked) text += QStringLiteral(", ") + marked;
    if (hinted(k)) text += QStringLiteral(", ") + tr(kHinted);
    text += u'.';
  }
  return text;
}

void TableKeys::toggleNumbered(int number) {
  const std::vector<int> numbered = numberedTableSlots();
  // A number past the count is rejected before the turn is checked, so the player hears that the
  // card is missing even on the machine's turn.
  if (number > static_cast<int>(numbered.size())) {
    say(numbered.empty() ? tr("Sto je prazan.") : tr("Na stolu nema karte %1.").arg(number));
    return;
  }
  const int k = numbered[static_cast<std::size_t>(number - 1)];
  if (m_session.engine().model().CurrentTurn == Side::Machina) {
    say(notNow());
    return;
  }
  m_session.toggleSelection(k);
  // The model is read again after the toggle so that the spoken state is the new one.
  const TableModel& m = m_session.engine().model();
  say(QStringLiteral("%1 %2.").arg(SpokenName(m.CardAt(m.slot(k)).CardId),
                                   m.slot(k).marked ? tr("izabrana") : tr("nije izabrana")));
}

// A real push button gets click(), as a mouse press would give it. Any painted control is run
// through the action registered for it in describeWidgets.
void TableKeys::press(QWidget* widget) {
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    button->click();
    return;
  }
  Activate(widget);
}

// Records the table's card ids, the hinted hand card and whether it is in play, whose turn it is,
// and the deal and pass numbers. refresh() drops the hint when any of these differs.
TableKeys::Snapshot TableKeys::snapshot(int handSlot) const {
  const TableModel& m = m_session.engine().model();
  Snapshot s;
  s.table.reserve(kMaxTableSlots);
  for (const TableSlot& t : m.table) s.table.push_back(t.card);
  const HandSlot& h = m.hand(Side::Covek, handSlot);
  s.hand = h.card;
  s.handInPlay = h.inPlay();
  s.humanTurn = m.CurrentTurn == Side::Covek;
  s.deal = m.DealNumber;
  s.pass = m.PassNumber;
  return s;
}

// Slots outside 1..kHandSize and cards that cannot be played now are ignored without a word.
void TableKeys::showHint(int handSlot) {
  const TableModel& m = m_session.engine().model();
  if (handSlot < 1 || handSlot > kHandSize) return;
  const HandSlot& h = m.hand(Side::Covek, handSlot);
  // Only for a card the human could play now.
  if (!h.inPlay() || m.CurrentTurn != Side::Covek) return;

  const std::optional<Hint> hint = HintCapture(m, handSlot);
  // The hint is stored even when it takes nothing, with no table slots, so that its snapshot still
  // clears the note once the game moves on.
  m_hint = ShownHint{handSlot, hint ? hint->tableSlots : std::vector<int>{}, snapshot(handSlot)};
  showMarks();

  if (hint) {
    m_note->hide();
  } else {
    TableWindow* t = table();
    m_note->setText(tr(kNoCapture));
    m_note->adjustSize();
    const QRect card = t->humanSlot(handSlot)->geometry();
    // The note sits 6 pixels above the card and at least 4 pixels from the window's left, right
    // and top edges. The std::max keeps the clamp's range valid when the note is wider than the
    // window, in which case it stays at 4.
    const int left = std::clamp(card.left(), 4, std::max(4, t->width() - m_note->width() - 4));
    m_note->move(left, std::max(4, card.top() - m_note->height() - 6));
    m_note->show();
    m_note->raise();
  }
  m_announcer.sayHint(m.CardAt(h).CardId, hint ? &*hint : nullptr);
  // Runs after the marks change, since the table cards' descriptions now carry the hint word.
  PublishAccessChanges();
}

void TableKeys::clearHint() {
  m_hint.reset();
  m_note->hide();
  showMarks();
}

bool TableKeys::hinted(int tableSlot) const {
  if (!m_hint) return false;
  const std::vector<int>& s = m_hint->tableSlots;
  return std::find(s.begin(), s.end(), tableSlot) != s.end();
}

// Returns nullptr for a slot out of range or for a mark that has not been created yet.
QWidget* TableKeys::hintMark(int tableSlot) const {
  if (tableSlot < 1 || tableSlot > kMaxTableSlots) return nullptr;
  return m_marks[static_cast<std::size_t>(tableSlot - 1)];
}

// Marks are created on a card's first hint and then reused. They are kept away from assistive
// technology, and each one is placed over its card every time.
void TableKeys::showMarks() {
  TableWindow* t = table();
  bool raised = false;
  for (int k = 1; k <= kMaxTableSlots; ++k) {
    QWidget*& mark = m_marks[static_cast<std::size_t>(k - 1)];
    const bool on = hinted(k);
    if (!on) {
      if (mark) mark->hide();
      continue;
    }
    if (!mark) {
      mark = new HintMark(t);
      mark->setObjectName(QString("savet%1").arg(k));
      HideAlways(mark);
    }
    mark->setGeometry(t->tableSlot(k)->geometry());
    mark->show();
    mark->raise();
    raised = true;
  }
  // The focus frame stays on top of the marks.
  if (!raised) return;
  // The frame is found by object name and raised only when a mark was raised, so that the focus
  // frame is never covered by a mark.
  if (QWidget* frame = t->findChild<QWidget*>("keyboardFocusFrame")) frame->raise();
}

}  // namespace zemrik
