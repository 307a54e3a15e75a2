/*
 * Every window event reaches the one engine through act(), which runs the call only once start()
 * has made the engine and then says changed() and, outside a message, settled(). Timer firings and
 * the thinker's queued answers enter the same way. The messages' before-show hook says changed()
 * with m_inMessage set, so settled() is held back while a message stands over the table.
 */
#include "ui/game/game_session.h"

namespace zemrik {

GameSession::GameSession(QObject* parent) : QObject(parent) {
  connect(&m_timers, &QtTimers::fired, this, &GameSession::onTimerFired);
  // The move is known: the engine announces or schedules it, and the
  // windows show it, as for any timer's event.
  m_thinker.setAnswer([this](std::uint64_t ticket, const std::optional<Action>& move) {
    // The move is captured by reference because act() runs the call before it returns, while the
    // answer's argument still lives.
    act([ticket, &move](GameEngine& e) { e.MachineMoveKnown(ticket, move); });
  });
  m_messages.setBeforeShow([this] {
    // The flag is up only for this one notifyChanged(), so changed() is said but settled() is not.
    m_inMessage = true;
    notifyChanged();
    m_inMessage = false;
  });
}

GameSession::~GameSession() = default;

void GameSession::start(std::uint64_t seed) {
  m_engine = std::make_unique<GameEngine>(m_timers, m_messages, seed);
  m_engine->SetThinker(&m_thinker);
}

void GameSession::act(const std::function<void(GameEngine&)>& call) {
  // Before start(), every event is dropped and no signal is said.
  if (!m_engine) return;
  call(*m_engine);
  notifyChanged();
}

void GameSession::toggleSelection(int k) {
  act([k](GameEngine& e) { e.ToggleSelection(k); });
}

void GameSession::playHumanCard(int k) {
  act([k](GameEngine& e) { e.PlayHumanCard(k); });
}

void GameSession::deal() {
  act([](GameEngine& e) { e.Label1Click(); });
}

void GameSession::openCards() {
  act([](GameEngine& e) { e.Button2Click(); });
}

void GameSession::startUpTimer() {
  act([](GameEngine& e) { e.Merac1Timer(); });
}

void GameSession::activateTable() {
  act([](GameEngine& e) { e.ApplyPendingClears(); });
}

void GameSession::setPlayerName(Side side, const std::string& name) {
  act([side, &name](GameEngine& e) { e.SetPlayerName(side, name); });
}

void GameSession::applyCardBack(std::optional<int> back) {
  act([back](GameEngine& e) { e.ApplyCardBack(back); });
}

void GameSession::setGeniusSelected(bool genius) {
  if (m_engine) m_engine->SetGeniusSelected(genius);
}

void GameSession::restore(const Position& position) {
  if (!m_engine) return;
  m_engine->Restore(position);
  // restored() comes before changed(), so the windows offer this game's options before they show
  // it again.
  emit restored();
  notifyChanged();
}

void GameSession::onTimerFired(TimerId id) {
  act([id](GameEngine& e) {
    switch (id) {
      case TimerId::Timer1: e.Timer1Timer(); break;
      case TimerId::Timer2: e.Timer2Timer(); break;
      case TimerId::Timer3: e.Timer3Timer(); break;
    }
  });
}

void GameSession::notifyChanged() {
  if (!m_engine) return;
  emit changed();
  // Example: a click that makes the engine show a message says changed() once from the hook
  // without settled(), then changed() and settled() from act().
  if (!m_inMessage) emit settled();
}

}  // namespace zemrik
