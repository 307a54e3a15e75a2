/*
 * Handles the table window's events: new game, dealing, the human's move, the capture and lay-down
 * both sides use, the end-of-move check, saving and restoring the position, and the close
 * warnings. A deal hands shuffled deck positions to the hand slots. A human move checks the marked
 * table slots against the played card, then captures, lays down or refuses. A capture or lay-down
 * then runs EndOfMoveCheck, which opens the next deal or ends the pass, and Timer3 starts the
 * machine's turn. The kind of pending machine move is the state that links position(), Restore and
 * the timers.
 */
#include "play/game_engine.h"

#include <algorithm>
#include <array>

#include "rules/capture.h"
#include "rules/selection.h"
#include "scoring/settlement.h"

namespace zemrik {

namespace {

// Close attempts on the table window, by the count before the attempt.
constexpr std::array<const char*, 5> kCloseWarnings{
    "Za izlaz iz igre koristiti taster IZLAZ", "Kombinacija ALT + F4 nije predvidjena!",
    "Samo probaj jos jednom!", "Poslednja opomena !", "Varanje omoguceno !"};

// First deck position of each block a deal hands out; slot k gets first + k - 1.
struct DealBlocks {
  int machine;
  int human;
};
// Deal 2, for example, gives the machine positions 17..22 and the human 23..28; deal 4 ends at 52,
// and deal 1 leaves positions 1..4 for the table.
constexpr std::array<DealBlocks, 4> kDealBlocks{{{5, 11}, {17, 23}, {29, 35}, {41, 47}}};

}  // namespace

GameEngine::GameEngine(TimerPort& timers, MessagePort& messages, std::uint64_t seed)
    : m_timers(timers), m_messages(messages), m_random(seed) {
  // The model starts with its program-start values: park position, slot
  // homes, no marker on, no card back yet.
}

void GameEngine::AddObserver(GameObserver* observer) {
  // A null or already added observer is ignored, so each observer hears an event once.
  if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end()) {
    m_observers.push_back(observer);
  }
}

void GameEngine::RemoveObserver(GameObserver* observer) {
  // Removes every copy; an observer that was never added leaves the list as it was.
  m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

Position GameEngine::position() const {
  Position p;
  p.model = m_model;
  p.sheet = m_sheet;
  p.random = m_random;
  p.level = m_level;
  p.paceMs = m_timer1Interval;
  p.cardBack = m_cardBack;
  p.geniusSelected = m_geniusSelected;
  p.gameOver = m_gameOver;
  // A "Majstor" move still being worked out is saved as waiting on Timer3, like a search, so after
  // a restore its turn starts again.
  switch (m_pending) {
    case Pending::None: break;
    case Pending::Search:
    case Pending::Think: p.armed = TimerId::Timer3; break;
    case Pending::Capture: p.armed = TimerId::Timer1; break;
    case Pending::Discard: p.armed = TimerId::Timer2; break;
  }
  return p;
}

void GameEngine::Restore(const Position& p) {
  // Without this, a timer or thinker answer of the replaced position could act on the restored
  // one; the ticket bump makes MachineMoveKnown drop such an answer.
  DropPendingMove();
  m_model = p.model;
  m_sheet = p.sheet;
  m_random = p.random;
  m_level = p.level;
  m_timer1Interval = p.paceMs;
  m_cardBack = p.cardBack;
  m_geniusSelected = p.geniusSelected;
  m_gameOver = p.gameOver;
  if (!p.armed) return;
  switch (*p.armed) {
    case TimerId::Timer1: StartTimer(TimerId::Timer1, Pending::Capture); break;
    case TimerId::Timer2: StartTimer(TimerId::Timer2, Pending::Discard); break;
    case TimerId::Timer3: StartTimer(TimerId::Timer3, Pending::Search); break;
  }
}

GameState GameEngine::State() const {
  return GameState::FromTable(m_model, CurrentTotals(), m_gameOver);
}

bool GameEngine::DealDue() const {
  // CurrentTurn is empty before the first game, so no deal is due then.
  return m_model.DealAllowed && m_model.DealNumber < 4 && m_model.CurrentTurn && !m_gameOver;
}

std::optional<Side> GameEngine::CurrentSide() const {
  if (m_gameOver || DealDue()) return std::nullopt;
  return m_model.CurrentTurn;
}

void GameEngine::Apply(const Action& action) {
  if (action.kind == Action::Kind::Deal) {
    Label1Click();
    return;
  }
  // The loop stops at 0 or past the last table slot; each slot is toggled once, so a slot already
  // marked would end up unmarked.
  for (int k = NextMarkedSlot(action.table, 0); k != 0 && k <= kMaxTableSlots; k = NextMarkedSlot(action.table, k)) {
    ToggleSelection(k);
  }
  PlayHumanCard(action.hand);
}

void GameEngine::SetPlayerName(Side side, std::string name) {
  // At most eight characters; the name is UTF-8, so count lead bytes and
  // never cut a character in two.
  int characters = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Every byte not of the form 10xxxxxx starts a character; a nine-letter ASCII name is cut by
    // resize(8), and an eight-character name keeps all the continuation bytes of its last
    // character.
    const bool lead = (static_cast<unsigned char>(name[i]) & 0xC0) != 0x80;
    if (lead && ++characters > ScoreSheet::kMaxNameLength) {
      name.resize(i);
      break;
    }
  }
  m_sheet.SetName(side, std::move(name));
}

