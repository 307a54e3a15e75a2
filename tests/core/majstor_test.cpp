// "Majstor": it moves from what it may know and nothing else, the same seed
// gives the same game, a game saved while it thinks goes on as it would
// have, and its move reaches the table on the designed rhythm, or not at
// all once its game is gone.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <stop_token>

#include "machine/majstor.h"
#include "play/self_play.h"
#include "play/trace_writer.h"

namespace zemrik {
namespace {

// A small budget keeps the tests quick; the rule under test does not depend
// on it.
constexpr int kTestPlays = 120;

NewGameOptions MajstorGame(Side first) {
  NewGameOptions o;
  o.level = Level::Majstor;
  o.first = first;
  return o;
}

// The machine's move as the engine shows it once worked out: an announced
// capture (the marked table slots, Timer1) or a discard (Timer2).
std::optional<Action> ShownMove(SelfPlay& play) {
  const TableModel& m = play.engine().model();
  const int hand = m.MachinePlayedSlot;
  if (play.engine().machineThinking()) return std::nullopt;
  ManualTimers& timers = play.timers();
  if (timers.running(TimerId::Timer1)) {
    Mask taken = 0;
    for (int k = 1; k <= kMaxTableSlots; ++k) {
      if (m.slot(k).marked) taken |= SlotBit(k);
    }
    return Action::Capture(hand, taken);
  }
  if (timers.running(TimerId::Timer2)) return Action::LayDown(hand);
  return std::nullopt;
}

// The same position with the cards the machine cannot see dealt anew: the
// human's hand and the undealt deck trade cards among themselves, each card
// keeping its place in the deck's order only if the shuffle says so.
Position Redealt(const Position& p, Random& random) {
  Position q = p;
  TableModel& m = q.model;
  std::vector<DeckPosition> hidden;
  for (const HandSlot& h : m.human) {
    if (h.inPlay()) hidden.push_back(h.card);
  }
  for (DeckPosition pos = 4 + 12 * m.DealNumber + 1; pos <= kDeckSize; ++pos) hidden.push_back(pos);
  std::vector<CardId> cards;
  for (DeckPosition pos : hidden) cards.push_back(m.catalogue[pos].CardId);
  for (int i = static_cast<int>(cards.size()) - 1; i > 0; --i) {
    std::swap(cards[static_cast<std::size_t>(i)], cards[static_cast<std::size_t>(random.Below(i + 1))]);
  }
  for (std::size_t i = 0; i < hidden.size(); ++i) m.catalogue.SetCard(hidden[i], cards[i]);
  return q;
}

std::vector<CardId> HumanHand(const Position& p) {
  std::vector<CardId> hand;
  for (const HandSlot& h : p.model.human) {
    if (h.inPlay()) hand.push_back(p.model.CardAt(h).CardId);
  }
  return hand;
}

// The move the machine makes from a position whose turn is about to start.
std::optional<Action> MoveFrom(const Position& p) {
  SelfPlay play(1);
  play.engine().SetMajstorPlays(kTestPlays);
  EXPECT_TRUE(play.Restore(p));
  play.timers().FireNext(play.engine());  // Timer3: the turn starts
  return ShownMove(play);
}

TEST(Majstor, TheMoveStaysWhateverTheUnseenCardsAre) {
  // Positions from real games at the start of the machine's turn, the cards
  // it cannot see dealt anew many ways: its move never changes. A player
  // that sees every card changes its move over the same deals, so the deals
  // do make a difference to anyone who looks.
  Random random(77);
  int positions = 0;
  int choices = 0;         // positions with more than one move worth trying
  int sightedChanged = 0;  // positions where seeing the cards changes the move
  for (int g = 0; g < 4; ++g) {
    SelfPlay play(600 + static_cast<std::uint64_t>(g));
    play.engine().SetMajstorPlays(kTestPlays);
    play.StartGame(MajstorGame(g % 2 == 0 ? Side::Covek : Side::Machina));
    const HumanPolicy human{g % 2 == 0 ? std::optional<Level>(Level::Genije) : std::nullopt};
    int step = 0;
    while (play.Step(human)) {
      if (!play.timers().running(TimerId::Timer3) || ++step % 3 != 0) continue;
      const Position p = play.position();
      const std::optional<Action> move = MoveFrom(p);
      ASSERT_TRUE(move.has_value());
      const GameState state = play.engine().State();
      ASSERT_TRUE(state.IsLegal(*move));
      const InformationSet view = ViewOf(state, Side::Machina);
      std::set<std::vector<CardId>> hands;
      std::set<int> sightedMoves;
      for (int k = 0; k < 12; ++k) {
        const Position q = Redealt(p, random);
        hands.insert(HumanHand(q));
        ManualTimers timers;
        CollectedMessages messages;
        GameEngine other(timers, messages, 1);
        other.Restore(q);
        EXPECT_EQ(ViewOf(other.State(), Side::Machina), view) << "the view holds nothing unseen";
        EXPECT_EQ(MoveFrom(q), move) << "game " << g << ", re-deal " << k;
        const std::optional<Action> sighted = SightedMove(other.State());
        sightedMoves.insert(sighted ? sighted->hand * 1000 + static_cast<int>(sighted->table >> 56) : 0);
      }
      if (HumanHand(p).size() > 1) {
        EXPECT_GT(hands.size(), 1u) << "the re-deals differ";
      }
      choices += state.LegalActions().size() > 1 ? 1 : 0;
      sightedChanged += sightedMoves.size() > 1 ? 1 : 0;
      ++positions;
    }
  }
  EXPECT_GT(positions, 40);
  EXPECT_GT(choices, positions / 2);
  EXPECT_GT(sightedChanged, 5);
}

TEST(Majstor, TheViewIsTheSideOwnAndTheGuessesAgreeWithIt) {
  SelfPlay play(5);
  play.StartGame(MajstorGame(Side::Covek));
  play.engine().Apply(Action::Deal());
  const GameState s = play.engine().State();
  for (Side side : {Side::Covek, Side::Machina}) {
    const InformationSet v = ViewOf(s, side);
    Random random(3);
    for (int k = 0; k < 50; ++k) {
      const GameState guess = GuessState(v, random);
      EXPECT_EQ(ViewOf(guess, side), v);
      // Every card once: hands, table, the undealt deck.
      std::set<CardId> cards;
      for (Side hand : {Side::Covek, Side::Machina}) {
        for (int h = 1; h <= kHandSize; ++h) cards.insert(guess.Hand(hand, h));
      }
      for (int t = 1; t <= 4; ++t) cards.insert(guess.Table(t));
      for (DeckPosition p = guess.DealtCount() + 1; p <= kDeckSize; ++p) cards.insert(guess.deck[static_cast<std::size_t>(p)]);
      EXPECT_EQ(cards.size(), 52u);
      EXPECT_EQ(cards.count(0), 0u);
    }
  }
}

std::string Trace(std::uint64_t seed, int games) {
  std::ostringstream out;
  TraceWriter writer(out);
  SelfPlay play(seed);
  play.engine().SetMajstorPlays(kTestPlays);
  play.AddObserver(&writer);
  for (int g = 1; g <= games; ++g) {
    writer.SetGame(g, "Genije");
    play.PlayGame(MajstorGame(g % 2 ? Side::Covek : Side::Machina), HumanPolicy{Level::Genije});
  }
  return out.str();
}

TEST(Majstor, SameSeedSameGame) {
  const std::string a = Trace(21, 2);
  EXPECT_EQ(a, Trace(21, 2));
  EXPECT_NE(a, Trace(22, 2));
  EXPECT_NE(a.find("\"level\":\"Majstor\""), std::string::npos);
}

TEST(Majstor, AGameSavedWhileItThinksGoesOnAsItWould) {
  // The windows save while the search runs: the saved game waits on Timer3,
  // and the restored game works the same move out again.
  struct Held : ThinkerPort {
    std::optional<std::uint64_t> ticket;
    InformationSet view;
    int plays = 0;
    void Think(const InformationSet& v, int p, std::uint64_t t) override {
      view = v;
      plays = p;
      ticket = t;
    }
    void Cancel() override { ticket.reset(); }
  };
  Random stops(8);
  for (int game = 0; game < 3; ++game) {
    const std::uint64_t seed = 900 + static_cast<std::uint64_t>(game);
    const NewGameOptions options = MajstorGame(game % 2 ? Side::Machina : Side::Covek);
    std::ostringstream whole;
    {
      TraceWriter writer(whole);
      SelfPlay a(seed);
      a.engine().SetMajstorPlays(kTestPlays);
      a.AddObserver(&writer);
      a.PlayGame(options, HumanPolicy{Level::Normalan});
    }
    std::ostringstream before;
    TraceWriter beforeWriter(before);
    SelfPlay b(seed);
    b.engine().SetMajstorPlays(kTestPlays);
    Held held;
    b.engine().SetThinker(&held);
    b.AddObserver(&beforeWriter);
    b.StartGame(options);
    // Step on, answering the thinker at once, until a think is under way at
    // a random turn; stop there.
    const int thinkToStopAt = 1 + stops.Below(30);
    for (int thinks = 0;;) {
      if (held.ticket) {
        if (++thinks == thinkToStopAt) break;
        const std::uint64_t ticket = *held.ticket;
        held.ticket.reset();
        b.engine().MachineMoveKnown(ticket, MajstorMove(held.view, held.plays));
        continue;
      }
      ASSERT_TRUE(b.Step(HumanPolicy{Level::Normalan}));
    }
    const Position saved = b.position();
    ASSERT_TRUE(b.engine().machineThinking());
    ASSERT_EQ(saved.armed, TimerId::Timer3);
    const PositionRead read = ReadPosition(WritePosition(saved));
    ASSERT_TRUE(read.position.has_value()) << read.error;

    std::ostringstream after;
    TraceWriter afterWriter(after);
    SelfPlay c(77);
    c.engine().SetMajstorPlays(kTestPlays);
    ASSERT_TRUE(c.Restore(*read.position));
    c.AddObserver(&afterWriter);
    while (c.Step(HumanPolicy{Level::Normalan})) {
    }
    EXPECT_EQ(before.str() + after.str(), whole.str()) << "game " << game << ", think " << thinkToStopAt;
  }
}

class FakeThinker : public ThinkerPort {
 public:
  void Think(const InformationSet& view, int, std::uint64_t ticket) override {
    asked.push_back(ticket);
    last = view;
  }
  void Cancel() override { ++cancelled; }
  std::vector<std::uint64_t> asked;
  InformationSet last;
  int cancelled = 0;
};

TEST(Majstor, ItsMoveKeepsTheDesignedRhythmFromWhenItIsKnown) {
  SelfPlay play(12);
  FakeThinker thinker;
  play.engine().SetThinker(&thinker);
  NewGameOptions o = MajstorGame(Side::Machina);
  o.paceMs = 1700;
  play.StartGame(o);
  play.engine().Apply(Action::Deal());
  // The machine leads: its thinking starts with the deal, and nothing shows
  // or runs until the move is known.
  ASSERT_EQ(thinker.asked.size(), 1u);
  EXPECT_TRUE(play.engine().machineThinking());
  EXPECT_FALSE(play.timers().anyRunning());
  const GameState state = play.engine().State();
  EXPECT_EQ(thinker.last, ViewOf(state, Side::Machina));
  std::optional<Action> capture;
  for (const Action& a : state.LegalActions()) {
    if (a.kind == Action::Kind::Capture) capture = a;
  }
  // An answer for another turn is dropped.
  play.engine().MachineMoveKnown(thinker.asked[0] + 1, Action::LayDown(1));
  EXPECT_TRUE(play.engine().machineThinking());
  if (capture) {
    play.engine().MachineMoveKnown(thinker.asked[0], capture);
    EXPECT_TRUE(play.timers().running(TimerId::Timer1));
    EXPECT_EQ(play.timers().interval(TimerId::Timer1), 1700);
    EXPECT_EQ(ShownMove(play), capture);
    EXPECT_TRUE(play.engine().model().hand(Side::Machina, capture->hand).faceUp);
  } else {
    play.engine().MachineMoveKnown(thinker.asked[0], Action::LayDown(4));
    EXPECT_TRUE(play.timers().running(TimerId::Timer2));
    EXPECT_EQ(play.timers().interval(TimerId::Timer2), 700);
    const CardId card = play.engine().model().CardAt(play.engine().model().hand(Side::Machina, 4)).CardId;
    play.timers().FireNext(play.engine());
    EXPECT_EQ(play.engine().model().CardAt(play.engine().model().slot(5)).CardId, card);
  }
  EXPECT_FALSE(play.engine().machineThinking());
}

TEST(Majstor, ANewGameOrARestoredOneDropsTheMoveBeingWorkedOut) {
  SelfPlay play(13);
  FakeThinker thinker;
  play.engine().SetThinker(&thinker);
  play.StartGame(MajstorGame(Side::Machina));
  const Position beforeDeal = play.position();
  play.engine().Apply(Action::Deal());
  ASSERT_EQ(thinker.asked.size(), 1u);
  play.StartGame(MajstorGame(Side::Machina));
  EXPECT_EQ(thinker.cancelled, 1);
  play.engine().MachineMoveKnown(thinker.asked[0], Action::LayDown(1));
  EXPECT_FALSE(play.timers().anyRunning()) << "the old game's move never reaches the new table";
  EXPECT_EQ(play.engine().model().DealNumber, 0);

  play.engine().Apply(Action::Deal());
  ASSERT_EQ(thinker.asked.size(), 2u);
  ASSERT_TRUE(play.Restore(beforeDeal));
  EXPECT_EQ(thinker.cancelled, 2);
  play.engine().MachineMoveKnown(thinker.asked[1], Action::LayDown(1));
  EXPECT_FALSE(play.timers().anyRunning());
  EXPECT_FALSE(play.engine().machineThinking());
}

TEST(Majstor, StopsWhenAsked) {
  SelfPlay play(14);
  play.StartGame(MajstorGame(Side::Covek));
  play.engine().Apply(Action::Deal());
  const InformationSet view = ViewOf(play.engine().State(), Side::Covek);
  std::stop_source source;
  source.request_stop();
  EXPECT_FALSE(MajstorMove(view, kMajstorPlays, source.get_token()).has_value());
  EXPECT_TRUE(MajstorMove(view, kTestPlays).has_value());
}

}  // namespace
}  // namespace zemrik
