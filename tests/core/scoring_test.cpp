/*
 * Checks the score sheet on its own: cells stay blank until written, a total is rebuilt from the
 * pass rows plus sweeps, tally marks are capped at 25, passes past nine share row 9, and names are
 * cut to eight characters. It then drives EndPass on a mid-deal fixture to check the card-majority
 * bonus, who gets the table rest, the messages shown, how the next pass is set up, and the rule
 * that a total above 100 wins.
 */
#include "engine_fixture.h"
#include "scoring/score_sheet.h"

namespace zemrik::testing {
namespace {

// Writing 0 turns a blank cell into 0. The total of 6 is row 2's 5 plus one sweep, and pass 0 is
// ignored, so recomputing still gives 6. The reset blanks every cell but keeps the names, and the
// machine's default name is "Masina".
TEST(ScoreSheet, CellsStartBlankAndTotalsFollowRowsAndSweeps) {
  ScoreSheet s;
  EXPECT_EQ(s.Row(Side::Covek, 1), std::nullopt);
  EXPECT_EQ(s.TotalCell(Side::Covek), std::nullopt);
  EXPECT_EQ(s.Total(Side::Covek), 0);
  s.AddToPassRow(Side::Covek, 1, 0);
  EXPECT_EQ(s.Row(Side::Covek, 1), 0);
  s.AddToPassRow(Side::Covek, 2, 5);
  s.AddSweep(Side::Covek);
  s.RecomputeTotal(Side::Covek);
  EXPECT_EQ(s.Total(Side::Covek), 6);
  EXPECT_EQ(s.Row(Side::Machina, 2), std::nullopt);
  s.AddToPassRow(Side::Covek, 0, 9);  // no such pass
  s.RecomputeTotal(Side::Covek);
  EXPECT_EQ(s.Total(Side::Covek), 6);

  s.SetName(Side::Covek, "Ana");
  s.ResetScoreSheet();
  EXPECT_EQ(s.Row(Side::Covek, 2), std::nullopt);
  EXPECT_EQ(s.SweepCount(Side::Covek), std::nullopt);
  EXPECT_EQ(s.TotalCell(Side::Covek), std::nullopt);
  EXPECT_EQ(s.MarksShown(Side::Covek), 0);
  EXPECT_EQ(s.Name(Side::Covek), "Ana");
  EXPECT_EQ(s.Name(Side::Machina), "Masina");
}

// After 30 sweeps the marks stop at 25, but the recomputed total still counts all 30.
TEST(ScoreSheet, TallyMarksStopAtTwentyFiveWhileTheCountGoesOn) {
  ScoreSheet s;
  for (int i = 1; i <= 30; ++i) {
    s.AddSweep(Side::Machina);
    s.ShowSweepMarks();
    EXPECT_EQ(s.MarksShown(Side::Machina), std::min(i, 25));
  }
  s.RecomputeTotal(Side::Machina);
  EXPECT_EQ(s.Total(Side::Machina), 30);
  EXPECT_EQ(s.MarksShown(Side::Covek), 0);
}

// Eleven passes of 10 give 110. Passes 9, 10 and 11 pile into row 9 as 30, so rebuilding the total
// from the rows loses nothing.
TEST(ScoreSheet, PassesBeyondNineStillCountAndShowInTheLastRow) {
  ScoreSheet s;
  for (int pass = 1; pass <= 11; ++pass) {
    s.AddToPassRow(Side::Covek, pass, 10);
    s.AddToTotal(Side::Covek, 10);
  }
  EXPECT_EQ(s.Total(Side::Covek), 110);
  s.RecomputeTotal(Side::Covek);  // a later capture recomputes from the rows
  EXPECT_EQ(s.Total(Side::Covek), 110);
  EXPECT_EQ(s.Row(Side::Covek, 8), 10);
  EXPECT_EQ(s.Row(Side::Covek, 9), 30);  // passes 9, 10 and 11
}

// Each test sets DealNumber to 4 before calling EndPass. HumanPile adds copies of 2♦ to the pile,
// and the tests count that pile as the human's cards.
class EndOfPass : public EngineFixture {
 protected:
  void SetUp() override {
    MidDeal(Side::Covek);
    m().DealNumber = 4;
  }
  void HumanPile(int cards) {
    for (int i = 0; i < cards; ++i) m().AddToPile(Card(2, D));
  }
};

// 26 of 52 cards each is a tie (Pata), so nobody gets a bonus, yet the message about who takes the
// rest is still shown. The pile is emptied and its caption reset.
TEST_F(EndOfPass, TwentySixCardsEachIsATieWithoutBonus) {
  HumanPile(26);
  m().LastCapturer = Side::Machina;
  engine.EndPass();
  EXPECT_EQ(m().CardMajority, Majority::Pata);
  EXPECT_EQ(messages.shown, (std::vector<std::string>{"Karte 26:26", "Talon nosi Masina !"}));
  EXPECT_EQ(engine.sheet().Total(Side::Covek), 0);
  EXPECT_EQ(engine.sheet().Total(Side::Machina), 0);
  EXPECT_TRUE(m().pile.empty());
  EXPECT_EQ(engine.PileCaption(), "Odnesene karte");
}

// 27 cards against 25 earns the human a bonus of 3, written both to the total and to row 1.
TEST_F(EndOfPass, MajorityBonusGoesToTotalAndRow) {
  HumanPile(27);
  m().LastCapturer = Side::Machina;
  engine.EndPass();
  EXPECT_EQ(m().CardMajority, Majority::Covek);
  EXPECT_EQ(engine.sheet().Row(Side::Covek, 1), 3);
  EXPECT_EQ(engine.sheet().Total(Side::Covek), 3);
  // The machine's row gets its table rest of 0: a blank becomes "0".
  EXPECT_EQ(engine.sheet().Row(Side::Machina, 1), 0);
}

// The 10♦ on the table brings the human to 27, a majority. Row 1 gets 3 for that plus 2 for the
// ten, and no card-count message is shown because there is no tie.
TEST_F(EndOfPass, TheTableRestCountsForTheHumanWhenTheHumanCapturedLast) {
  HumanPile(26);
  Table(3, Card(10, D));
  m().LastCapturer = Side::Covek;
  engine.EndPass();
  EXPECT_EQ(m().CardMajority, Majority::Covek);
  EXPECT_EQ(messages.shown, (std::vector<std::string>{"Talon nosi Covek !"}));
  EXPECT_EQ(engine.sheet().Row(Side::Covek, 1), 5);  // bonus 3 and the ten's 2
  EXPECT_EQ(engine.sheet().Total(Side::Covek), 5);
}

// With no last capturer the rest goes to the machine. The ace is worth 1, so the machine's total
// is 1.
TEST_F(EndOfPass, NobodyCapturedYetTheRestGoesToTheMachine) {
  HumanPile(26);
  Table(1, Card(1, S));
  engine.EndPass();
  // The table card is not counted for the human: 26, a tie.
  EXPECT_EQ(m().CardMajority, Majority::Pata);
  EXPECT_EQ(messages.shown.back(), "Talon nosi Masina !");
  EXPECT_EQ(engine.sheet().Total(Side::Machina), 1);
}

// The human has 10 cards and the machine 42, table included. The machine earns the majority bonus
// of 3, plus 2 for the ten and 1 for the ace.
TEST_F(EndOfPass, TheRestCountsTheCardsBeyondTheEighthSlot) {
  // A full designed table of cards worth nothing, and the points in the
  // overflow: the ten of diamonds in slot 9, an ace in slot 10.
  const CardId blanks[] = {Card(2, D), Card(3, D), Card(4, D), Card(5, D),
                           Card(6, D), Card(7, D), Card(8, D), Card(9, D)};
  for (int k = 1; k <= 8; ++k) Table(k, blanks[k - 1]);
  Table(9, Card(10, D));
  Table(10, Card(1, H));
  HumanPile(10);
  m().LastCapturer = Side::Machina;
  engine.EndPass();
  EXPECT_EQ(engine.sheet().Row(Side::Machina, 1), 3 + 3);  // majority and the rest
  EXPECT_EQ(engine.sheet().Total(Side::Machina), 6);
}

// Names are cut by UTF-8 characters, not by bytes.
TEST_F(EndOfPass, NamesKeepEightCharactersWholeCharactersOnly) {
  engine.SetPlayerName(Side::Covek, "Aleksandar");
  EXPECT_EQ(engine.sheet().Name(Side::Covek), "Aleksand");
  // Nine characters, several of two bytes: the ninth goes, no byte of a
  // character is cut off.
  engine.SetPlayerName(Side::Covek, "\u0160\u0161\u010D\u0107\u017E\u0110abcd");
  EXPECT_EQ(engine.sheet().Name(Side::Covek), "\u0160\u0161\u010D\u0107\u017E\u0110ab");
}

// With an empty name the message shows two spaces where the name would go.
TEST_F(EndOfPass, AnEmptyNameStillGivesTheMessage) {
  engine.SetPlayerName(Side::Machina, "");
  engine.EndPass();
  EXPECT_EQ(messages.shown.back(), "Talon nosi  !");
}

// The lead passes to the other side, the pass number goes up, dealing restarts at 0, and the
// caption and visibility return to their start-of-pass state.
TEST_F(EndOfPass, NextPassSwapsTheLeadAndResetsTheTable) {
  Table(2, Card(4, D));
  m().CurrentTurn = Side::Covek;
  m().caption = "Zemrik - deljenje: 4";
  m().deckVisible = false;
  m().label1Visible = false;
  engine.EndPass();
  EXPECT_EQ(m().CurrentTurn, Side::Machina);
  EXPECT_EQ(m().PassNumber, 2);
  EXPECT_EQ(m().DealNumber, 0);
  EXPECT_TRUE(m().DealAllowed);
  EXPECT_EQ(m().TableCardCount(), 0);
  EXPECT_EQ(m().caption, "Zemrik");
  EXPECT_TRUE(m().deckVisible);
  EXPECT_TRUE(m().label1Visible);
  EXPECT_FALSE(engine.gameOver());
}

struct WinnerCase {
  int human;
  int machine;
  std::optional<Side> winner;
};

// SetUp runs again for each case. A side wins only when some total exceeds 100: the higher total
// wins, and at 101:101 the machine wins. When nobody wins, the pass advances instead.
TEST_F(EndOfPass, AWinnerNeedsATotalAboveOneHundred) {
  // Totals as they stand once bonus and rest are in (a 26:26 tie on an
  // empty table adds nothing).
  const WinnerCase cases[] = {{100, 100, std::nullopt},
                              {101, 99, Side::Covek},
                              {101, 101, Side::Machina},
                              {101, 102, Side::Machina},
                              {90, 101, Side::Machina}};
  for (const WinnerCase& c : cases) {
    SetUp();
    messages.shown.clear();
    engine.mutableSheet().ResetScoreSheet();
    engine.mutableSheet().AddToPassRow(Side::Covek, 1, c.human);
    engine.mutableSheet().AddToTotal(Side::Covek, c.human);
    engine.mutableSheet().AddToPassRow(Side::Machina, 1, c.machine);
    engine.mutableSheet().AddToTotal(Side::Machina, c.machine);
    HumanPile(26);
    m().LastCapturer = Side::Covek;
    const int passBefore = m().PassNumber;
    engine.EndPass();
    EXPECT_EQ(engine.gameOver(), c.winner.has_value()) << c.human << ":" << c.machine;
    if (c.winner) {
      const std::string name = *c.winner == Side::Covek ? "Covek" : "Masina";
      EXPECT_EQ(messages.shown.back(), "Pobednik je " + name + " !");
      EXPECT_FALSE(m().deckVisible);
      EXPECT_FALSE(m().label1Visible);
      EXPECT_EQ(m().PassNumber, passBefore);
    } else {
      EXPECT_EQ(messages.shown.back(), "Talon nosi Covek !");
      EXPECT_EQ(m().PassNumber, passBefore + 1);
    }
  }
}

// Pass 10 is scored into row 9. The human has 30 + 1 = 31 cards against 21, so 3 for the majority
// plus 2 for the ten make 5, and after one sweep the recomputed total is 6.
TEST_F(EndOfPass, TotalsStayRightBeyondTheNinthPass) {
  m().PassNumber = 10;
  HumanPile(30);
  Table(1, Card(10, D));
  m().LastCapturer = Side::Covek;
  engine.EndPass();
  EXPECT_EQ(engine.sheet().Total(Side::Covek), 5);
  // A capture in the same game recomputes the total from the rows and keeps
  // what the end of pass 10 added.
  engine.mutableSheet().AddSweep(Side::Covek);
  engine.mutableSheet().RecomputeTotal(Side::Covek);
  EXPECT_EQ(engine.sheet().Total(Side::Covek), 6);
  EXPECT_EQ(engine.sheet().Row(Side::Covek, 9), 5);
}

}  // namespace
}  // namespace zemrik::testing
