// A saved position: written and read back it is the same position, a game
// restored from it goes on exactly as the game it was saved from, and damaged
// text gives an error, never a crash or a game in an impossible state.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "card_places.h"
#include "play/position.h"
#include "play/self_play.h"
#include "play/trace_writer.h"

namespace zemrik {
namespace {

struct Config {
  Level level;
  Side first;
  const char* human;
};

constexpr Config kConfigs[] = {
    {Level::Pocetnik, Side::Covek, "random"},   {Level::Normalan, Side::Machina, "random"},
    {Level::EkspeRat, Side::Covek, "Genije"},   {Level::Genije, Side::Machina, "random"},
    {Level::Genije, Side::Covek, "Pocetnik"},   {Level::EkspeRat, Side::Machina, "Normalan"},
};

NewGameOptions Options(const Config& c, int pace = 1000) {
  NewGameOptions o;
  o.level = c.level;
  o.first = c.first;
  o.paceMs = pace;
  o.design = c.first == Side::Covek ? FaceDesign::Spil1 : FaceDesign::Spil2;
  return o;
}

// Plays `steps` steps of a game (or to its end); false when it ended first.
bool PlaySteps(SelfPlay& play, const HumanPolicy& policy, int steps) {
  for (int i = 0; i < steps; ++i) {
    if (!play.Step(policy)) return false;
  }
  return true;
}

TEST(Position, WrittenAndReadBackIsTheSamePositionAtEveryKindOfMoment) {
  int checked = 0;
  int withTimer[4] = {0, 0, 0, 0};
  for (int seed = 1; seed <= 60; ++seed) {
    const Config& c = kConfigs[static_cast<std::size_t>(seed) % std::size(kConfigs)];
    const HumanPolicy policy = *HumanPolicy::FromText(c.human);
    SelfPlay play(static_cast<std::uint64_t>(seed));
    play.engine().SetPlayerName(Side::Covek, seed % 2 ? "Mika Z" : "\u0160ime");
    Random stops(static_cast<std::uint64_t>(seed) * 7919);
    // Several games in a row, so that later games carry registers over.
    for (int game = 0; game < 3; ++game) {
      play.StartGame(Options(c, 500 + 100 * game));
      while (PlaySteps(play, policy, 1 + stops.Below(40))) {
        const Position p = play.position();
        ASSERT_EQ(CardInTwoPlaces(p), "") << "seed " << seed;
        const std::string text = WritePosition(p);
        const PositionRead read = ReadPosition(text);
        ASSERT_TRUE(read.position.has_value()) << read.error << "\n" << text;
        ASSERT_TRUE(*read.position == p) << "seed " << seed << "\n" << text;
        EXPECT_EQ(WritePosition(*read.position), text);
        ++checked;
        withTimer[p.armed ? static_cast<int>(*p.armed) + 1 : 0] += 1;
      }
    }
  }
  EXPECT_GT(checked, 2000);
  for (int t = 0; t < 4; ++t) EXPECT_GT(withTimer[t], 50) << "positions with timer " << t;
}

TEST(Position, TheEngineTakesBackWhatItGave) {
  SelfPlay play(8);
  play.StartGame(Options(kConfigs[3]));
  ASSERT_TRUE(PlaySteps(play, HumanPolicy{}, 123));
  const Position p = play.position();
  SelfPlay other(99);
  ASSERT_TRUE(other.Restore(p));
  EXPECT_TRUE(other.position() == p);
  // The timer the machine's move waited on runs again.
  if (p.armed) {
    EXPECT_TRUE(other.timers().running(*p.armed));
  }
  // A position of a game a person plays has no self-play generator.
  Position person = play.engine().position();
  EXPECT_FALSE(other.Restore(person));
}

TEST(Position, BeforeTheFirstGameAndWithWhatOnlyAPersonDoes) {
  ManualTimers timers;
  CollectedMessages messages;
  GameEngine engine(timers, messages, 5);
  const auto roundTrip = [](const Position& p) {
    const PositionRead read = ReadPosition(WritePosition(p));
    ASSERT_TRUE(read.position.has_value()) << read.error;
    EXPECT_TRUE(*read.position == p) << WritePosition(p);
  };
  roundTrip(engine.position());  // no card back, no game, an empty deck
  engine.Merac1Timer();
  for (int i = 0; i < 6; ++i) engine.FormCloseQuery();
  NewGameOptions o;
  o.paceMs = 1700;
  o.level = Level::Normalan;
  engine.NewGame(o);
  engine.ApplyPendingClears();
  engine.Label1Click();
  engine.Button2Click();  // the machine's hand revealed
  engine.ApplyCardBack(12);
  engine.SetPlayerName(Side::Machina, "Ra\u010Dunar");
  engine.ToggleSelection(2);  // a marker the human set
  const Position p = engine.position();
  EXPECT_TRUE(p.model.slot(2).marked);
  EXPECT_EQ(p.cardBack, 12);
  EXPECT_FALSE(p.policyRandom.has_value());
  roundTrip(p);
  // Restored into another engine, the same windows would show the same.
  ManualTimers otherTimers;
  GameEngine other(otherTimers, messages, 77);
  other.Restore(p);
  EXPECT_TRUE(other.revealMode());
  EXPECT_EQ(other.timer1Interval(), 1700);
  EXPECT_EQ(other.level(), Level::Normalan);
  EXPECT_EQ(other.sheet().Name(Side::Machina), "Ra\u010Dunar");
  EXPECT_EQ(other.PileCaption(), engine.PileCaption());
  EXPECT_TRUE(other.position() == p);
}

std::string TraceOf(SelfPlay& play, const HumanPolicy& policy, std::ostringstream& out) {
  while (play.Step(policy)) {
  }
  return out.str();
}

TEST(Position, ARestoredGameGoesOnAsTheGameItWasSavedFrom) {
  // Each game is stopped at a random step, saved as text, read back into a
  // fresh player made from another seed, and played to its end: the trace
  // from the stop on is the uninterrupted game's, byte for byte.
  Random stops(2026);
  int resumed = 0;
  for (int game = 0; game < 1000; ++game) {
    const Config& c = kConfigs[static_cast<std::size_t>(game) % std::size(kConfigs)];
    const HumanPolicy policy = *HumanPolicy::FromText(c.human);
    const std::uint64_t seed = 5000 + static_cast<std::uint64_t>(game);

    std::ostringstream whole;
    TraceWriter wholeWriter(whole);
    SelfPlay a(seed);
    a.AddObserver(&wholeWriter);
    a.StartGame(Options(c));
    TraceOf(a, policy, whole);

    std::ostringstream before;
    TraceWriter beforeWriter(before);
    SelfPlay b(seed);
    b.AddObserver(&beforeWriter);
    b.StartGame(Options(c));
    const int stopAt = 1 + stops.Below(400);
    if (!PlaySteps(b, policy, stopAt)) continue;  // the game was shorter
    const std::string saved = WritePosition(b.position());

    std::ostringstream after;
    TraceWriter afterWriter(after);
    SelfPlay resumedPlay(1);
    const PositionRead read = ReadPosition(saved);
    ASSERT_TRUE(read.position.has_value()) << read.error;
    ASSERT_TRUE(resumedPlay.Restore(*read.position));
    resumedPlay.AddObserver(&afterWriter);
    TraceOf(resumedPlay, policy, after);
    ASSERT_TRUE(resumedPlay.engine().gameOver());
    ASSERT_EQ(before.str() + after.str(), whole.str()) << "game " << game << " stopped at " << stopAt;
    EXPECT_EQ(resumedPlay.engine().sheet().Total(Side::Covek), a.engine().sheet().Total(Side::Covek));
    ++resumed;
  }
  EXPECT_GT(resumed, 700);
}

std::string SampleText() {
  SelfPlay play(31);
  play.StartGame(Options(kConfigs[1]));
  PlaySteps(play, HumanPolicy{}, 90);
  return WritePosition(play.position());
}

// A text that reads as a position must hold every card in one place, and
// must play: restored, the game runs on without a fault and without putting
// a card in two places (the self-play tool may still find it stuck).
void PlayIfRead(const std::string& text) {
  const PositionRead read = ReadPosition(text);
  if (!read.position) {
    EXPECT_FALSE(read.error.empty());
    return;
  }
  EXPECT_EQ(CardInTwoPlaces(*read.position), "") << text;
  SelfPlay play(3);
  if (!play.Restore(*read.position)) return;
  try {
    PlaySteps(play, HumanPolicy{}, 300);
  } catch (const std::logic_error&) {
  }
  EXPECT_EQ(CardInTwoPlaces(play.position()), "") << "after playing on from\n" << text;
}

// The deck positions of the cards in play and of those still to be dealt.
std::vector<DeckPosition> CardsInPlay(const TableModel& m) {
  std::vector<DeckPosition> out;
  for (const HandSlot& h : m.human) {
    if (h.inPlay()) out.push_back(h.card);
  }
  for (const HandSlot& h : m.machine) {
    if (h.inPlay()) out.push_back(h.card);
  }
  for (const TableSlot& t : m.table) {
    if (t.card != 0) out.push_back(t.card);
  }
  return out;
}

TEST(Position, DamagedTextGivesAnErrorAndNeverACrash) {
  const std::string good = SampleText();
  ASSERT_TRUE(ReadPosition(good).position.has_value());
  Random random(404);
  // Cut short anywhere. Only the generators' lines come last and may lose
  // a digit of their last word, or the optional second one, and still read.
  const std::size_t generators = good.find("\nrandom ");
  ASSERT_NE(generators, std::string::npos);
  for (std::size_t cut = 0; cut < good.size(); cut += 1 + static_cast<std::size_t>(random.Below(37))) {
    const std::string text = good.substr(0, cut);
    if (cut <= generators) {
      EXPECT_FALSE(ReadPosition(text).position.has_value()) << "cut at " << cut;
    }
    PlayIfRead(text);
  }
  // Single bytes changed, lines dropped or doubled, numbers replaced.
  std::vector<std::string> lines;
  {
    std::istringstream in(good);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  const char* const words[] = {"-1", "0", "53", "99999999999999999999", "x", "-", "", "7", "1"};
  for (int round = 0; round < 3000; ++round) {
    std::string text = good;
    switch (round % 4) {
      case 0:
        text[static_cast<std::size_t>(random.Below(static_cast<int>(text.size())))] =
            static_cast<char>(random.Below(256));
        break;
      case 1: {
        std::vector<std::string> l = lines;
        const auto i = static_cast<std::size_t>(random.Below(static_cast<int>(l.size())));
        if (random.Below(2) == 0) {
          l.erase(l.begin() + static_cast<long>(i));
        } else {
          l.insert(l.begin() + static_cast<long>(i), l[i]);
        }
        text.clear();
        for (const std::string& s : l) text += s + "\n";
        break;
      }
      default: {
        // One word of one line replaced.
        std::vector<std::string> l = lines;
        std::string& line = l[static_cast<std::size_t>(random.Below(static_cast<int>(l.size())))];
        std::vector<std::size_t> spaces;
        for (std::size_t i = 0; i < line.size(); ++i) {
          if (line[i] == ' ') spaces.push_back(i);
        }
        if (spaces.empty()) break;
        const std::size_t at = spaces[static_cast<std::size_t>(random.Below(static_cast<int>(spaces.size())))] + 1;
        const std::size_t end = std::min(line.find(' ', at), line.size());
        line.replace(at, end - at, words[random.Below(static_cast<int>(std::size(words)))]);
        text.clear();
        for (const std::string& s : l) text += s + "\n";
      }
    }
    PlayIfRead(text);
  }
  // One card put in a second place: a hand or table slot given a card that
  // lies in another slot or is still in the deck, a pile place given a card
  // in play.
  const Position sample = *ReadPosition(good).position;
  for (int round = 0; round < 600; ++round) {
    Position p = sample;
    TableModel& m = p.model;
    std::vector<DeckPosition> sources = CardsInPlay(m);
    for (DeckPosition pos = 4 + 12 * m.DealNumber + 1; pos <= kDeckSize; ++pos) sources.push_back(pos);
    const DeckPosition card = sources[static_cast<std::size_t>(random.Below(static_cast<int>(sources.size())))];
    switch (round % 3) {
      case 0: m.slot(1 + random.Below(kTableSlots)).card = card; break;
      case 1: {
        HandSlot& h = m.hand(random.Below(2) == 0 ? Side::Covek : Side::Machina, 1 + random.Below(kHandSize));
        h.card = card;
        h.position = h.home;
        break;
      }
      default: m.pile.places[static_cast<std::size_t>(random.Below(kPileSlots))] = m.catalogue[card].CardId;
    }
    PlayIfRead(WritePosition(p));
  }
  // Plain garbage.
  for (int round = 0; round < 200; ++round) {
    std::string text = round % 2 ? "zemrik-position 1\n" : "";
    const int n = random.Below(400);
    for (int i = 0; i < n; ++i) text += static_cast<char>(random.Below(256));
    EXPECT_FALSE(ReadPosition(text).position.has_value());
  }
}

TEST(Position, GamesSavedBeforeMajstorStillRead) {
  // Written by the game before the fifth level came: read, they write back
  // to the same bytes, so the older game reads what this one writes of them.
  for (const char* name : {"mid-deal", "later-pass"}) {
    std::ifstream in(std::string(ZEMRIK_SOURCE_DIR) + "/tests/fuzz/position_corpus/" + name, std::ios::binary);
    ASSERT_TRUE(in) << name;
    std::ostringstream text;
    text << in.rdbuf();
    const PositionRead read = ReadPosition(text.str());
    ASSERT_TRUE(read.position.has_value()) << name << ": " << read.error;
    EXPECT_EQ(WritePosition(*read.position), text.str()) << name;
    PlayIfRead(text.str());
  }
}

std::string DeckWithATwin() {
  std::string deck = "1";
  for (int id = 1; id < 52; ++id) deck.append(" ").append(std::to_string(id));
  return deck;
}

std::string DeckOfOneCard() {
  std::string deck = "5";
  for (int pos = 2; pos <= 52; ++pos) deck.append(" 0");
  return deck;
}

TEST(Position, ErrorsSayWhatIsWrong) {
  const std::string good = SampleText();
  const Position sample = *ReadPosition(good).position;
  // A card in two places, as only a damaged file can have it.
  auto twice = [&](const std::function<void(TableModel&)>& damage) {
    Position p = sample;
    damage(p.model);
    return WritePosition(p);
  };
  const int freeSlot = [&] {
    for (int k = 1; k <= kTableSlots; ++k) {
      if (sample.model.slot(k).card == 0) return k;
    }
    return 0;
  }();
  const int held = [&] {
    for (int k = 1; k <= kHandSize; ++k) {
      if (sample.model.hand(Side::Covek, k).inPlay()) return k;
    }
    return 0;
  }();
  ASSERT_NE(freeSlot, 0);
  ASSERT_NE(held, 0);
  ASSERT_NE(sample.model.slot(1).card, 0);
  ASSERT_LT(4 + 12 * sample.model.DealNumber, kDeckSize);
  auto replaced = [&](const std::string& key, const std::string& value) {
    const std::size_t at = good.find(std::string("\n").append(key).append(" "));
    const std::size_t end = good.find('\n', at + 1);
    return good.substr(0, at + 1).append(key).append(" ").append(value).append(good.substr(end));
  };
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"", "empty"},
      {"hello\n", "not a saved Zemrik position"},
      {"zemrik-position 2\n", "version 2"},
      {replaced("deal", "5"), "(deal): 5 is outside 0..4"},
      {replaced("level", "Velemajstor"), "(level)"},
      {replaced("played-slot", "0"), "(played-slot)"},
      {replaced("deck", "1 1"), "(deck): needs 52 values"},
      {replaced("deck", DeckWithATwin()), "card 1 twice in the deck"},
      {replaced("deck", DeckOfOneCard()), "all 52 cards, or none"},
      {replaced("covek1", "60 32 338 0"), "60 is outside 0..52"},
      {good + "extra 1\n", "unknown key extra"},
      {good + "pass 2\n", "pass given twice"},
      {replaced("name-covek", "Aleksandar"), "eight characters"},
      {replaced("random", "1 2 3"), "not a generator state"},
      {twice([&](TableModel& m) { m.slot(freeSlot).card = m.hand(Side::Covek, held).card; }), "two places"},
      {twice([](TableModel& m) { m.pile.places[48] = m.CardAt(m.slot(1)).CardId; }),
       "on the table and in the captured pile"},
      {twice([](TableModel& m) { m.hand(Side::Machina, 2).position = m.hand(Side::Machina, 2).home;
                                 m.hand(Side::Machina, 2).card = kDeckSize; }),
       "in the undealt deck and in the machine's hand"},
      {twice([&](TableModel& m) { m.lastTrick[5] = m.CardAt(m.hand(Side::Covek, held)).CardId; }),
       "in the human's hand and in the machine's last capture"},
  };
  for (const auto& c : cases) {
    const PositionRead read = ReadPosition(c.text);
    EXPECT_FALSE(read.position.has_value()) << c.error;
    EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
  }
}

}  // namespace
}  // namespace zemrik
