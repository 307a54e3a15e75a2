#include "play/self_play.h"

#include <stdexcept>
#include <vector>

#include "rules/legal.h"

namespace zemrik {

std::optional<HumanPolicy> HumanPolicy::FromText(const std::string& text) {
  if (text == "random") return HumanPolicy{};
  if (const auto level = LevelFromText(text)) return HumanPolicy{*level};
  return std::nullopt;
}

std::string HumanPolicy::text() const {
  return level ? std::string(LevelText(*level)) : std::string("random");
}

SelfPlay::SelfPlay(std::uint64_t seed)
    : m_engine(m_timers, m_messages, seed),
      // The human's choices draw from their own stream so that the deck of a
      // seed stays the same whatever policy plays.
      m_policyRandom(seed ^ 0x9e3779b97f4a7c15ull) {
  m_engine.AddObserver(&m_catcher);
  m_engine.Merac1Timer();
}

GameOverEvent SelfPlay::PlayGame(const NewGameOptions& options, const HumanPolicy& policy) {
  StartGame(options);
  // A game of nine passes has under 500 moves; anything near this bound
  // means the turn cycle is stuck.
  for (int step = 0; step < 100000; ++step) {
    if (!Step(policy)) return *m_catcher.result;
  }
  throw std::logic_error("self-play: the game does not end");
}

void SelfPlay::StartGame(const NewGameOptions& options) {
  m_catcher.result.reset();
  m_messages.shown.clear();
  m_engine.NewGame(options);
  m_engine.ApplyPendingClears();  // the table window becomes active
}

bool SelfPlay::Step(const HumanPolicy& policy) {
  // A restored finished game has no result event of its own.
  if (m_catcher.result || m_engine.gameOver()) return false;
  const TableModel& m = m_engine.model();
  if (m_timers.FireNext(m_engine)) return true;
  if (m.DealAllowed) {
    m_engine.Label1Click();
    return true;
  }
  if (m.CurrentTurn == Side::Covek) {
    PlayHumanTurn(policy);
    return true;
  }
  throw std::logic_error("self-play: no move possible and no timer running");
}

Position SelfPlay::position() const {
  Position p = m_engine.position();
  p.policyRandom = m_policyRandom;
  return p;
}

bool SelfPlay::Restore(const Position& position) {
  if (!position.policyRandom) return false;
  m_engine.Restore(position);
  m_policyRandom = *position.policyRandom;
  m_catcher.result.reset();
  m_messages.shown.clear();
  return true;
}

void SelfPlay::PlayHumanTurn(const HumanPolicy& policy) {
  if (policy.level) {
    PlayLevel(*policy.level);
  } else {
    PlayRandom();
  }
}

void SelfPlay::Select(Mask mask) {
  for (int k = NextMarkedSlot(mask, 0); k != 0; k = NextMarkedSlot(mask, k)) {
    if (k <= kMaxTableSlots && m_engine.model().slot(k).card != 0) m_engine.ToggleSelection(k);
  }
}

void SelfPlay::PlayLevel(Level level) {
  const TableModel& m = m_engine.model();
  const EffectiveMasks masks(MaskListFor(level), m.UsedTableSlots());
  const TableCards table = ReadTable(m);
  const HandValues own = ReadHand(m, Side::Covek);
  if (const auto choice = SearchCapture(table, own, masks)) {
    Select(choice->mask);
    m_engine.PlayHumanCard(choice->handSlot);
    return;
  }
  const HandValues opponent = ReadHand(m, Side::Machina);
  m_engine.PlayHumanCard(ChooseDiscard(table, own, opponent, masks, level == Level::Genije));
}

void SelfPlay::PlayRandom() {
  const TableModel& m = m_engine.model();
  std::vector<int> hand;
  for (int h = 1; h <= kHandSize; ++h) {
    if (m.hand(Side::Covek, h).inPlay()) hand.push_back(h);
  }
  // Only a restored position can leave the human to move without a card.
  if (hand.empty()) throw std::logic_error("self-play: the human has no card to play");
  std::vector<int> occupied;
  for (int k = 1; k <= kMaxTableSlots; ++k) {
    if (m.slot(k).card != 0) occupied.push_back(k);
  }
  auto pick = [&](const auto& v) { return v[static_cast<std::size_t>(m_policyRandom.Below(static_cast<int>(v.size())))]; };
  const int roll = m_policyRandom.Below(100);

  if (roll < 15 && !occupied.empty()) {
    // Any selection at all, likely refused: a person trying their luck.
    for (int k : occupied) {
      if (m_policyRandom.Below(2) == 0) m_engine.ToggleSelection(k);
    }
    m_engine.PlayHumanCard(pick(hand));
    return;
  }
  if (roll < 70) {
    const std::vector<LegalCapture> captures = LegalCaptures(m, Side::Covek);
    if (!captures.empty()) {
      const LegalCapture& c = pick(captures);
      for (int k : c.tableSlots) m_engine.ToggleSelection(k);
      m_engine.PlayHumanCard(c.handSlot);
      return;
    }
  }
  // Lay a card down, whether or not it could have captured.
  m_engine.PlayHumanCard(pick(hand));
}

}  // namespace zemrik
