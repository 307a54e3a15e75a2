// What the engine reports as it happens, in order: the machine's announced
// capture before the capture itself, and the cards each capture took.

#include "engine_fixture.h"
#include "play/self_play.h"

namespace zemrik::testing {
namespace {

// Logs every event twice: its kind in `order` ("announce", "covek" or "machina"), so that sequence
// can be checked across both kinds of event, and its full payload in `announced` or `moves`, so
// that content can be checked.
struct Recorder : GameObserver {
  std::vector<std::string> order;
  std::vector<CaptureAnnouncement> announced;
  std::vector<MoveEvent> moves;
  void OnCaptureAnnounced(const CaptureAnnouncement& a) override {
    order.push_back("announce");
    announced.push_back(a);
  }
  void OnMove(const MoveEvent& m) override {
    order.push_back(m.side == Side::Covek ? "covek" : "machina");
    moves.push_back(m);
  }
};

// The recorder is added before MidDeal sets up a deal with the human to move, so it hears
// everything from the human's first move on.
class ObserverTest : public EngineFixture {
 protected:
  Recorder recorder;
  void SetUp() override {
    engine.AddObserver(&recorder);
    MidDeal(Side::Covek);
  }
};

TEST_F(ObserverTest, TheMachineAnnouncesWhatItTakesBeforeTakingIt) {
  Table(2, Card(4, D));
  Table(3, Card(9, S));
  Table(6, Card(3, H));
  Hand(Side::Covek, 1, Card(9, H));
  Hand(Side::Covek, 2, Card(2, C));
  Hand(Side::Machina, 4, Card(7, C));
  Hand(Side::Machina, 5, Card(12, D));

  // The human marks table slot 3 and then plays hand card 1; the resulting event carries that
  // selection and the card it took.
  engine.ToggleSelection(3);
  engine.PlayHumanCard(1);  // the 9 takes the 9
  ASSERT_EQ(recorder.moves.size(), 1u);
  EXPECT_EQ(recorder.moves[0].result, MoveResult::Capture);
  EXPECT_EQ(recorder.moves[0].select, (std::vector<int>{3}));
  EXPECT_EQ(recorder.moves[0].taken, (std::vector<CardId>{Card(9, S)}));

  // The first firing only searches and announces. The table then holds 4♦, 3♥ and the human's 9♥
  // is in hand no more; 7 = 4 + 3, and the 12 matches nothing, so the 7 from hand slot 4 is
  // announced.
  timers.FireNext(engine);  // the search: the 7 takes 4 + 3
  ASSERT_EQ(recorder.announced.size(), 1u);
  const CaptureAnnouncement& a = recorder.announced[0];
  EXPECT_EQ(a.hand, 4);
  EXPECT_EQ(a.card, Card(7, C));
  // The selection lists the table slots in ascending order, matching the order of `taken`.
  EXPECT_EQ(a.select, (std::vector<int>{2, 6}));
  EXPECT_EQ(a.taken, (std::vector<CardId>{Card(4, D), Card(3, H)}));
  // Announced only: nothing has moved yet.
  EXPECT_EQ(TableCard(2), Card(4, D));
  EXPECT_EQ(recorder.moves.size(), 1u);

  // The second firing carries out the announced move, with the same cards taken.
  timers.FireNext(engine);
  ASSERT_EQ(recorder.moves.size(), 2u);
  EXPECT_EQ(recorder.moves[1].side, Side::Machina);
  EXPECT_EQ(recorder.moves[1].card, Card(7, C));
  EXPECT_EQ(recorder.moves[1].taken, a.taken);
  EXPECT_EQ(recorder.order, (std::vector<std::string>{"covek", "announce", "machina"}));
}

// The marked 5 and 3 make 8, not 9, so the first play is refused and still records its selection.
// The second play of the same card lays it down.
TEST_F(ObserverTest, LayDownsAndRefusalsTakeNothing) {
  Table(1, Card(5, H));
  Table(2, Card(3, S));
  Hand(Side::Covek, 1, Card(9, D));
  Hand(Side::Machina, 1, Card(2, H));
  engine.ToggleSelection(1);
  engine.ToggleSelection(2);
  engine.PlayHumanCard(1);  // refused
  engine.PlayHumanCard(1);  // laid down
  timers.FireNext(engine);  // no capture for the 2: a discard follows
  timers.FireNext(engine);
  // A refusal is reported as a move too, so three events are expected: the refusal and the two
  // lay-downs.
  ASSERT_EQ(recorder.moves.size(), 3u);
  EXPECT_EQ(recorder.moves[0].result, MoveResult::Refused);
  EXPECT_EQ(recorder.moves[0].select, (std::vector<int>{1, 2}));
  EXPECT_EQ(recorder.moves[1].result, MoveResult::LayDown);
  EXPECT_EQ(recorder.moves[2].result, MoveResult::LayDown);
  for (const MoveEvent& m : recorder.moves) EXPECT_TRUE(m.taken.empty());
  EXPECT_TRUE(recorder.announced.empty());
}

TEST_F(ObserverTest, EveryObserverHearsEveryEventUntilRemoved) {
  Recorder second;
  engine.AddObserver(&second);
  // If the second add registered a duplicate, `second.order` would show each event twice.
  engine.AddObserver(&second);  // once only
  Table(3, Card(9, S));
  Table(5, Card(4, D));
  Hand(Side::Covek, 1, Card(9, H));
  Hand(Side::Machina, 2, Card(4, C));
  engine.ToggleSelection(3);
  engine.PlayHumanCard(1);
  timers.FireNext(engine);
  // The removal falls between the announcement and the move, so `second` keeps the announcement
  // but misses the machine's capture.
  engine.RemoveObserver(&second);
  timers.FireNext(engine);
  EXPECT_EQ(recorder.order, (std::vector<std::string>{"covek", "announce", "machina"}));
  EXPECT_EQ(second.order, (std::vector<std::string>{"covek", "announce"}));
}

// A whole self-play game with seed 3 is checked against the general rule rather than one
// hand-built position.
TEST(SelfPlayObserver, HearsEveryAnnouncementBeforeItsCapture) {
  // The self-play tool's own observer and another one side by side: the
  // other hears the machine announce each capture it then makes.
  SelfPlay play(3);
  Recorder recorder;
  play.AddObserver(&recorder);
  play.PlayGame(NewGameOptions{}, HumanPolicy{});
  std::size_t announced = 0;
  int machineCaptures = 0;
  // Every announcement must be followed immediately by a machine move, never by a human move or
  // another announcement.
  for (std::size_t i = 0; i < recorder.order.size(); ++i) {
    if (recorder.order[i] != "announce") continue;
    ASSERT_LT(i + 1, recorder.order.size());
    EXPECT_EQ(recorder.order[i + 1], "machina") << "an announced capture is made next";
    ++announced;
  }
  // Machine captures are matched to announcements by their index, so the n-th capture must take
  // exactly what the n-th announcement said.
  for (const MoveEvent& m : recorder.moves) {
    if (m.side != Side::Machina || m.result != MoveResult::Capture) continue;
    ASSERT_LT(static_cast<std::size_t>(machineCaptures), recorder.announced.size());
    const CaptureAnnouncement& a = recorder.announced[static_cast<std::size_t>(machineCaptures)];
    EXPECT_EQ(a.card, m.card);
    EXPECT_EQ(a.taken, m.taken);
    ++machineCaptures;
  }
  // More than ten captures shows the game was long enough for this check to mean something.
  EXPECT_GT(machineCaptures, 10);
  EXPECT_EQ(announced, static_cast<std::size_t>(machineCaptures));
  play.RemoveObserver(&recorder);
}

}  // namespace
}  // namespace zemrik::testing
