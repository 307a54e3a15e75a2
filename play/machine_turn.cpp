// The machine's side of the turn cycle: the search that starts its turn,
// the announced capture and the discard. The choices come from the pure
// functions of machine/; the moves themselves are the ones the human makes.

#include "play/game_engine.h"

namespace zemrik {

void GameEngine::Timer3Timer() {
  m_timers.Stop(TimerId::Timer3);
  if (m_pending != Pending::Search) return;
  m_pending = Pending::None;
  StartMachineMove();
  ResetSelection();
}

void GameEngine::StartMachineMove() {
  if (m_level != Level::Majstor) {
    FindMachineCapture();
    return;
  }
  // The view is all the search is given: the machine's hand, the table, what
  // was captured, the scores.
  const InformationSet view = ViewOf(State(), Side::Machina);
  m_pending = Pending::Think;
  const std::uint64_t ticket = ++m_thinkTicket;
  if (m_thinker) {
    m_thinker->Think(view, m_majstorPlays, ticket);
  } else {
    MachineMoveKnown(ticket, MajstorMove(view, m_majstorPlays));
  }
}

void GameEngine::MachineMoveKnown(std::uint64_t ticket, const std::optional<Action>& move) {
  if (m_pending != Pending::Think || ticket != m_thinkTicket) return;
  m_pending = Pending::None;
  const GameState state = State();
  if (!move || move->kind == Action::Kind::Deal || state.CurrentSide() != Side::Machina || !state.IsLegal(*move)) {
    // Only a position no game reaches leaves the search without a move; the
    // machine then plays as the designed levels do.
    FindMachineCapture();
    return;
  }
  if (move->kind == Action::Kind::Capture) {
    AnnounceMachineCapture(CaptureChoice{move->hand, move->table, MaskCardCount(move->table), 0});
    StartTimer(TimerId::Timer1, Pending::Capture);
    return;
  }
  m_model.MachinePlayedSlot = move->hand;
  ScheduleMachineDiscard();
}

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
  m_model.ClearMarkers();
  m_model.MachinePlayedSlot = choice.handSlot;
  for (int k = NextMarkedSlot(choice.mask, 0); k != 0; k = NextMarkedSlot(choice.mask, k)) {
    if (k <= kMaxTableSlots && m_model.slot(k).card != 0) m_model.slot(k).marked = true;
  }
  m_model.hand(Side::Machina, choice.handSlot).faceUp = true;
  if (m_observers.empty()) return;
  CaptureAnnouncement shown;
  shown.hand = choice.handSlot;
  shown.card = m_model.CardAt(m_model.hand(Side::Machina, choice.handSlot)).CardId;
  for (int k = 1; k <= kMaxTableSlots; ++k) {
    const TableSlot& t = m_model.slot(k);
    if (!t.marked) continue;
    shown.select.push_back(k);
    shown.taken.push_back(m_model.CardAt(t).CardId);
  }
  Notify(&GameObserver::OnCaptureAnnounced, shown);
}

void GameEngine::ScheduleMachineDiscard() {
  m_model.SlotForLaidCard();
  StartTimer(TimerId::Timer2, Pending::Discard);
}

void GameEngine::Timer1Timer() {
  m_timers.Stop(TimerId::Timer1);
  if (m_pending != Pending::Capture) return;
  m_pending = Pending::None;

  ResetSelection();
  MoveEvent move;
  move.side = Side::Machina;
  move.result = MoveResult::Capture;
  move.hand = m_model.MachinePlayedSlot;
  Capture(Side::Machina, m_model.MachinePlayedSlot, move);
  ResetSelection();
  m_model.CurrentTurn = Side::Covek;
  move.totals = CurrentTotals();
  Notify(&GameObserver::OnMove, move);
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
  int chosen = 0;
  if (m_level == Level::Majstor && m_model.hand(Side::Machina, m_model.MachinePlayedSlot).inPlay()) {
    // The card "Majstor" chose when it scheduled the discard.
    chosen = m_model.MachinePlayedSlot;
  } else {
    DiscardTest lastTested{m_model.DiscardCandidateValue, m_model.DiscardExposed};
    chosen = ChooseDiscard(table, own, human, CurrentMasks(), m_geniusSelected, &lastTested);
    m_model.DiscardCandidateValue = lastTested.candidateValue;
    m_model.DiscardExposed = lastTested.exposed;
  }

  MoveEvent move;
  move.side = Side::Machina;
  move.result = MoveResult::LayDown;
  if (chosen != 0) {
    // The slot was found when the discard was scheduled; it is found again
    // only if the table changed under the timer.
    int to = m_model.FreeTableSlot;
    if (to < 1 || to > kMaxTableSlots || m_model.slot(to).card != 0) to = m_model.SlotForLaidCard();
    LayDown(Side::Machina, chosen, to, move);
  }
  m_model.CurrentTurn = Side::Covek;
  ResetSelection();
  move.totals = CurrentTotals();
  if (chosen != 0) Notify(&GameObserver::OnMove, move);
  EndOfMoveCheck();
}

}  // namespace zemrik