std::string GameEngine::PileCaption() const {
  const int n = m_model.pile.count();
  // Five captured cards, for example, give "Odnesene karte : 5".
  return n == 0 ? "Odnesene karte" : "Odnesene karte : " + std::to_string(n);
}

Totals GameEngine::CurrentTotals() const {
  return {m_sheet.Total(Side::Covek), m_sheet.Total(Side::Machina)};
}

EffectiveMasks GameEngine::CurrentMasks() const {
  return EffectiveMasks(m_model.MaskList, m_model.UsedTableSlots());
}

void GameEngine::ResetSelection() {
  m_model.SelectionCode = 0;
  m_model.SelectionText.clear();
}

void GameEngine::DropPendingMove() {
  m_timers.Stop(TimerId::Timer1);
  m_timers.Stop(TimerId::Timer2);
  m_timers.Stop(TimerId::Timer3);
  if (m_pending == Pending::Think && m_thinker) m_thinker->Cancel();
  // A thinker answer carrying the old ticket no longer matches and is dropped.
  ++m_thinkTicket;
  m_pending = Pending::None;
}

void GameEngine::StartTimer(TimerId id, Pending next) {
  // Set before Start, so a handler fired at once already sees the new pending kind.
  m_pending = next;
  switch (id) {
    case TimerId::Timer1: m_timers.Start(id, m_timer1Interval); break;
    case TimerId::Timer2: m_timers.Start(id, kTimer2IntervalMs); break;
    case TimerId::Timer3: m_timers.Start(id, kTimer3IntervalMs); break;
  }
}

void GameEngine::NewGame(const NewGameOptions& options) {
  // A machine move of the old game may still be pending on a timer or being
  // worked out; it must not act on the fresh table.
  DropPendingMove();
  m_gameOver = false;

  // The dialog's OK brings the deck and "Podeli" back into view.
  m_model.deckVisible = true;
  m_model.label1Visible = true;

  m_model.CurrentTurn = options.first;
  m_level = options.level;
  m_model.MaskList = MaskListFor(options.level);
  m_geniusSelected = options.level == Level::Genije;
  m_model.catalogue.ApplyFaceDesign(options.design);
  m_model.caption = "Zemrik";
  // A pace outside kMinPaceMs..kMaxPaceMs is pulled to the nearer bound.
  m_timer1Interval = std::clamp(options.paceMs, kMinPaceMs, kMaxPaceMs);
  m_model.ClearMarkers();
  for (int k = 1; k <= kHandSize; ++k) m_model.ParkHandSlot(Side::Machina, k);
  for (int k = 1; k <= kHandSize; ++k) m_model.ParkHandSlot(Side::Covek, k);
  m_model.ClearTable();
  m_model.DealAllowed = true;
  m_model.DealNumber = 0;
  // The piles and scores are cleared at the next window activation, by ApplyPendingClears, not
  // here.
  m_model.ClearPilesPending = true;
  m_model.ClearScoresPending = true;
  m_model.PassNumber = 1;
  ResetSelection();
  m_model.lastTrick.fill(0);
  Notify(&GameObserver::OnNewGame, options);
}

