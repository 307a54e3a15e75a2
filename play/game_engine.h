#pragma once
// The game: one engine that owns the table model, the score sheet and every
// register, and moves them through deals, moves and passes. The windows show
// what it holds and forward clicks to the handlers below, which carry the
// names of the table window's events; the self-play tool drives the same
// handlers with its timers fired by hand.
//
// A machine move runs on the timers: a human move starts Timer3, whose search
// announces a capture (Timer1 carries it out) or schedules a discard (Timer2).
// At most one of them is pending at a time; a new game drops a pending one,
// so a move of the old game can never act on the new table.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "machine/masks.h"
#include "machine/search.h"
#include "model/table_model.h"
#include "play/events.h"
#include "play/ports.h"
#include "play/position.h"
#include "rules/game_state.h"
#include "scoring/score_sheet.h"

namespace zemrik {

// Card backs: 1..8 the first set offered by the background dialog, 9..16 the
// second set it offers once the reveal mode is on. The eighth is the default.
inline constexpr int kDefaultCardBack = 8;
inline constexpr int kCardBacks = 16;

class GameEngine {
 public:
  // Creation of the table window: seeds the generator (once for the whole
  // run) and records the park position and the slot homes.
  GameEngine(TimerPort& timers, MessagePort& messages, std::uint64_t seed);

  // Every observer hears every event, in the order they were added. An
  // observer must be removed before it is destroyed.
  void AddObserver(GameObserver* observer);
  void RemoveObserver(GameObserver* observer);

  // --- commands, named after the events that trigger them -------------------
  void NewGame(const NewGameOptions& options);
  void ApplyPendingClears();           // every activation of the table window
  void Label1Click();                  // "Podeli" or the deck image
  void ToggleSelection(int k);         // any mouse button pressed on talon k
  void PlayHumanCard(int k);           // click on covek k
  void Timer1Timer();
  void Timer2Timer();
  void Timer3Timer();
  void Merac1Timer();
  bool FormCloseQuery();               // always refuses; counts and warns
  void Button2Click();                 // "Otvori karte"
  // The new-game dialog's level, read live: a level chosen in a cancelled
  // dialog still decides whether the next discard is a "Genije" one.
  void SetGeniusSelected(bool genius) { m_geniusSelected = genius; }
  // Who works out the moves of "Majstor" (nobody: the engine itself, at once).
  void SetThinker(ThinkerPort* thinker) { m_thinker = thinker; }
  // How many plays "Majstor"'s search makes per move: the game's own budget
  // unless a measurement sets another. Not part of the position.
  void SetMajstorPlays(int plays) { m_majstorPlays = plays; }
  int majstorPlays() const { return m_majstorPlays; }
  // The move "Majstor" worked out for the turn that asked with `ticket`: it
  // is announced or scheduled as the designed levels' moves are, the pace or
  // the discard's pause counted from now. An answer for a turn that is gone
  // (a new game, a restored one) is dropped.
  void MachineMoveKnown(std::uint64_t ticket, const std::optional<Action>& move);
  // The background dialog's OK: the machine's hand and the deck show `back`
  // (or keep the current one), face down.
  void ApplyCardBack(std::optional<int> back);

  // --- moves as actions -----------------------------------------------------
  // The position as plain values, without pixels, markers or messages: what
  // the self-play tool, the hint and the machine's searches work on.
  GameState State() const;
  // Whose card is next (the machine's also while its move waits on a timer);
  // empty while a deal is due, before the first game and once it is over.
  std::optional<Side> CurrentSide() const;
  bool DealDue() const;
  std::vector<Action> LegalActions() const { return State().LegalActions(); }
  // The deal, or the human's move made as a person makes it from a table
  // with nothing selected: the table cards pressed in ascending order, then
  // the hand card. A capture the rules refuse is a refused attempt, as for a
  // person; the machine's moves come from its timers.
  void Apply(const Action& action);

  // --- the whole position ---------------------------------------------------
  // Everything the engine holds, to be written with WritePosition.
  Position position() const;
  // Takes a position as the engine's own: stops every timer and starts again
  // the one a pending machine move waited on, with its full interval.
  // Observers stay, and hear nothing of it.
  void Restore(const Position& position);

  // --- what the windows show -----------------------------------------------
  const TableModel& model() const { return m_model; }
  const ScoreSheet& sheet() const { return m_sheet; }
  void SetPlayerName(Side side, std::string name);
  int cardBack() const { return m_cardBack; }  // 0 before the start-up timer
  bool revealMode() const { return m_model.CloseAttempts > 4; }
  bool geniusSelected() const { return m_geniusSelected; }
  int timer1Interval() const { return m_timer1Interval; }
  // The level of the game in progress, as its new-game dialog confirmed it.
  Level level() const { return m_level; }
  bool gameOver() const { return m_gameOver; }
  std::string PileCaption() const;
  bool machinePending() const { return m_pending != Pending::None; }
  // "Majstor" is working out its move.
  bool machineThinking() const { return m_pending == Pending::Think; }

  // --- the steps of a move, public for scenario tests ------------------------
  // Direct access for setting up a table and hands by hand.
  TableModel& mutableModel() { return m_model; }
  ScoreSheet& mutableSheet() { return m_sheet; }
  void EndOfMoveCheck();
  void FindMachineCapture();
  void EndPass();

 private:
  // Think: "Majstor" works its move out; a saved game then waits on Timer3,
  // whose turn works the same move out again.
  enum class Pending { None, Search, Think, Capture, Discard };

  // The one capture and the one lay-down of both sides.
  void Capture(Side side, int handSlot, MoveEvent& move);
  void LayDown(Side side, int handSlot, int to, MoveEvent& move);
  template <typename Event>
  void Notify(void (GameObserver::*handler)(const Event&), const Event& event) {
    // By index: an observer may add another while it hears an event.
    for (std::size_t i = 0; i < m_observers.size(); ++i) (m_observers[i]->*handler)(event);
  }
  // The machine's turn begins: its search, or "Majstor"'s thinking.
  void StartMachineMove();
  // Stops every timer and forgets the machine's pending move.
  void DropPendingMove();
  void AnnounceMachineCapture(const CaptureChoice& choice);
  void ScheduleMachineDiscard();
  void CountCards(PassEndEvent& record);
  void ClearCapturedPile() { m_model.pile.clear(); }
  void ResetSelection();
  void StartTimer(TimerId id, Pending next);
  Totals CurrentTotals() const;
  EffectiveMasks CurrentMasks() const;

  TimerPort& m_timers;
  MessagePort& m_messages;
  std::vector<GameObserver*> m_observers;
  Random m_random;
  TableModel m_model;
  ScoreSheet m_sheet;
  Pending m_pending = Pending::None;
  ThinkerPort* m_thinker = nullptr;
  std::uint64_t m_thinkTicket = 0;
  int m_majstorPlays = kMajstorPlays;
  int m_timer1Interval = kDefaultPaceMs;
  int m_cardBack = 0;
  Level m_level = Level::EkspeRat;
  bool m_geniusSelected = false;
  bool m_gameOver = false;
};

}  // namespace zemrik
