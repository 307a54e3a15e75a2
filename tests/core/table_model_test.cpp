/*
 * Tests the table model on its own: the starting values, parked hand slots, the search for a free
 * table slot, the empty-table test, moving cards from slots past the eighth into freed ones, and
 * the capture pile with its overflow. Each test builds a fresh TableModel and sets card fields
 * directly, with no engine.
 */
#include <gtest/gtest.h>

#include "model/table_model.h"

namespace zemrik {
namespace {

TEST(TableModel, ProgramStartValues) {
  TableModel m;
  EXPECT_FALSE(m.CurrentTurn.has_value());
  EXPECT_FALSE(m.LastCapturer.has_value());
  EXPECT_EQ(m.DealNumber, 0);
  EXPECT_EQ(m.CloseAttempts, 0);
  EXPECT_FALSE(m.ClearPilesPending);
  EXPECT_FALSE(m.ClearScoresPending);
  EXPECT_FALSE(m.CardBackReady);
  EXPECT_EQ(m.ParkPosition, (Point{520, 444}));
  EXPECT_EQ(m.hand(Side::Covek, 3).home, (Point{112, 327}));
  EXPECT_EQ(m.hand(Side::Machina, 6).home, (Point{224, 5}));
  for (const TableSlot& t : m.table) EXPECT_EQ(t.card, 0);
}

TEST(TableModel, ParkedSlotCountsEmptyWhateverItsCardField) {
  TableModel m;
  m.hand(Side::Covek, 2).card = 17;
  m.ParkHandSlot(Side::Covek, 2);
  m.ParkHandSlot(Side::Machina, 5);
  // Two parked slots count as empty, including the one whose card field still holds 17.
  m.CountEmptyHandSlots();
  EXPECT_EQ(m.EmptyHandSlots, 2);
  EXPECT_TRUE(m.hand(Side::Covek, 2).parked());
  EXPECT_EQ(m.hand(Side::Covek, 2).card, 17);
  m.RestoreHandSlots();
  m.CountEmptyHandSlots();
  EXPECT_EQ(m.EmptyHandSlots, 0);
}

TEST(TableModel, FreeSlotSearchKeepsItsAnswerOnAFullTable) {
  TableModel m;
  m.slot(1).card = 1;
  m.slot(2).card = 2;
  m.FindFreeTableSlot();
  EXPECT_EQ(m.FreeTableSlot, 3);
  for (int k = 1; k <= 8; ++k) m.slot(k).card = k;
  m.FindFreeTableSlot();
  // With slots 1 to 8 full, the search finds nothing and keeps its earlier answer of 3.
  EXPECT_EQ(m.FreeTableSlot, 3);
  // A laid card still finds a place beyond the eighth.
  EXPECT_EQ(m.SlotForLaidCard(), 9);
  EXPECT_EQ(m.FreeTableSlot, 9);
}

TEST(TableModel, TableEmptyTest) {
  TableModel m;
  m.slot(7).card = 3;
  m.TestTableEmpty();
  EXPECT_FALSE(m.TableEmpty);
  m.slot(7).card = 0;
  m.TestTableEmpty();
  EXPECT_TRUE(m.TableEmpty);
}

TEST(TableModel, OverflowCardsMoveIntoFreedSlots) {
  TableModel m;
  for (int k = 1; k <= 11; ++k) m.slot(k).card = k;
  m.slot(10).marked = true;
  // Two designed slots free up: the lowest overflow cards move in, the rest
  // closes up behind the eighth slot.
  m.slot(3).card = 0;
  m.slot(6).card = 0;
  m.slot(9).card = 0;
  // Slot 9 was cleared as well, so cards 10 and 11 are the overflow left. They fill slots 3 and 6
  // in order, and slot 10's mark travels with its card.
  m.CompactTable();
  EXPECT_EQ(m.slot(3).card, 10);
  EXPECT_TRUE(m.slot(3).marked);
  EXPECT_EQ(m.slot(6).card, 11);
  for (int k = 9; k <= kMaxTableSlots; ++k) EXPECT_EQ(m.slot(k).card, 0);
  EXPECT_EQ(m.UsedTableSlots(), 8);

  // Gaps behind a full designed table close too.
  for (int k = 9; k <= 12; ++k) m.slot(k).card = 20 + k;
  // Slots 9 to 12 hold 29 to 32. With 30 removed, the rest close up as 29, 31 and 32 in slots 9 to
  // 11.
  m.slot(10).card = 0;
  m.CompactTable();
  EXPECT_EQ(m.slot(9).card, 29);
  EXPECT_EQ(m.slot(10).card, 31);
  EXPECT_EQ(m.slot(11).card, 32);
  EXPECT_EQ(m.UsedTableSlots(), 11);
}

TEST(TableModel, PileTakesFortyNinePlacesThenOverflows) {
  TableModel m;
  for (int i = 1; i <= 52; ++i) m.AddToPile(i);
  EXPECT_EQ(m.pile.count(), 52);
  // After 52 additions the next-place index is 49, the last place. places is zero-based, so
  // places[48] is that 49th place.
  EXPECT_EQ(m.NextPileSlot, 49);
  EXPECT_EQ(m.pile.places[48], 49);
  EXPECT_EQ(m.pile.overflow, (std::vector<CardId>{50, 51, 52}));
  m.pile.clear();
  EXPECT_TRUE(m.pile.empty());
}

}  // namespace
}  // namespace zemrik
