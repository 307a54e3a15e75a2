#include <set>

#include "engine_fixture.h"

namespace zemrik::testing {
namespace {

class GameFlow : public EngineFixture {};

TEST_F(GameFlow, NewGameResetsTheTableAndRequestsTheClears) {
  NewGame();
  engine.Label1Click();
  engine.mutableSheet().AddToPassRow(Side::Covek, 1, 4);
  engine.mutableSheet().RecomputeTotal(Side::Covek);
  engine.SetPlayerName(Side::Covek, "Mika");
  m().AddToPile(Card(3, D));
  m().LastCapturer = Side::Covek;

  NewGameOptions o;
  o.first = Side::Machina;
  o.level = Level::Pocetnik;
  o.design = FaceDesign::Spil2;
  o.paceMs = 2000;
  engine.NewGame(o);
  EXPECT_EQ(m().CurrentTurn, Side::Machina);
  EXPECT_EQ(m().MaskList.size(), 36u);
  EXPECT_EQ(m().catalogue.faceDesign(), FaceDesign::Spil2);
  EXPECT_EQ(engine.timer1Interval(), 2000);
  EXPECT_EQ(m().caption, "Zemrik");
  EXPECT_EQ(m().DealNumber, 0);
  EXPECT_EQ(m().PassNumber, 1);
  EXPECT_TRUE(m().DealAllowed);
  EXPECT_EQ(m().TableCardCount(), 0);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_TRUE(m().hand(Side::Covek, k).parked());
    EXPECT_TRUE(m().hand(Side::Machina, k).parked());
  }
  // The sheet and the pile are emptied when the table window next becomes
  // active, not before.
  EXPECT_EQ(engine.sheet().Total(Side::Covek), 4);
  EXPECT_EQ(m().pile.count(), 1);
  engine.ApplyPendingClears();
  EXPECT_EQ(engine.sheet().TotalCell(Side::Covek), std::nullopt);
  EXPECT_TRUE(m().pile.empty());
  EXPECT_EQ(engine.sheet().Name(Side::Covek), "Mika");
  EXPECT_EQ(m().LastCapturer, Side::Covek);
  // Nothing happens for the machine before the first deal.
  EXPECT_FALSE(timers.anyRunning());
}

TEST_F(GameFlow, ANewGameDropsAPendingMachineMove) {
  for (TimerId pending : {TimerId::Timer1, TimerId::Timer2, TimerId::Timer3}) {
    NewGame(Side::Machina);
    engine.Label1Click();
    if (pending == TimerId::Timer3) {
      // Let the machine move, then the human, so that Timer3 is pending.
      while (!timers.running(TimerId::Timer3)) {
        if (!timers.FireNext(engine)) {
          for (int k = 1; k <= 6; ++k) engine.PlayHumanCard(k);
        }
      }
    } else {
      // Find a deal where the machine's first answer uses this timer.
      while (!timers.running(pending)) {
        NewGame(Side::Machina);
        engine.Label1Click();
      }
    }
    NewGame(Side::Covek);
    EXPECT_FALSE(timers.anyRunning());
    // A late event of the old timer must not touch the fresh table.
    engine.Timer1Timer();
    engine.Timer2Timer();
    engine.Timer3Timer();
    EXPECT_EQ(m().TableCardCount(), 0);
    EXPECT_EQ(m().CurrentTurn, Side::Covek);
    EXPECT_EQ(m().lastTrick[0], 0);
  }
}

TEST_F(GameFlow, DealsFollowTheirBlocksAndOnlyTheFirstShuffles) {
  NewGame();
  engine.Label1Click();
  EXPECT_EQ(m().caption, "Zemrik - deljenje: 1");
  EXPECT_FALSE(m().DealAllowed);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(m().slot(k).card, k);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(m().hand(Side::Machina, k).card, 4 + k);
    EXPECT_EQ(m().hand(Side::Covek, k).card, 10 + k);
    EXPECT_FALSE(m().hand(Side::Machina, k).faceUp);
  }
  std::vector<CardId> deck;
  for (int p = 1; p <= 52; ++p) deck.push_back(m().catalogue[p].CardId);

  // A disabled deal does nothing.
  engine.Label1Click();
  EXPECT_EQ(m().DealNumber, 1);

  // Deals 2 to 4 come from the same order; the fourth hides the deck.
  for (int deal = 2; deal <= 4; ++deal) {
    for (int k = 1; k <= 6; ++k) {
      m().ParkHandSlot(Side::Covek, k);
      m().ParkHandSlot(Side::Machina, k);
    }
    m().hand(Side::Machina, 2).faceUp = true;
    m().DealAllowed = true;
    engine.Label1Click();
    EXPECT_EQ(m().DealNumber, deal);
    EXPECT_EQ(m().hand(Side::Covek, 1).card, 11 + 12 * (deal - 1));
    EXPECT_EQ(m().hand(Side::Machina, 6).card, 10 + 12 * (deal - 1));
    EXPECT_FALSE(m().hand(Side::Machina, 2).faceUp);
    EXPECT_FALSE(m().hand(Side::Machina, 2).parked());
  }
  for (int p = 1; p <= 52; ++p) EXPECT_EQ(m().catalogue[p].CardId, deck[static_cast<std::size_t>(p - 1)]);
  EXPECT_EQ(m().caption, "Zemrik - deljenje: 4");
  EXPECT_FALSE(m().deckVisible);
  EXPECT_FALSE(m().label1Visible);
}

