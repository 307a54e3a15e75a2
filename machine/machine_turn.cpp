// The machine's side of the turn cycle: the search that starts its turn,
// the announced capture and the discard.

#include "play/game_engine.h"
#include "rules/capture.h"

namespace zemrik {

// A tick left over after the pending step has changed does nothing. m_pending is cleared before
// the search, which schedules the next step itself.
void GameEngine::Timer3Timer() {
  m_timers.Stop(TimerId::Timer3);
  if (m_pending != Pending::Search) return;
  m_pending = Pending::None;
  FindMachineCapture();
  ResetSelection();
}

// Without a capture, a discard follows on Timer2. A capture is shown now and carried out later on
// Timer1, which reads the marks set here.
void GameEngine::FindMachineCapture() {
  const std::optional<CaptureChoice> choice =
      SearchCapture(ReadTable(m_model), ReadHand(m_model, Side::Machina), CurrentMasks());
  if (!choice) {
    ScheduleMachineDiscard();
    return;
  }
  AnnounceMachineCapture(*choice);
  StartTimer(TimerId::Timer1, Pending::Capture);
}

void GameEngine::AnnounceMachineCapture(const CaptureChoice& choice) {
  // Old marks are cleared first, because Timer1Timer takes every marked slot.
  m_model.ClearMarkers();
  m_model.MachinePlayedSlot = choice.handSlot;
  for (int k = NextMarkedSlot(choice.mask, 0); k != 0; k = NextMarkedSlot(choice.mask, k)) {
    // A mask may mark empty slots, so a slot is marked only when it holds a card and lies within
    // kMaxTableSlots.
    if (k <= kMaxTableSlots && m_model.slot(k).card != 0) m_model.slot(k).marked = true;
  }
  m_model.hand(Side::Machina, choice.handSlot).faceUp = true;
  if (m_observer) {
    CaptureAnnouncement shown;
    shown.hand = choice.handSlot;
    shown.card = m_model.CardAt(m_model.hand(Side::Machina, choice.handSlot)).CardId;
    // Scanning the slots in ascending order keeps select and taken aligned entry for entry.
    for (int k = 1; k <= kMaxTableSlots; ++k) {
      const TableSlot& t = m_model.slot(k);
      if (!t.marked) continue;
      shown.select.push_back(k);
      shown.taken.push_back(m_model.CardAt(t).CardId);
    }
    m_observer->OnCaptureAnnounced(shown);
  }
}

void GameEngine::ScheduleMachineDiscard() {
  m_model.SlotForLaidCard();
  StartTimer(TimerId::Timer2, Pending::Discard);
}

void GameEngine::Timer1Timer() {
  m_timers.Stop(TimerId::Timer1);
  if (m_pending != Pending::Capture) return;
  m_pending = Pending::None;

  // lastTrick is zeroed so a shorter trick leaves no card of the previous one. Images stop at the
  // array's size, while select and taken keep every card.
  m_model.lastTrick.fill(0);
  ResetSelection();
  MoveEvent move;
  move.side = Side::Machina;
  move.result = MoveResult::Capture;
  move.hand = m_model.MachinePlayedSlot;

  int points = 0;
  std::size_t nextImage = 0;
  for (int k = 1; k <= kMaxTableSlots; ++k) {
    TableSlot& t = m_model.slot(k);
    if (!t.marked) continue;
    t.marked = false;
    const CardRecord& r = m_model.CardAt(t);
    points += r.Points;
    if (nextImage < m_model.lastTrick.size()) m_model.lastTrick[nextImage++] = r.CardId;
    t.card = 0;
    move.select.push_back(k);
    move.taken.push_back(r.CardId);
  }
  const HandSlot& played = m_model.hand(Side::Machina, m_model.MachinePlayedSlot);
  const CardRecord& r = m_model.CardAt(played);
  move.card = r.CardId;
  if (nextImage < m_model.lastTrick.size()) m_model.lastTrick[nextImage++] = r.CardId;
  // The played card's points join those of the table cards. Table cards worth 1 and 2 with a
  // played card worth 1 add 4 to the pass row.
  points += r.Points;
  m_model.ParkHandSlot(Side::Machina, m_model.MachinePlayedSlot);
  m_model.CompactTable();

  m_model.TestTableEmpty();
  // A sweep counts only when this capture left the table empty.
  if (m_model.TableEmpty) m_sheet.AddSweep(Side::Machina);
  m_sheet.ShowSweepMarks();
  m_sheet.AddToPassRow(Side::Machina, m_model.PassNumber, points);
  m_model.LastCapturer = Side::Machina;
  m_sheet.RecomputeTotal(Side::Machina);
  ResetSelection();
  m_model.CurrentTurn = Side::Covek;

  move.points = points;
  move.sweep = m_model.TableEmpty;
  move.totals = CurrentTotals();
  if (m_observer) m_observer->OnMove(move);
  EndOfMoveCheck();
}

void GameEngine::Timer2Timer() {
  m_timers.Stop(TimerId::Timer2);
  if (m_pending != Pending::Discard) return;
  m_pending = Pending::None;
  ResetSelection();

  const TableCards table = ReadTable(m_model);
  const HandValues own = ReadHand(m_model, Side::Machina);
  const HandValues human = ReadHand(m_model, Side::Covek);
  // The stored test is passed in and written back, so when ChooseDiscard tests nothing the model
  // keeps its previous values.
  DiscardTest lastTested{m_model.DiscardCandidateValue, m_model.DiscardExposed};
  const int chosen =
      ChooseDiscard(table, own, human, CurrentMasks(), m_geniusSelected, &lastTested);
  m_model.DiscardCandidateValue = lastTested.candidateValue;
  m_model.DiscardExposed = lastTested.exposed;

  MoveEvent move;
  move.side = Side::Machina;
  move.result = MoveResult::LayDown;
  // Zero means no card was chosen: nothing moves and no event is sent, but the turn still passes
  // and the end-of-move check still runs.
  if (chosen != 0) {
    int to = m_model.FreeTableSlot;
    // The prepared free slot is used unless it is out of range or already holds a card.
    if (to < 1 || to > kMaxTableSlots || m_model.slot(to).card != 0) to = m_model.SlotForLaidCard();
    HandSlot& s = m_model.hand(Side::Machina, chosen);
    move.hand = chosen;
    move.card = m_model.CardAt(s).CardId;
    move.to = to;
    m_model.slot(to).card = s.card;
    s.card = 0;
    m_model.ParkHandSlot(Side::Machina, chosen);
  }
  m_model.CurrentTurn = Side::Covek;
  ResetSelection();
  move.totals = CurrentTotals();
  if (m_observer && chosen != 0) m_observer->OnMove(move);
  EndOfMoveCheck();
}

}  // namespace zemrik
