// The game as plain values: step for step beside the engine, over whole
// games, the state the moves lead to is the engine's own, and the legal moves
// are exactly those the state takes.

#include <gtest/gtest.h>

#include <algorithm>

#include "level_match.h"
#include "play/self_play.h"
#include "rules/game_state.h"

namespace zemrik {
namespace {

// The move a step made, read from the engine's report of it.
struct MoveCatcher : GameObserver {
  // Stays empty when a step made no move, for instance a timer step or a refused move.
  std::optional<Action> move;
  bool firstDeal = false;
  void OnDeal(const DealEvent& e) override {
    // firstDeal marks deal 1, the only deal whose shuffle the mirror cannot reproduce by itself.
    move = Action::Deal();
    firstDeal = e.deal == 1;
  }
  void OnMove(const MoveEvent& e) override {
    // A refused move changes nothing, so it must not be fed to the mirror.
    if (e.result == MoveResult::Refused) return;
    Mask taken = 0;
    // The selected slot numbers become a slot mask, so the caught action names the same table
    // cards that a GameState action would.
    for (int k : e.select) taken |= SlotBit(k);
    move = e.result == MoveResult::Capture ? Action::Capture(e.hand, taken) : Action::LayDown(e.hand);
  }
};

class GameStateBesideTheEngine : public ::testing::TestWithParam<LevelMatch> {};

TEST_P(GameStateBesideTheEngine, EveryMoveLeadsToTheEnginesOwnState) {
  const LevelMatch c = GetParam();
  SelfPlay play(static_cast<std::uint64_t>(300 + static_cast<int>(c.level)));
  play.engine().SetMajstorPlays(40);
  MoveCatcher catcher;
  play.AddObserver(&catcher);
  const HumanPolicy human = *HumanPolicy::FromText(c.human);
  int moves = 0;
  int passesEnded = 0;
  int overflowStates = 0;
  for (int g = 0; g < c.games; ++g) {
    NewGameOptions o;
    o.level = c.level;
    o.first = g % 2 == 0 ? Side::Covek : Side::Machina;
    play.StartGame(o);
    // The mirror starts from the engine's state after StartGame and then advances only through
    // Apply.
    GameState mirror = play.engine().State();
    for (;;) {
      catcher.move.reset();
      const GameState before = play.engine().State();
      if (!play.Step(human)) break;
      if (catcher.move) {
        // A deal belongs to no side; any other move must come from the side whose turn it was
        // before the step.
        ASSERT_EQ(before.CurrentSide(), catcher.move->kind == Action::Kind::Deal ? std::nullopt : std::optional(before.turn));
        const std::vector<Action> legal = mirror.LegalActions();
        ASSERT_NE(std::find(legal.begin(), legal.end(), *catcher.move), legal.end()) << "game " << g;
        ASSERT_TRUE(mirror.IsLegal(*catcher.move));
        // The shuffle that starts a pass is the engine's chance.
        if (catcher.firstDeal) mirror.deck = play.engine().State().deck;
        const int pass = mirror.pass;
        mirror.Apply(*catcher.move);
        ++moves;
        // A pass counts as ended when the pass number changes or the game ends on this move.
        passesEnded += mirror.pass != pass || mirror.over ? 1 : 0;
      }
      const GameState now = play.engine().State();
      // The comparison runs after every step, including steps without a caught move, so an engine
      // change outside a move shows up as a mismatch.
      ASSERT_EQ(mirror, now) << "game " << g << " move " << moves;
      ASSERT_EQ(play.engine().CurrentSide(), now.CurrentSide());
      ASSERT_EQ(play.engine().DealDue(), now.dealDue);
      // Counts states with cards beyond the designed table slots, which the random human has to
      // reach.
      overflowStates += now.UsedTableSlots() > kTableSlots ? 1 : 0;
    }
    ASSERT_TRUE(mirror.over);
    EXPECT_EQ(mirror.totals[0], play.engine().sheet().Total(Side::Covek));
  }
  // More than four ended passes per game on average are needed for the run to count as whole
  // games.
  EXPECT_GT(passesEnded, c.games * 4);
  // Four deals of six cards per hand put 48 played cards in a pass, so moves, which also count the
  // deals, must exceed that.
  EXPECT_GT(moves, passesEnded * 48);
  if (std::string(c.human) == "random") {
    EXPECT_GT(overflowStates, 0) << "no table beyond the eighth slot";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, GameStateBesideTheEngine,
                         ::testing::Values(LevelMatch{Level::Pocetnik, "random", 150},
                                           LevelMatch{Level::Genije, "random", 150},
                                           LevelMatch{Level::EkspeRat, "Genije", 60},
                                           LevelMatch{Level::Majstor, "Normalan", 6}),
                         [](const auto& info) {
                           // Names each case from its level and human policy, for example
                           // "Genije_vs_random".
                           return std::string(LevelText(info.param.level)) + "_vs_" + info.param.human;
                         });

TEST(GameState, TakesExactlyTheMovesItLists) {
  // Positions from real games, and every move a hand could try there: a
  // card laid down, a card with any set of up to seven table cards.
  SelfPlay play(41);
  Random random(9);
  int tried = 0;
  int legal = 0;
  for (int g = 0; g < 20; ++g) {
    play.StartGame(NewGameOptions{});
    while (play.Step(HumanPolicy{})) {
      const GameState s = play.engine().State();
      if (!s.CurrentSide()) continue;
      const std::vector<Action> listed = s.LegalActions();
      for (int round = 0; round < 20; ++round) {
        // The hand slot is drawn from 1..6. Two rounds in three make it a capture, marking each
        // slot up to one past the used slots with odds of one in three, so illegal sets come up
        // often.
        Action a = Action::LayDown(1 + random.Below(kHandSize));
        if (random.Below(3) != 0) {
          Mask taken = 0;
          for (int k = 1; k <= s.UsedTableSlots() + 1; ++k) {
            if (random.Below(3) == 0) taken |= SlotBit(k);
          }
          a = Action::Capture(a.hand, taken);
        }
        const bool inList = std::find(listed.begin(), listed.end(), a) != listed.end();
        ASSERT_EQ(s.IsLegal(a), inList) << "hand " << a.hand << " table " << a.table;
        GameState after = s;
        after.Apply(a);
        // Apply must leave the state equal on an illegal action and change it on a legal one.
        EXPECT_EQ(after == s, !inList) << "a move is made if and only if it is legal";
        ++tried;
        legal += inList ? 1 : 0;
      }
      // A state where a side is to move never accepts a deal.
      EXPECT_FALSE(s.IsLegal(Action::Deal()));
    }
  }
  // Both counts must pass 1000, so the check is exercised on legal and illegal actions alike.
  EXPECT_GT(legal, 1000);
  EXPECT_GT(tried - legal, 1000);
}

}  // namespace
}  // namespace zemrik
