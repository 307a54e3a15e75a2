/*
 * Drives the human's moves through the engine on a table built by hand: 5, 3 and 7 in slots 1 to
 * 3, and the 8, 9 and 7 of diamonds in hand. Playing a card with slots selected either captures
 * them, when the engine accepts the selection code, or clears a refused selection and keeps the
 * turn. With nothing selected, the card is laid on the first free slot. Either move hands the turn
 * to the machine through Timer3. The tests also cover scoring rows, sweeps, pile order and the
 * last move of a deal or pass.
 */
#include "engine_fixture.h"

namespace zemrik::testing {
namespace {

class HumanMove : public EngineFixture {
 protected:
  void SetUp() override {
    MidDeal(Side::Covek);
    Table(1, Card(5, H));
    Table(2, Card(3, S));
    Table(3, Card(7, C));
    Hand(Side::Covek, 1, Card(8, D));
    Hand(Side::Covek, 2, Card(9, D));
    Hand(Side::Covek, 3, Card(7, D));
    Hand(Side::Machina, 1, Card(2, H));
  }
};

TEST_F(HumanMove, AcceptedSelectionCaptures) {
  engine.ToggleSelection(1);
  engine.ToggleSelection(2);
  // The 8 takes 5 + 3, so the pile holds three cards: the two from the table and the played 8.
  engine.PlayHumanCard(1);
  EXPECT_EQ(m().slot(1).card, 0);
  EXPECT_EQ(m().slot(2).card, 0);
  EXPECT_EQ(TableCard(3), Card(7, C));
  EXPECT_EQ(m().pile.count(), 3);
  EXPECT_EQ(engine.PileCaption(), "Odnesene karte : 3");
  EXPECT_EQ(m().LastCapturer, Side::Covek);
  EXPECT_EQ(m().CurrentTurn, Side::Machina);
  EXPECT_TRUE(m().hand(Side::Covek, 1).parked());
  EXPECT_EQ(m().SelectionCode, 0);
  EXPECT_TRUE(m().SelectionText.empty());
  // The machine answers 100 ms later.
  EXPECT_TRUE(timers.running(TimerId::Timer3));
  EXPECT_EQ(timers.interval(TimerId::Timer3), 100);
  // A capture worth nothing still writes the row.
  EXPECT_EQ(engine.sheet().Row(Side::Covek, 1), 0);
  EXPECT_EQ(engine.sheet().TotalCell(Side::Covek), 0);
}

TEST_F(HumanMove, RefusedSelectionIsClearedAndTheHumanMovesAgain) {
  engine.ToggleSelection(1);
  engine.ToggleSelection(2);
  engine.PlayHumanCard(2);  // 9 cannot take 5 + 3
  EXPECT_FALSE(m().slot(1).marked);
  EXPECT_FALSE(m().slot(2).marked);
  EXPECT_EQ(m().SelectionCode, 0);
  EXPECT_EQ(TableCard(1), Card(5, H));
  EXPECT_FALSE(m().hand(Side::Covek, 2).parked());
  EXPECT_EQ(m().CurrentTurn, Side::Covek);
  EXPECT_FALSE(timers.anyRunning());
  // A refusal shows no message, starts no timer and writes no row.
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(engine.sheet().TotalCell(Side::Covek) == std::nullopt);
  // With nothing selected now, the 9 is laid on the first free slot.
  engine.PlayHumanCard(2);
  EXPECT_EQ(TableCard(4), Card(9, D));
  EXPECT_TRUE(m().hand(Side::Covek, 2).parked());
  EXPECT_EQ(m().CurrentTurn, Side::Machina);
}

TEST_F(HumanMove, NothingSelectedLaysDownEvenWhenACaptureExists) {
  engine.PlayHumanCard(3);  // a 7 while a 7 lies on the table
  EXPECT_EQ(TableCard(4), Card(7, D));
  EXPECT_EQ(TableCard(3), Card(7, C));
  // Laying a card down does not set LastCapturer.
  EXPECT_FALSE(m().LastCapturer.has_value());
  EXPECT_TRUE(timers.running(TimerId::Timer3));
}

TEST_F(HumanMove, ClicksDuringTheMachinesTurnDoNothing) {
  engine.ToggleSelection(1);
  engine.ToggleSelection(2);
  // The turn is switched by hand, so the play and the selection below must be ignored while the
  // earlier marks stay.
  m().CurrentTurn = Side::Machina;
  engine.PlayHumanCard(1);
  engine.ToggleSelection(3);
  EXPECT_EQ(TableCard(1), Card(5, H));
  EXPECT_TRUE(m().slot(1).marked);
  EXPECT_FALSE(m().slot(3).marked);
  EXPECT_FALSE(m().hand(Side::Covek, 1).parked());
  EXPECT_EQ(m().pile.count(), 0);
}

TEST_F(HumanMove, PileTakesTableCardsBySlotThenThePlayedCard) {
  Table(6, Card(10, D));
  Table(2, Card(4, S));
  Hand(Side::Covek, 4, Card(13, H));  // a king takes 10 + 4
  // Slot 6 is selected before slot 2, yet the pile below takes the slot 2 card first, so slot
  // order decides and not click order.
  engine.ToggleSelection(6);
  engine.ToggleSelection(2);
  engine.PlayHumanCard(4);
  ASSERT_EQ(m().pile.count(), 3);
  EXPECT_EQ(m().pile.places[0], Card(4, S));
  EXPECT_EQ(m().pile.places[1], Card(10, D));
  EXPECT_EQ(m().pile.places[2], Card(13, H));
  // The ten of diamonds 2 and the king 1.
  EXPECT_EQ(engine.sheet().Row(Side::Covek, 1), 3);
  EXPECT_EQ(engine.sheet().Total(Side::Covek), 3);
}

TEST_F(HumanMove, ClearingTheTableIsASweepWorthOnePoint) {
  m().slot(3).card = 0;
  Hand(Side::Covek, 5, Card(10, S));
  Table(1, Card(10, D));  // replaces the five
  // Only the ten of diamonds is left on the table, so taking it clears the table.
  m().slot(2).card = 0;
  engine.ToggleSelection(1);
  engine.PlayHumanCard(5);
  EXPECT_TRUE(m().TableEmpty);
  EXPECT_EQ(engine.sheet().SweepCount(Side::Covek), 1);
  EXPECT_EQ(engine.sheet().MarksShown(Side::Covek), 1);
  // The row is 3, from the ten of diamonds' 2 and the ten of spades' 1, and the sweep adds 1 more
  // to make the total of 4.
  EXPECT_EQ(engine.sheet().Row(Side::Covek, 1), 3);
  EXPECT_EQ(engine.sheet().Total(Side::Covek), 4);
}

TEST_F(HumanMove, TwelfthMoveOfADealOffersTheNextDealAndStartsNoTimer) {
  // With the other human slots and the machine's one card parked, playing slot 1 empties all
  // twelve hand slots and ends the deal.
  for (int k = 2; k <= 6; ++k) m().ParkHandSlot(Side::Covek, k);
  m().ParkHandSlot(Side::Machina, 1);
  engine.PlayHumanCard(1);
  EXPECT_EQ(m().EmptyHandSlots, 12);
  EXPECT_TRUE(m().DealAllowed);
  EXPECT_FALSE(timers.anyRunning());
}

TEST_F(HumanMove, TwelfthMoveOfTheFourthDealEndsThePassWithinTheMove) {
  // In deal 4 the same last card ends the whole pass within one call: PassNumber moves to 2 and
  // DealNumber back to 0.
  m().DealNumber = 4;
  for (int k = 2; k <= 6; ++k) m().ParkHandSlot(Side::Covek, k);
  m().ParkHandSlot(Side::Machina, 1);
  engine.PlayHumanCard(1);
  EXPECT_FALSE(timers.anyRunning());
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown.back(), "Talon nosi Masina !");
  EXPECT_EQ(m().PassNumber, 2);
  EXPECT_EQ(m().DealNumber, 0);
}

TEST_F(HumanMove, EmptyOrParkedHandSlotsCannotBePlayed) {
  m().ParkHandSlot(Side::Covek, 1);
  engine.PlayHumanCard(1);
  // Slot 6 got no card in SetUp, and 0 and 7 lie outside 1..6.
  engine.PlayHumanCard(6);  // never dealt
  engine.PlayHumanCard(0);
  engine.PlayHumanCard(7);
  EXPECT_EQ(m().CurrentTurn, Side::Covek);
  // The three table cards from SetUp are all that the table still holds.
  EXPECT_EQ(m().TableCardCount(), 3);
}

}  // namespace
}  // namespace zemrik::testing