void GameEngine::ApplyPendingClears() {
  if (m_model.ClearPilesPending) {
    m_model.ClearPilesPending = false;
    ClearCapturedPile();
  }
  if (m_model.ClearScoresPending) {
    m_model.ClearScoresPending = false;
    m_sheet.ResetScoreSheet();
  }
}

void GameEngine::Label1Click() {
  // Repeated clicks during a deal, or after the fourth deal, do nothing.
  if (!m_model.DealAllowed || m_model.DealNumber >= 4) return;
  m_model.RestoreHandSlots();
  m_model.DealNumber += 1;
  const int deal = m_model.DealNumber;
  m_model.caption = "Zemrik - deljenje: " + std::to_string(deal);

  DealEvent event;
  event.pass = m_model.PassNumber;
  event.deal = deal;
  // With no turn set the event names the human as lead.
  event.lead = m_model.CurrentTurn.value_or(Side::Covek);
  // Only the first deal shuffles; later deals take further blocks of the same shuffled catalogue,
  // so the event's deck stays empty for them.
  if (deal == 1) {
    m_model.catalogue.Shuffle(m_random);
    // Table slots 1..4 take deck positions 1..4.
    for (int k = 1; k <= 4; ++k) m_model.slot(k).card = k;
    event.deck.reserve(kDeckSize);
    for (DeckPosition p = 1; p <= kDeckSize; ++p) event.deck.push_back(m_model.catalogue[p].CardId);
  }
  // Deal 1..4 maps to index 0..3; the guard above keeps deal within 4.
  const DealBlocks& block = kDealBlocks[static_cast<std::size_t>(deal - 1)];
  for (int k = 1; k <= kHandSize; ++k) {
    HandSlot& s = m_model.hand(Side::Machina, k);
    s.card = block.machine + k - 1;
    s.faceUp = false;
  }
  if (deal == 4) {
    // The deck is used up.
    m_model.deckVisible = false;
    m_model.label1Visible = false;
  }
  for (int k = 1; k <= kHandSize; ++k) m_model.hand(Side::Covek, k).card = block.human + k - 1;
  m_model.DealAllowed = false;
  Notify(&GameObserver::OnDeal, event);

  // The machine answers a deal it leads at once, without the pause that
  // follows a human move.
  if (m_model.CurrentTurn == Side::Machina) StartMachineMove();
}

void GameEngine::ToggleSelection(int k) { zemrik::ToggleSelection(m_model, k); }

void GameEngine::PlayHumanCard(int k) {
  // Ignored when it is not the human's turn, the slot is out of range or the slot holds no card.
  if (m_model.CurrentTurn != Side::Covek) return;
  if (k < 1 || k > kHandSize) return;
  const HandSlot& played = m_model.hand(Side::Covek, k);
  if (!played.inPlay()) return;

  m_model.PlayedSlot = k;
  MoveEvent move;
  move.side = Side::Covek;
  move.hand = k;
  move.card = m_model.CardAt(played).CardId;
  // Sets CaptureAllowed from the marked slots and the played card's value.
  ValidateCapture(m_model, m_model.CardAt(played).Value);

  bool anyMarked = false;
  // Tells a plain lay-down, with nothing marked, apart from a capture attempt the rules refuse.
  for (const TableSlot& t : m_model.table) anyMarked = anyMarked || t.marked;

  if (m_model.CaptureAllowed) {
    move.result = MoveResult::Capture;
    Capture(Side::Covek, k, move);
    ResetSelection();
    m_model.CurrentTurn = Side::Machina;
    move.totals = CurrentTotals();
    Notify(&GameObserver::OnMove, move);
  } else if (!anyMarked) {
    move.result = MoveResult::LayDown;
    m_model.CurrentTurn = Side::Machina;
    // The free slot is chosen while the played card is still in the hand.
    LayDown(Side::Covek, k, m_model.SlotForLaidCard(), move);
    ResetSelection();
    move.totals = CurrentTotals();
    Notify(&GameObserver::OnMove, move);
  } else {
    // A refused selection: the markers go back, the human moves again.
    for (int j = 1; j <= kMaxTableSlots; ++j) {
      if (m_model.slot(j).marked) move.select.push_back(j);
    }
    m_model.ClearMarkers();
    ResetSelection();
    move.result = MoveResult::Refused;
    Notify(&GameObserver::OnMove, move);
    // Returns before EndOfMoveCheck and Timer3: the turn stays with the human and the event's
    // totals stay zero.
    return;
  }

  EndOfMoveCheck();
  // When both hands are empty, EndOfMoveCheck has opened the next deal or ended the pass, so there
  // is no machine move to search.
  if (m_model.EmptyHandSlots < 2 * kHandSize) StartTimer(TimerId::Timer3, Pending::Search);
}