TEST_F(GameFlow, CloseAttemptsWarnFiveTimesThenRevealTheHand) {
  NewGame();
  // Before the first deal every machine slot is parked: nothing to reveal.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(engine.FormCloseQuery());
  EXPECT_FALSE(engine.revealMode());
  engine.Button2Click();
  EXPECT_FALSE(m().hand(Side::Machina, 1).faceUp);
  EXPECT_FALSE(engine.FormCloseQuery());
  EXPECT_TRUE(engine.revealMode());
  EXPECT_FALSE(engine.FormCloseQuery());
  EXPECT_EQ(messages.shown,
            (std::vector<std::string>{"Za izlaz iz igre koristiti taster IZLAZ",
                                      "Kombinacija ALT + F4 nije predvidjena!",
                                      "Samo probaj jos jednom!", "Poslednja opomena !",
                                      "Varanje omoguceno !",
                                      "Za izlaz iz igre koristiti taster IZLAZ"}));
  // A new game does not restart the warnings.
  NewGame();
  EXPECT_EQ(m().CloseAttempts, 6);
  engine.Label1Click();
  engine.Button2Click();
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(m().hand(Side::Machina, k).faceUp);
  // The background dialog's OK puts the back on them again.
  engine.ApplyCardBack(std::nullopt);
  for (int k = 1; k <= 6; ++k) EXPECT_FALSE(m().hand(Side::Machina, k).faceUp);
}

TEST_F(GameFlow, StartUpTimerGivesTheDefaultBackOnce) {
  EXPECT_EQ(engine.cardBack(), 0);
  engine.Merac1Timer();
  EXPECT_EQ(engine.cardBack(), kDefaultCardBack);
  engine.ApplyCardBack(3);
  engine.Merac1Timer();
  EXPECT_EQ(engine.cardBack(), 3);
  engine.ApplyCardBack(99);
  EXPECT_EQ(engine.cardBack(), 3);
}

// --- a ninth card on a full table ------------------------------------------------

class FullTable : public EngineFixture {
 protected:
  void SetUp() override {
    MidDeal(Side::Covek);
    const CardId cards[] = {Card(2, D), Card(3, D), Card(4, D), Card(5, D),
                            Card(6, D), Card(7, D), Card(8, D), Card(9, D)};
    for (int k = 1; k <= 8; ++k) Table(k, cards[k - 1]);
  }
};

TEST_F(FullTable, HumanLaysANinthCardAndTheMachineCanTakeIt) {
  Hand(Side::Covek, 1, Card(13, S));  // a queen: 13
  Hand(Side::Covek, 2, Card(2, S));
  Hand(Side::Machina, 1, Card(13, H));
  engine.PlayHumanCard(1);
  EXPECT_EQ(TableCard(9), Card(13, S));
  EXPECT_EQ(m().TableCardCount(), 9);
  for (int k = 1; k <= 8; ++k) EXPECT_NE(m().slot(k).card, 0);
  timers.FireNext(engine);  // the search
  ASSERT_TRUE(timers.running(TimerId::Timer1));
  // The machine's queen takes the queen beyond the eighth slot among others.
  EXPECT_TRUE(m().slot(9).marked);
  timers.FireNext(engine);
  std::set<CardId> lastTrick(m().lastTrick.begin(), m().lastTrick.end());
  EXPECT_TRUE(lastTrick.count(Card(13, S)));
  // What is left lies in the designed slots again.
  EXPECT_EQ(m().UsedTableSlots() <= 8, m().TableCardCount() <= 8);
}

TEST_F(FullTable, HumanCanSelectAndTakeCardsBeyondTheEighth) {
  Table(9, Card(11, S));  // a jack lies beyond the eighth slot
  Hand(Side::Covek, 1, Card(11, H));
  Hand(Side::Machina, 1, Card(2, H));
  engine.ToggleSelection(9);
  engine.ToggleSelection(1);  // 2 ...
  engine.ToggleSelection(1);
  EXPECT_EQ(m().SelectionCode, 12);
  engine.PlayHumanCard(1);
  EXPECT_EQ(m().slot(9).card, 0);
  EXPECT_EQ(m().pile.count(), 2);
  EXPECT_EQ(m().LastCapturer, Side::Covek);
}

TEST_F(FullTable, MachineLaysANinthCardWithoutReplacingOne) {
  // Tens and face cards: a two takes nothing.
  const CardId high[] = {Card(10, D), Card(10, S), Card(10, H), Card(10, C),
                         Card(13, D), Card(13, S), Card(13, H), Card(12, D)};
  for (int k = 1; k <= 8; ++k) Table(k, high[k - 1]);
  Hand(Side::Machina, 1, Card(2, H));
  Hand(Side::Covek, 1, Card(13, C));
  m().CurrentTurn = Side::Machina;
  engine.FindMachineCapture();
  ASSERT_TRUE(timers.running(TimerId::Timer2));
  timers.FireNext(engine);
  EXPECT_EQ(m().TableCardCount(), 9);
  EXPECT_EQ(TableCard(9), Card(2, H));
  EXPECT_EQ(TableCard(1), Card(10, D));
}

TEST_F(FullTable, OverflowCardsMoveUpWhenACaptureFreesSlots) {
  Table(9, Card(10, S));
  Table(10, Card(11, S));
  Hand(Side::Covek, 1, Card(5, S));
  Hand(Side::Machina, 1, Card(2, H));
  engine.ToggleSelection(4);  // the five of diamonds
  engine.PlayHumanCard(1);
  EXPECT_EQ(TableCard(4), Card(10, S));
  EXPECT_EQ(TableCard(9), Card(11, S));
  EXPECT_EQ(m().slot(10).card, 0);
}

}  // namespace
}  // namespace zemrik::testing
