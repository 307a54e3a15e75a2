#include "play/self_play.h"

#include <stdexcept>
#include <vector>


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
  if (m_timers.FireNext(m_engine)) return true;
  if (m_engine.DealDue()) {
    m_engine.Apply(Action::Deal());
    return true;
  }
  if (m_engine.CurrentSide() == Side::Covek) {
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
  m_engine.Apply(policy.level ? HumanLevelMove(m_engine, *policy.level) : RandomMove());
}

Action HumanLevelMove(const GameEngine& engine, Level level) {
  if (level == Level::Majstor) {
    // Only the human's own view, as the machine's "Majstor" has only its.
    return MajstorMove(ViewOf(engine.State(), Side::Covek), engine.majstorPlays()).value_or(Action::LayDown(0));
  }
  const TableModel& m = engine.model();
  const EffectiveMasks masks(MaskListFor(level), m.UsedTableSlots());
  const TableCards table = ReadTable(m);
  const HandValues own = ReadHand(m, Side::Covek);
  if (const auto choice = SearchCapture(table, own, masks)) return Action::Capture(choice->handSlot, choice->mask);
  const HandValues opponent = ReadHand(m, Side::Machina);
  return Action::LayDown(ChooseDiscard(table, own, opponent, masks, level == Level::Genije));
}

Action SelfPlay::RandomMove() {
  const GameState state = m_engine.State();
  std::vector<int> hand;
  for (int h = 1; h <= kHandSize; ++h) {
    if (state.Hand(Side::Covek, h) != 0) hand.push_back(h);
  }
  // Only a restored position can leave the human to move without a card.
  if (hand.empty()) throw std::logic_error("self-play: the human has no card to play");
  auto pick = [&](const auto& v) { return v[static_cast<std::size_t>(m_policyRandom.Below(static_cast<int>(v.size())))]; };
  const int roll = m_policyRandom.Below(100);

  if (roll < 15 && state.TableCount() > 0) {
    // Any selection at all, likely refused: a person trying their luck.
    Mask selection = 0;
    for (int k = 1; k <= kMaxTableSlots; ++k) {
      if (state.Table(k) != 0 && m_policyRandom.Below(2) == 0) selection |= SlotBit(k);
    }
    return Action::Capture(pick(hand), selection);
  }
  if (roll < 70) {
    std::vector<Action> captures = state.LegalActions();
    std::erase_if(captures, [](const Action& a) { return a.kind != Action::Kind::Capture; });
    if (!captures.empty()) return pick(captures);
  }
  // Lay a card down, whether or not it could have captured.
  return Action::LayDown(pick(hand));
}

}  // namespace zemrik