void GameEngine::Capture(Side side, int handSlot, MoveEvent& move) {
  // The human's cards go to the captured pile; the machine keeps none, and
  // only its latest trick stays on view.
  std::size_t nextImage = 0;
  // Cleared first so that only this trick shows; cards beyond its size are not kept.
  if (side == Side::Machina) m_model.lastTrick.fill(0);
  auto keep = [&](CardId card) {
    if (side == Side::Covek) {
      m_model.AddToPile(card);
    } else if (nextImage < m_model.lastTrick.size()) {
      m_model.lastTrick[nextImage++] = card;
    }
  };

  int points = 0;
  // Slots are scanned in ascending order, so select and taken come out ascending and in matching
  // order.
  for (int j = 1; j <= kMaxTableSlots; ++j) {
    TableSlot& t = m_model.slot(j);
    if (!t.marked) continue;
    t.marked = false;
    const CardRecord& r = m_model.CardAt(t);
    keep(r.CardId);
    points += r.Points;
    t.card = 0;
    move.select.push_back(j);
    move.taken.push_back(r.CardId);
  }
  const CardRecord& r = m_model.CardAt(m_model.hand(side, handSlot));
  move.card = r.CardId;
  keep(r.CardId);
  points += r.Points;
  m_model.ParkHandSlot(side, handSlot);
  // The sweep test runs on the compacted table, after the taken cards are gone.
  m_model.CompactTable();

  m_model.TestTableEmpty();
  // The sweep flag goes to the score sheet with the card points of the capture.
  ScoreCapture(m_sheet, side, m_model.PassNumber, points, m_model.TableEmpty);
  m_model.LastCapturer = side;
  move.points = points;
  move.sweep = m_model.TableEmpty;
}

void GameEngine::LayDown(Side side, int handSlot, int to, MoveEvent& move) {
  HandSlot& played = m_model.hand(side, handSlot);
  move.hand = handSlot;
  move.card = m_model.CardAt(played).CardId;
  move.to = to;
  m_model.slot(to).card = played.card;
  played.card = 0;
  m_model.ParkHandSlot(side, handSlot);
}

void GameEngine::EndOfMoveCheck() {
  m_model.CountEmptyHandSlots();
  // Goes on only when every slot of both hands is empty.
  if (m_model.EmptyHandSlots != 2 * kHandSize) return;
  // After the fourth deal no cards are left to deal, so the pass ends.
  if (m_model.DealNumber == 4) {
    EndPass();
  } else {
    m_model.DealAllowed = true;
    Notify(&GameObserver::OnDealEnd, DealEndEvent{m_model.PassNumber, m_model.DealNumber});
  }
}

void GameEngine::Merac1Timer() {
  // Runs once; later ticks keep the card back already set.
  if (m_model.CardBackReady) return;
  m_cardBack = kDefaultCardBack;
  m_model.CardBackReady = true;
}

bool GameEngine::FormCloseQuery() {
  const int attempts = m_model.CloseAttempts;
  // Counts 0..4 pick warnings 0..4, and later counts show the first again; the fifth attempt shows
  // the last warning and raises the count to 5, which turns revealMode() on.
  m_messages.Show(attempts < 5 ? kCloseWarnings[static_cast<std::size_t>(attempts)]
                               : kCloseWarnings[0]);
  // The count never resets; from the fifth attempt on the reveal mode is on.
  m_model.CloseAttempts = attempts + 1;
  return false;
}

void GameEngine::Button2Click() {
  // Without the reveal mode the machine's cards stay hidden.
  if (!revealMode()) return;
  for (HandSlot& s : m_model.machine) s.faceUp = true;
}

void GameEngine::ApplyCardBack(std::optional<int> back) {
  // An empty or out-of-range back keeps the current one, but the machine's cards are always turned
  // face down.
  if (back && *back >= 1 && *back <= kCardBacks) m_cardBack = *back;
  for (HandSlot& s : m_model.machine) s.faceUp = false;
}

}  // namespace zemrik
