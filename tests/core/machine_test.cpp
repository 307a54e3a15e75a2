#include <algorithm>
#include <random>

#include "engine_fixture.h"
#include "machine/search.h"
#include "rules/capture.h"
#include "rules/selection.h"

namespace zemrik::testing {
namespace {

TEST(Masks, TablesHaveTheirSizesAndOrder) {
  EXPECT_EQ(MasksUpTo2().size(), 36u);
  EXPECT_EQ(MasksUpTo3().size(), 92u);
  EXPECT_EQ(MasksUpTo5().size(), 218u);
  for (const MaskList* list : {&MasksUpTo2(), &MasksUpTo3(), &MasksUpTo5()}) {
    EXPECT_EQ(MaskText(list->at(0)), "00000001");
    EXPECT_EQ(MaskText(list->at(1)), "00000010");
    EXPECT_EQ(MaskText(list->at(2)), "00000011");
    EXPECT_EQ(MaskText(list->at(3)), "00000100");
    EXPECT_TRUE(std::is_sorted(list->begin(), list->end()));
  }
  EXPECT_EQ(MaskText(MasksUpTo2().back()), "11000000");
  EXPECT_EQ(MaskText(MasksUpTo3().back()), "11100000");
  EXPECT_EQ(MaskText(MasksUpTo5().back()), "11111000");
  EXPECT_EQ(&MaskListFor(Level::Genije), &MaskListFor(Level::EkspeRat));
}

class MachineSearch : public EngineFixture {
 protected:
  void Search(Level level = Level::EkspeRat) {
    m().MaskList = MaskListFor(level);
    engine.FindMachineCapture();
  }
  std::vector<int> Highlighted() {
    std::vector<int> slots;
    for (int k = 1; k <= 8; ++k) {
      if (m().slot(k).marked) slots.push_back(k);
    }
    return slots;
  }
  void SetUp() override { MidDeal(Side::Machina); }
};

TEST_F(MachineSearch, NoCandidateSchedulesADiscardOnTheFirstFreeSlot) {
  Hand(Side::Machina, 3, Card(4, H));
  Search();
  EXPECT_TRUE(timers.running(TimerId::Timer2));
  EXPECT_EQ(timers.interval(TimerId::Timer2), 700);
  EXPECT_FALSE(timers.running(TimerId::Timer1));
  EXPECT_EQ(m().FreeTableSlot, 1);
  timers.FireNext(engine);
  EXPECT_EQ(TableCard(1), Card(4, H));
  EXPECT_EQ(m().CurrentTurn, Side::Covek);
  EXPECT_FALSE(timers.anyRunning());
}

TEST_F(MachineSearch, TheLevelBoundsHowManyCardsOneCaptureTakes) {
  // A 9 could take 2 + 3 + 4 (three cards) or 2 + 2 + 2 + 3 (four).
  Table(1, Card(2, D));
  Table(2, Card(3, D));
  Table(3, Card(4, D));
  Hand(Side::Machina, 1, Card(9, S));
  Search(Level::Pocetnik);
  EXPECT_TRUE(timers.running(TimerId::Timer2)) << "Pocetnik looks at two cards at most";

  timers.Stop(TimerId::Timer2);
  Search(Level::Normalan);
  EXPECT_TRUE(timers.running(TimerId::Timer1));
  EXPECT_EQ(Highlighted(), (std::vector<int>{1, 2, 3}));

  // Four cards: 2 + 2 + 2 + 3 for a 9.
  timers.Stop(TimerId::Timer1);
  m().ClearMarkers();
  Table(3, Card(2, H));
  Table(4, Card(2, S));
  Search(Level::Normalan);
  EXPECT_TRUE(timers.running(TimerId::Timer2)) << "Normalan looks at three cards at most";
  timers.Stop(TimerId::Timer2);
  Search(Level::EkspeRat);
  EXPECT_EQ(Highlighted(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(MachineSearch, AnnouncementHighlightsAndTurnsTheCardFaceUp) {
  Table(2, Card(5, C));
  Hand(Side::Machina, 4, Card(5, S));
  Search();
  EXPECT_EQ(Highlighted(), (std::vector<int>{2}));
  EXPECT_EQ(m().MachinePlayedSlot, 4);
  EXPECT_TRUE(m().hand(Side::Machina, 4).faceUp);
  EXPECT_TRUE(timers.running(TimerId::Timer1));
  EXPECT_EQ(timers.interval(TimerId::Timer1), 1000);
  // The highlight cannot be changed by the user meanwhile.
  engine.ToggleSelection(2);
  EXPECT_TRUE(m().slot(2).marked);
}

TEST_F(MachineSearch, FewPointsUnderTheLastMaskPreferMoreCards) {
  // Slots 1 and 2 empty: the last Pocetnik mask covers nothing, so only
  // the captures taking the most cards are scored.
  Table(3, Card(10, D));  // 2 points
  Table(4, Card(6, H));
  Table(5, Card(4, C));
  Hand(Side::Machina, 1, Card(10, S));
  Search(Level::Pocetnik);
  EXPECT_EQ(Highlighted(), (std::vector<int>{4, 5}));
}

TEST_F(MachineSearch, EnoughPointsUnderTheLastMaskScoreEveryCandidate) {
  Table(1, Card(1, D));  // an ace and a king under "11000000": 2 points
  Table(2, Card(13, D));
  Table(3, Card(10, D));  // 2 points
  Table(4, Card(6, H));
  Table(5, Card(4, C));
  Hand(Side::Machina, 1, Card(10, S));
  Search(Level::Pocetnik);
  EXPECT_EQ(Highlighted(), (std::vector<int>{3}));
}

TEST_F(MachineSearch, TiesGoToTheHigherHandSlot) {
  Table(3, Card(7, D));
  Hand(Side::Machina, 2, Card(7, S));
  Hand(Side::Machina, 5, Card(7, C));
  Search();
  EXPECT_EQ(m().MachinePlayedSlot, 5);
  EXPECT_EQ(Highlighted(), (std::vector<int>{3}));
}

TEST(SearchCapture, EqualSingleCardsGoToTheLowerTableSlot) {
  // Two equal cards would be taken together by any list that allows pairs;
  // with single-card masks the greater mask text, the lower slot, wins.
  TableCards t;
  t.value[2] = 7;
  t.value[5] = 7;
  const auto choice = SearchCapture(t, HandValues{7, 0, 0, 0, 0, 0}, MasksUpTo(1, 8));
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(MaskText(choice->mask), "00100000");
}

TEST_F(MachineSearch, MasksOverEmptySlotsHighlightOnlyCards) {
  Table(2, Card(3, D));
  Table(4, Card(5, D));
  Hand(Side::Machina, 1, Card(8, S));
  Search();
  // The winning mask also marks empty slots; only cards light up.
  EXPECT_EQ(Highlighted(), (std::vector<int>{2, 4}));
  timers.FireNext(engine);
  EXPECT_EQ(m().lastTrick[0], Card(3, D));
  EXPECT_EQ(m().lastTrick[1], Card(5, D));
  EXPECT_EQ(m().lastTrick[2], Card(8, S));
  EXPECT_EQ(m().lastTrick[3], 0);
}

TEST(SearchCapture, CandidateTextsDecideAsDesigned) {
  // Direct checks of the ranking on plain values.
  TableCards t;
  t.value[0] = 13;  // queen
  t.points[0] = 1;
  t.value[1] = 2;
  t.value[2] = 11;  // ace
  t.points[2] = 1;
  HandValues hand{14, 0, 0, 13, 0, 0};  // king in slot 1, queen in slot 4
  const auto choice = SearchCapture(t, hand, MasksUpTo5());
  ASSERT_TRUE(choice.has_value());
  // Queen and ace under the last mask are worth 2, so every candidate is
  // scored. The king takes queen + ace (13 + 1) for 2 points; the queen takes
  // the queen and 2 + ace for 2 points as well, and its higher hand slot
  // wins; the greatest mask text over those cards marks the empty slots too.
  EXPECT_EQ(choice->handSlot, 4);
  EXPECT_EQ(MaskText(choice->mask), "11111000");
  EXPECT_EQ(choice->points, 2);
  EXPECT_EQ(choice->count, 3);
}

TEST_F(MachineSearch, CaptureIsScoredShownAndHandsTheTurnBack) {
  Table(1, Card(10, D));  // 2 points
  Table(5, Card(4, C));   // stays
  Hand(Side::Machina, 2, Card(10, H));  // 1 point
  Search();
  m().lastTrick = {Card(2, D), Card(3, D), Card(4, D), Card(5, D), Card(6, D), Card(7, D)};
  timers.FireNext(engine);
  EXPECT_EQ(m().lastTrick[0], Card(10, D));
  EXPECT_EQ(m().lastTrick[1], Card(10, H));
  for (int i = 2; i < 6; ++i) EXPECT_EQ(m().lastTrick[static_cast<std::size_t>(i)], 0);
  EXPECT_EQ(engine.sheet().Row(Side::Machina, 1), 3);
  EXPECT_EQ(engine.sheet().Total(Side::Machina), 3);
  EXPECT_EQ(m().LastCapturer, Side::Machina);
  EXPECT_EQ(m().CurrentTurn, Side::Covek);
  EXPECT_TRUE(m().hand(Side::Machina, 2).parked());
  EXPECT_FALSE(m().slot(1).marked);
  EXPECT_FALSE(timers.anyRunning());
}

TEST_F(MachineSearch, ASweepAddsATallyMarkAndAPoint) {
  Table(1, Card(6, D));
  Table(2, Card(3, D));
  Hand(Side::Machina, 1, Card(9, H));
  Hand(Side::Machina, 2, Card(2, H));
  Search();
  timers.FireNext(engine);
  EXPECT_TRUE(m().TableEmpty);
  EXPECT_EQ(engine.sheet().SweepCount(Side::Machina), 1);
  EXPECT_EQ(engine.sheet().MarksShown(Side::Machina), 1);
  EXPECT_EQ(engine.sheet().Row(Side::Machina, 1), 0);
  EXPECT_EQ(engine.sheet().Total(Side::Machina), 1);
}

TEST_F(MachineSearch, MachineLeadsADealWithoutWaiting) {
  NewGame(Side::Machina);
  engine.Label1Click();
  EXPECT_TRUE(timers.running(TimerId::Timer1) || timers.running(TimerId::Timer2));
  EXPECT_FALSE(timers.running(TimerId::Timer3));
}

// --- discard -------------------------------------------------------------------

struct DiscardCase {
  const char* name;
  std::vector<int> table;  // capture values in slots 1..
  HandValues own;
  HandValues human;
  bool genius;
  int expected;  // hand slot
};

TEST(ChooseDiscard, OrdinaryAndGeniusRules) {
  const std::vector<DiscardCase> cases = {
      {"ten on the table: the first middle card", {10}, {2, 7, 9, 0, 0, 0}, {}, false, 2},
      {"ace on the table, no middle card: the lowest", {11}, {2, 9, 14, 0, 0, 0}, {}, false, 1},
      {"no ace or ten: the lowest, lowest slot among equals", {3}, {9, 4, 4, 0, 0, 0}, {}, false, 2},
      {"an ace counts 11", {}, {11, 14, 0, 0, 0, 0}, {}, false, 1},
      {"empty table: the lowest", {}, {0, 6, 3, 0, 0, 0}, {}, false, 3},
      // Genije: the human holds a 4 (takes a 4), a 6 (takes 2 + 4 = 6 or a 6).
      {"genius: every card exposed, the ordinary rule", {2}, {4, 6, 0, 0, 0, 0}, {4, 6, 0, 0, 0, 0}, true, 1},
      {"genius: lowest safe card", {}, {3, 5, 12, 0, 0, 0}, {3, 0, 0, 0, 0, 0}, true, 2},
      {"genius: a safe 9 even with six cards", {}, {2, 3, 4, 5, 9, 6}, {2, 3, 4, 5, 0, 6}, true, 5},
      {"genius: only a king safe with six cards", {}, {2, 3, 4, 5, 14, 6}, {2, 3, 4, 5, 0, 6}, true, 1},
      {"genius: only a king safe with four cards", {}, {2, 3, 14, 6, 0, 0}, {2, 3, 0, 6, 0, 0}, true, 3},
      {"genius: an equal card exposes", {}, {7, 8, 0, 0, 0, 0}, {7, 0, 0, 0, 0, 0}, true, 2},
      {"not genius: exposure is not looked at", {}, {7, 8, 0, 0, 0, 0}, {7, 0, 0, 0, 0, 0}, false, 1},
  };
  for (const DiscardCase& c : cases) {
    TableCards t;
    for (std::size_t i = 0; i < c.table.size(); ++i) t.value[i] = c.table[i];
    EXPECT_EQ(ChooseDiscard(t, c.own, c.human, MasksUpTo5(), c.genius), c.expected) << c.name;
  }
}

TEST(ChooseDiscard, FourTableCardsWithTheCandidateCanExposeIt) {
  // 5 + 3 + 2 + 2 + 2 make a king, and no smaller set with the 5 does: only
  // a list that reaches four table cards sees the 5 exposed. The queen is
  // safe (no ace to make 14 with it).
  TableCards t;
  for (std::size_t k : {1u, 3u, 4u}) t.value[k] = 2;
  t.value[6] = 3;
  const HandValues own{5, 13, 0, 0, 0, 0};
  const HandValues human{0, 0, 14, 0, 0, 0};
  EXPECT_TRUE(IsDiscardExposed(5, t, human, MasksUpTo5()));
  EXPECT_FALSE(IsDiscardExposed(5, t, human, MasksUpTo3()));
  EXPECT_FALSE(IsDiscardExposed(13, t, human, MasksUpTo5()));
  EXPECT_EQ(ChooseDiscard(t, own, human, MasksUpTo5(), true), 2);
  EXPECT_EQ(ChooseDiscard(t, own, human, MasksUpTo3(), true), 1);
}

// The careful discard's test step by step as the game describes it, with no
// shortcut: every mask in list order, the candidate added to the cards under
// it, the values sorted and read as a selection code, the validator of every
// human card run on that code.
bool LiteralExposed(int candidate, const TableCards& table, const HandValues& human,
                    const MaskList& masks) {
  TableModel model;
  bool exposed = false;
  auto tryWith = [&](std::vector<int> values) {
    values.push_back(candidate);
    std::sort(values.begin(), values.end(), std::greater<>());
    model.SelectionCode = EncodeSelection(values).code;
    for (int h : human) {
      if (h == 0) continue;
      ValidateCapture(model, h);
      if (model.CaptureAllowed) exposed = true;
    }
  };
  // The game also tries the card alone on a full table, where no mask marks
  // only empty slots.
  tryWith({});
  for (Mask mask : masks) {
    std::vector<int> values;
    for (int k = 1; k <= kMaxTableSlots; ++k) {
      const int v = table.value[static_cast<std::size_t>(k - 1)];
      if ((mask & SlotBit(k)) != 0 && v != 0) values.push_back(v);
    }
    tryWith(values);
  }
  return exposed;
}

// The discard as the machine's discard timer makes it: a score per hand slot,
// the smallest score from the lowest slot, the careful choice standing only
// for a card of 9 or less or a hand of four cards or fewer.
struct LiteralDiscard {
  int chosen = 0;
  DiscardTest last;
};

LiteralDiscard LiteralChooseDiscard(const TableCards& table, const HandValues& own,
                                    const HandValues& human, const MaskList& masks, bool genius) {
  LiteralDiscard out;
  int best = 20;
  int machineCardCount = 0;
  if (genius) {
    std::array<int, 6> score{20, 20, 20, 20, 20, 20};
    for (std::size_t k = 0; k < 6; ++k) {
      if (own[k] == 0) continue;
      ++machineCardCount;
      out.last = {own[k], LiteralExposed(own[k], table, human, masks)};
      score[k] = out.last.exposed ? 20 : own[k];
    }
    for (std::size_t k = 0; k < 6; ++k) {
      if (score[k] < best) {
        out.chosen = static_cast<int>(k) + 1;
        best = score[k];
      }
    }
    if (best < 20 && (best <= 9 || machineCardCount <= 4)) return out;
  }
  int aceOrTenCount = 0;
  for (int v : table.value) aceOrTenCount += (v == 11 || v == 10) ? 1 : 0;
  if (aceOrTenCount > 0) {
    for (std::size_t k = 0; k < 6; ++k) {
      if (own[k] >= 5 && own[k] <= 8) {
        out.chosen = static_cast<int>(k) + 1;
        return out;
      }
    }
  }
  best = 20;
  for (std::size_t k = 0; k < 6; ++k) {
    if (own[k] != 0 && own[k] < best) {
      best = own[k];
      out.chosen = static_cast<int>(k) + 1;
    }
  }
  return out;
}

TEST(ChooseDiscard, AgreesWithTheStepByStepRuleOnRandomDeals) {
  // Random deals from a real deck, so that equal values meet on the table
  // and in the hands: tables from empty to full, and full tables with cards
  // beyond the eighth slot under the wider masks; every level's list.
  std::mt19937 random(2024);
  auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  std::vector<CardId> deck(52);
  for (int i = 0; i < 52; ++i) deck[static_cast<std::size_t>(i)] = i + 1;
  const Level levels[] = {Level::Pocetnik, Level::Normalan, Level::EkspeRat};

  int carefulChoices = 0;  // the careful choice differs from the ordinary one
  int exposedSeen = 0;
  int safeSeen = 0;
  int wideTables = 0;
  for (int round = 0; round < 3000; ++round) {
    std::shuffle(deck.begin(), deck.end(), random);
    std::size_t next = 0;
    auto deal = [&] { return CaptureValueOf(deck[next++]); };

    TableCards table;
    const bool wide = below(5) == 0;
    if (wide) {
      table.slotCount = kTableSlots + 1 + below(4);
      for (int k = 0; k < table.slotCount; ++k) table.value[static_cast<std::size_t>(k)] = deal();
      ++wideTables;
    } else {
      const int cards = below(kTableSlots + 1);
      for (int k = 0; k < kTableSlots; ++k) {
        if (below(kTableSlots) < cards) table.value[static_cast<std::size_t>(k)] = deal();
      }
    }
    HandValues own{};
    HandValues human{};
    const int ownCards = 1 + below(6);
    const int humanCards = below(7);
    for (std::size_t k = 0; k < 6; ++k) {
      if (below(6) < ownCards) own[k] = deal();
      if (below(6) < humanCards) human[k] = deal();
    }
    if (std::all_of(own.begin(), own.end(), [](int v) { return v == 0; })) own[0] = deal();

    const Level level = levels[below(3)];
    const EffectiveMasks masks(MaskListFor(level), table.slotCount);
    for (bool genius : {true, false}) {
      DiscardTest last;
      const int chosen = ChooseDiscard(table, own, human, masks, genius, &last);
      const LiteralDiscard expected = LiteralChooseDiscard(table, own, human, masks, genius);
      ASSERT_EQ(chosen, expected.chosen) << "round " << round << (genius ? " genius" : "");
      if (!genius) continue;
      EXPECT_EQ(last.candidateValue, expected.last.candidateValue) << "round " << round;
      EXPECT_EQ(last.exposed, expected.last.exposed) << "round " << round;
      carefulChoices += chosen != OrdinaryDiscard(table, own) ? 1 : 0;
    }
    for (int v : own) {
      if (v == 0) continue;
      const bool exposed = IsDiscardExposed(v, table, human, masks);
      ASSERT_EQ(exposed, LiteralExposed(v, table, human, masks)) << "round " << round << ", card " << v;
      (exposed ? exposedSeen : safeSeen) += 1;
    }
  }
  // The deals must reach every branch for the comparison to mean anything.
  EXPECT_GT(carefulChoices, 100);
  EXPECT_GT(exposedSeen, 1000);
  EXPECT_GT(safeSeen, 1000);
  EXPECT_GT(wideTables, 300);
}

TEST_F(MachineSearch, GeniusRuleFollowsTheDialogEvenAfterACancelledChange) {
  // The masks stay those of the last new game (EkspeRat); the level shown in
  // the dialog decides the discard.
  Hand(Side::Machina, 1, Card(7, D));
  Hand(Side::Machina, 2, Card(8, D));
  Hand(Side::Covek, 1, Card(7, S));
  Search();
  engine.SetGeniusSelected(true);
  timers.FireNext(engine);
  EXPECT_EQ(TableCard(1), Card(8, D));
  // The last card tested was the 8, which the human's 7 cannot take.
  EXPECT_EQ(m().DiscardCandidateValue, 8);
  EXPECT_FALSE(m().DiscardExposed);
}

}  // namespace
}  // namespace zemrik::testing
