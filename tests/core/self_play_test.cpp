/*
 * Plays many whole games with the engine against itself and checks the rules after each reported
 * event. InvariantChecker listens as a GameObserver. After each deal or counted move it takes a
 * snapshot of the table and both hands. On the next event it compares the new state with that
 * snapshot to learn which cards moved, recounts the points on its own, and compares them with the
 * event totals and the score sheet. It must observe the same SelfPlay whose engine it was built
 * with. Further tests count each game's messages and check that traces repeat and keep their line
 * format.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "level_match.h"
#include "play/self_play.h"
#include "play/trace_writer.h"

namespace zemrik {
namespace {

// Points of a card stated on their own, not read from the game's catalogue:
// every ace, ten and face card 1, the two of clubs 1, the ten of diamonds 2.
int CountedPoints(CardId c) {
  // Ids run from 1, with four suits per rank. Card 37 gives rank 36/4+1 = 10 and suit 0, the ten
  // of diamonds, worth 2. Card 8 gives rank 2 and suit 3, the two of clubs, worth 1.
  const int rank = (c - 1) / 4 + 1;
  const int suit = (c - 1) % 4;  // diamonds, spades, hearts, clubs
  if (rank == 2 && suit == 3) return 1;
  if (rank == 10 && suit == 0) return 2;
  // Rank 1 and ranks 10 and up are worth 1 point each; every other card is worth 0.
  return rank == 1 || rank >= 10 ? 1 : 0;
}

// Checks after every event of a game: all 52 cards accounted for exactly
// once, moves alternating as the turn cycle says, the lead alternating from
// pass to pass, and every total equal to the points its side earned. The
// points are recounted here from the cards that left the table and the hands
// between two events and from the cards left lying at the end of a pass, so a
// fault that gives the events and the totals the same wrong figure is caught.
class InvariantChecker : public GameObserver {
 public:
  // The engine is held by reference and read at every event, so it must outlive the checker.
  explicit InvariantChecker(GameEngine& engine) : m_engine(engine) {}

  int moves = 0;
  int passes = 0;
  int restsBeyondTheEighthSlot = 0;  // pass ends with overflow cards worth points
  int dealEnds = 0;

  void OnNewGame(const NewGameOptions& o) override {
    m_earned = {0, 0};
    m_machineCaptured.clear();
    m_passLead.reset();
    m_first = o.first;
    m_humanCards = 0;
    // The last capturer carries over from the game before.
    m_lastCapturer = m_engine.model().LastCapturer;
    Snapshot();
  }

  void OnDeal(const DealEvent& e) override {
    if (e.deal == 1) {
      // The first deal of a pass starts that pass. Pass 1 is led by the side named in the new-game
      // options, and each later pass is led by the side that did not lead the pass before.
      const Side expected = e.pass == 1 ? m_first : Other(*m_passLead);
      EXPECT_EQ(e.lead, expected) << "pass " << e.pass;
      m_passLead = e.lead;
      // Only a pass's first deal reports the deck, and it must hold 52 distinct cards.
      ASSERT_EQ(e.deck.size(), 52u);
      EXPECT_EQ(std::set<CardId>(e.deck.begin(), e.deck.end()).size(), 52u);
    } else {
      EXPECT_EQ(e.lead, m_passLead) << "the leader of a pass leads all its deals";
      EXPECT_TRUE(e.deck.empty());
      // A pass's later deals follow the end of the deal before, so m_dealEnded, which OnDealEnd
      // sets, must name the previous deal.
      EXPECT_EQ(m_dealEnded, e.deal - 1) << "every deal but a pass's last is reported ended";
    }
    m_dealEnded = 0;
    // The leader makes the first counted move of every deal.
    m_next = e.lead;
    CheckCards();
    Snapshot();
  }

  void OnMove(const MoveEvent& e) override {
    // A refused attempt comes only from the human and is not counted, and no snapshot is taken, so
    // the next move is still compared with the state before it.
    if (e.result == MoveResult::Refused) {
      EXPECT_EQ(e.side, Side::Covek);
      return;
    }
    ++moves;
    EXPECT_EQ(e.side, m_next) << "moves alternate";
    m_next = Other(e.side);
    const TableModel& m = m_engine.model();
    const auto side = static_cast<std::size_t>(e.side == Side::Covek ? 0 : 1);
    const std::multiset<CardId> table = TableCards();
    const std::multiset<CardId> hand = HandCards(e.side);
    // Cards are found by difference from the last snapshot: leftTable holds the cards gone from
    // the table, and leftHand holds the card gone from the mover's hand.
    const std::vector<CardId> leftTable = Minus(m_table, table);
    const std::vector<CardId> leftHand = Minus(m_hands[side], hand);
    ASSERT_EQ(leftHand.size(), 1u) << "a move plays one card of its side's hand";
    // The side that is not moving must keep every card of its hand.
    EXPECT_TRUE(Minus(m_hands[1 - side], HandCards(Other(e.side))).empty());
    if (e.result == MoveResult::Capture) {
      EXPECT_FALSE(e.select.empty());
      // A sweep is exactly a capture that leaves the table empty.
      EXPECT_EQ(e.sweep, m.TableCardCount() == 0);
      EXPECT_EQ(leftTable.size(), e.select.size());
      EXPECT_TRUE(Minus(table, m_table).empty()) << "a capture lays nothing down";
      // The event's points cover the played card and each captured table card, but not the sweep.
      // The sweep's 1 point is added only to the side's running tally.
      int points = CountedPoints(leftHand[0]);
      for (CardId c : leftTable) points += CountedPoints(c);
      EXPECT_EQ(e.points, points) << "the card points of a capture";
      m_earned[side] += points + (table.empty() ? 1 : 0);
      m_lastCapturer = e.side;
      // For the majority, the human's card count takes each captured card plus the card played.
      if (e.side == Side::Covek) m_humanCards += static_cast<int>(leftTable.size()) + 1;
      if (e.side == Side::Machina) {
        // CheckCards adds these to the pile's cards to reach 52, so the machine's captures are
        // gathered here from the model's last trick, skipping empty entries.
        for (CardId c : m.lastTrick) {
          if (c != 0) m_machineCaptured.push_back(c);
        }
      }
    } else {
      EXPECT_GE(e.to, 1);
      // A target slot past the eighth is allowed only when the table, counted after the lay-down,
      // holds more than eight cards.
      EXPECT_EQ(e.to > 8, m.TableCardCount() > 8) << "a ninth card only on a full table";
      EXPECT_TRUE(leftTable.empty());
      // The one card that left the hand must be the one card the table gained.
      EXPECT_EQ(Minus(table, m_table), leftHand) << "the played card is laid on the table";
    }
    // Totals are checked both as the event reports them and as the engine's score sheet holds
    // them.
    EXPECT_EQ(e.totals, m_earned) << "a total is every point its side earned";
    EXPECT_EQ(Sheet(), m_earned);
    CheckCards();
    Snapshot();
  }

  void OnDealEnd(const DealEndEvent& e) override {
    const TableModel& m = m_engine.model();
    EXPECT_EQ(e.pass, m.PassNumber);
    EXPECT_EQ(e.deal, m.DealNumber);
    EXPECT_LT(e.deal, 4) << "the fourth deal ends the pass instead";
    EXPECT_EQ(m_dealEnded, 0) << "a deal ends once";
    // A deal ends only after all six slots of both hands are out of play.
    for (int k = 1; k <= 6; ++k) {
      EXPECT_FALSE(m.hand(Side::Covek, k).inPlay());
      EXPECT_FALSE(m.hand(Side::Machina, k).inPlay());
    }
    EXPECT_TRUE(m.DealAllowed);
    // Recorded so that the next deal can check it follows this one; that deal clears it again.
    m_dealEnded = e.deal;
    ++dealEnds;
  }

  void OnPassEnd(const PassEndEvent& e) override {
    ++passes;
    // The rest: whatever lies on the table, in any slot, goes to the last
    // capturer (the machine before anyone has captured).
    const Side restTo = m_lastCapturer.value_or(Side::Machina);
    int rest = 0;
    bool overflowPoints = false;
    const TableModel& m = m_engine.model();
    // Slots up to kMaxTableSlots are scanned, since cards lying past the eighth slot belong to the
    // rest too.
    for (int k = 1; k <= kMaxTableSlots; ++k) {
      const CardId c = m.CardAt(m.slot(k)).CardId;
      if (c == 0) continue;
      rest += CountedPoints(c);
      // Flags a pass whose rest has a point card past the designed slots; each random-policy run
      // must produce at least one such pass.
      overflowPoints = overflowPoints || (k > kTableSlots && CountedPoints(c) > 0);
    }
    EXPECT_EQ(TableCards(), m_table) << "nothing moved since the last move";
    restsBeyondTheEighthSlot += overflowPoints ? 1 : 0;
    // The human's count gains the cards left on the table only when the rest goes to the human. It
    // uses the snapshot, which the check above has just matched to the table.
    const int humanCards =
        m_humanCards + (restTo == Side::Covek ? static_cast<int>(m_table.size()) : 0);
    EXPECT_EQ(e.humanCards, humanCards);
    EXPECT_EQ(e.restTo, restTo);
    EXPECT_EQ(e.restPoints, rest);
    // More than 26 of the 52 cards is a majority worth 3 points. With 30 human cards the human
    // gets 3, with 20 the machine gets 3, and at 26 neither side gets them.
    if (humanCards != 26) m_earned[humanCards > 26 ? 0 : 1] += 3;
    m_earned[restTo == Side::Covek ? 0 : 1] += rest;
    EXPECT_EQ(m_dealEnded, 0) << "no deal end before a pass's end";
    EXPECT_EQ(e.totals, m_earned);
    EXPECT_EQ(Sheet(), m_earned);
    EXPECT_EQ(e.humanCards > 26, e.majority == Majority::Covek);
    EXPECT_EQ(e.humanCards == 26, e.majority == Majority::Pata);
    // A new pass deals all 52 cards again, so the machine's captured cards and the human's count
    // start over.
    m_machineCaptured.clear();
    m_humanCards = 0;
  }

  void OnGameOver(const GameOverEvent& e) override {
    // The game ends once a side passes 100 points. On equal totals the expected winner is the
    // machine.
    EXPECT_TRUE(e.totals[0] > 100 || e.totals[1] > 100);
    EXPECT_EQ(e.winner, e.totals[0] > e.totals[1] ? Side::Covek : Side::Machina);
    EXPECT_EQ(e.totals, m_earned);
  }

 private:
  std::multiset<CardId> TableCards() const {
    const TableModel& m = m_engine.model();
    std::multiset<CardId> cards;
    for (const TableSlot& t : m.table) {
      // Slots hold deck positions, and CardAt turns a position into the card it stands for.
      if (t.card != 0) cards.insert(m.CardAt(t).CardId);
    }
    return cards;
  }
  std::multiset<CardId> HandCards(Side side) const {
    const TableModel& m = m_engine.model();
    std::multiset<CardId> cards;
    // Only the slots still in play count as the hand.
    for (int k = 1; k <= kHandSize; ++k) {
      if (m.hand(side, k).inPlay()) cards.insert(m.CardAt(m.hand(side, k)).CardId);
    }
    return cards;
  }
  static std::vector<CardId> Minus(const std::multiset<CardId>& a, const std::multiset<CardId>& b) {
    std::vector<CardId> out;
    // Both multisets are sorted, as set_difference needs. A repeated id is removed only as many
    // times as it occurs in b.
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
  }
  Totals Sheet() const {
    return {m_engine.sheet().Total(Side::Covek), m_engine.sheet().Total(Side::Machina)};
  }
  // Sets the baseline that the next counted move is compared against; it is taken after every deal
  // and every counted move.
  void Snapshot() {
    m_table = TableCards();
    m_hands = {HandCards(Side::Covek), HandCards(Side::Machina)};
  }

  void CheckCards() {
    const TableModel& m = m_engine.model();
    std::multiset<CardId> cards;
    // Cards still in the deck: those of the deals not made yet.
    for (DeckPosition p = 4 + 12 * m.DealNumber + 1; p <= 52; ++p) cards.insert(m.catalogue[p].CardId);
    for (int k = 1; k <= 6; ++k) {
      for (Side s : {Side::Covek, Side::Machina}) {
        const HandSlot& h = m.hand(s, k);
        // Parked slots count as empty whatever their card field holds.
        if (!h.parked()) cards.insert(m.CardAt(h).CardId);
      }
    }
    for (const TableSlot& t : m.table) {
      if (t.card != 0) cards.insert(m.CardAt(t).CardId);
    }
    for (CardId c : m.pile.places) {
      if (c != 0) cards.insert(c);
    }
    cards.insert(m.pile.overflow.begin(), m.pile.overflow.end());
    cards.insert(m_machineCaptured.begin(), m_machineCaptured.end());
    ASSERT_EQ(cards.size(), 52u) << "every card accounted for";
    ASSERT_EQ(std::set<CardId>(cards.begin(), cards.end()).size(), 52u) << "no card in two places";
    // With 52 distinct ids, a smallest id of 1 rules out an empty id 0 among them.
    EXPECT_EQ(*cards.begin(), 1);
  }

  GameEngine& m_engine;
  // The points each side earned, as recounted by this checker.
  Totals m_earned{};
  std::vector<CardId> m_machineCaptured;
  std::multiset<CardId> m_table;
  std::array<std::multiset<CardId>, 2> m_hands;
  // The cards the human has taken this pass, counted for the majority.
  int m_humanCards = 0;
  // Who captured last. It is nullopt until someone captures, and it is read from the model at each
  // new game, so it carries over between games.
  std::optional<Side> m_lastCapturer;
  std::optional<Side> m_passLead;
  int m_dealEnded = 0;  // the deal reported ended since the last deal began
  Side m_first = Side::Covek;
  // The side expected to make the next counted move.
  Side m_next = Side::Covek;
};

class SelfPlayInvariants : public ::testing::TestWithParam<LevelMatch> {};

TEST_P(SelfPlayInvariants, HoldAfterEveryMove) {
  const LevelMatch c = GetParam();
  // Each level gets its own seed, so the runs differ from one another while each one repeats.
  SelfPlay play(static_cast<std::uint64_t>(1000 + static_cast<int>(c.level)));
  InvariantChecker checker(play.engine());
  play.AddObserver(&checker);
  const HumanPolicy human = *HumanPolicy::FromText(c.human);
  for (int g = 0; g < c.games; ++g) {
    NewGameOptions o;
    o.level = c.level;
    // Games alternate which side starts.
    o.first = g % 2 == 0 ? Side::Covek : Side::Machina;
    play.PlayGame(o, human);
    // A failing ASSERT inside an observer only leaves that callback, so the game loop stops here
    // instead.
    if (::testing::Test::HasFatalFailure()) return;
  }
  // These are loose bounds. Each pass lays twelve cards per deal in the hands over four deals, and
  // each card is played in one counted move.
  EXPECT_GT(checker.passes, c.games * 4);
  EXPECT_GT(checker.moves, checker.passes * 40);
  if (std::string(c.human) == "random") {
    EXPECT_GT(checker.restsBeyondTheEighthSlot, 0) << "no pass ended with points beyond slot 8";
  }
  // Deals 1 to 3 of every pass are reported as ended; the fourth deal ends the pass instead.
  EXPECT_EQ(checker.dealEnds, checker.passes * 3);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SelfPlayInvariants,
    ::testing::Values(LevelMatch{Level::Pocetnik, "random", 1000},
                      LevelMatch{Level::Normalan, "random", 1000},
                      LevelMatch{Level::EkspeRat, "random", 1000},
                      LevelMatch{Level::Genije, "random", 1000},
                      LevelMatch{Level::Pocetnik, "Genije", 300},
                      LevelMatch{Level::EkspeRat, "Normalan", 300},
                      LevelMatch{Level::Genije, "Pocetnik", 300}),
    [](const auto& info) {
      // The level's text and the human policy's name form the instance name.
      return std::string(LevelText(info.param.level)) + "_vs_" + info.param.human;
    });

// Counts the settlements of one game and the messages they call for.
struct PassCounter : GameObserver {
  int passes = 0;
  int ties = 0;
  void OnNewGame(const NewGameOptions&) override { passes = ties = 0; }
  void OnPassEnd(const PassEndEvent& e) override {
    ++passes;
    if (e.majority == Majority::Pata) ++ties;
  }
};

TEST(SelfPlayMessages, EachGameKeepsOnlyItsOwnMessages) {
  // A long run must not keep what earlier games showed: after every game the
  // collected messages are exactly that game's, one per settlement, one per
  // tie of the card count and the winner last.
  SelfPlay play(11);
  PassCounter counter;
  play.AddObserver(&counter);
  int tiesSeen = 0;
  for (int g = 0; g < 200; ++g) {
    const GameOverEvent result = play.PlayGame(NewGameOptions{}, HumanPolicy{});
    const std::vector<std::string>& shown = play.messages().shown;
    ASSERT_FALSE(shown.empty()) << "game " << g;
    const std::string winner = play.engine().sheet().Name(result.winner);
    // The winner's message must come last.
    EXPECT_EQ(shown.back(), "Pobednik je " + winner + " !") << "game " << g;
    int settlements = 0;
    int ties = 0;
    for (const std::string& text : shown) {
      // rfind from position 0 tests whether the text starts with the prefix.
      settlements += text.rfind("Talon nosi ", 0) == 0 ? 1 : 0;
      ties += text == "Karte 26:26" ? 1 : 0;
    }
    EXPECT_EQ(settlements, counter.passes) << "game " << g;
    EXPECT_EQ(ties, counter.ties) << "game " << g;
    // Nothing else is shown: one message per settlement, one per tie and one for the winner.
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(counter.passes + counter.ties + 1))
        << "game " << g;
    tiesSeen += counter.ties;
  }
  EXPECT_GT(tiesSeen, 0) << "the run should include a tied card count";
}

// Builds the trace of several games as one string. SetGame numbers each game and records the
// policy text before the game is played.
std::string Trace(std::uint64_t seed, int games, const char* human) {
  std::ostringstream out;
  TraceWriter writer(out);
  SelfPlay play(seed);
  play.AddObserver(&writer);
  const HumanPolicy policy = *HumanPolicy::FromText(human);
  for (int g = 1; g <= games; ++g) {
    writer.SetGame(g, policy.text());
    play.PlayGame(NewGameOptions{}, policy);
  }
  return out.str();
}

TEST(Trace, SameSeedSameBytesAndEveryLineFollowsTheFormat) {
  const std::string a = Trace(5, 3, "random");
  // The trace depends only on the seed: the same seed gives the same bytes, and another seed gives
  // different ones.
  EXPECT_EQ(a, Trace(5, 3, "random"));
  EXPECT_NE(a, Trace(6, 3, "random"));

  const std::regex game(R"re(\{"ev":"game","game":\d+,"level":"(Pocetnik|Normalan|EkspeRat|Genije)","first":"(covek|machina)","human":"[^"]*"\})re");
  // When present, the deck is exactly 52 numbers.
  const std::regex deal(R"re(\{"ev":"deal","pass":\d+,"deal":[1-4],"lead":"(covek|machina)"(,"deck":\[\d+(,\d+){51}\])?\})re");
  const std::regex capture(R"re(\{"ev":"move","side":"(covek|machina)","hand":[1-6],"card":\d+,"select":\[\d+(,\d+)*\],"result":"capture","points":\d+,"sweep":(true|false),"totals":\[\d+,\d+\]\})re");
  const std::regex refused(R"re(\{"ev":"move","side":"covek","hand":[1-6],"card":\d+,"select":\[(\d+(,\d+)*)?\],"result":"refused"\})re");
  const std::regex laydown(R"re(\{"ev":"move","side":"(covek|machina)","hand":[1-6],"card":\d+,"select":\[\],"result":"laydown","to":\d+\})re");
  const std::regex passEnd(R"re(\{"ev":"pass_end","pass":\d+,"human_cards":\d+,"majority":"(covek|machina|pata)","rest_to":"(covek|machina)","rest_points":\d+,"totals":\[\d+,\d+\]\})re");
  const std::regex gameOver(R"re(\{"ev":"game_over","winner":"(covek|machina)","totals":\[\d+,\d+\]\})re");
  std::istringstream lines(a);
  std::string line;
  std::map<std::string, int> seen;
  while (std::getline(lines, line)) {
    // Every line opens with the seven characters {"ev":" so the event name runs from offset 7 to
    // the next quote.
    const std::string ev = line.substr(7, line.find('"', 7) - 7);
    // For moves the result is tallied instead. "result": is nine characters, plus one for the
    // opening quote, and capture, refused and laydown are each seven letters long.
    ++seen[ev == "move" ? line.substr(line.find("\"result\":") + 10, 7) : ev];
    const bool ok = std::regex_match(line, game) || std::regex_match(line, deal) ||
                    std::regex_match(line, capture) || std::regex_match(line, refused) ||
                    std::regex_match(line, laydown) || std::regex_match(line, passEnd) ||
                    std::regex_match(line, gameOver);
    EXPECT_TRUE(ok) << line;
  }
  // Each of the three games writes one game line and one game_over line.
  EXPECT_EQ(seen["game"], 3);
  EXPECT_EQ(seen["game_over"], 3);
  EXPECT_GT(seen["capture"], 0);
  EXPECT_GT(seen["refused"], 0);
  EXPECT_GT(seen["laydown"], 0);
}

TEST(Trace, FreeTextIsEscaped) {
  std::ostringstream out;
  TraceWriter writer(out);
  // The policy text holds a quote, a backslash and a newline.
  writer.SetGame(1, "a\"b\\c\nd");
  // Default options appear in the line as level EkspeRat with the human playing first.
  writer.OnNewGame(NewGameOptions{});
  EXPECT_EQ(out.str(),
            "{\"ev\":\"game\",\"game\":1,\"level\":\"EkspeRat\",\"first\":\"covek\","
            "\"human\":\"a\\\"b\\\\c\\u000ad\"}\n");
}

}  // namespace
}  // namespace zemrik
