/*
 * Builds the hand slots at their home points and keeps the table, the pile and the registers that
 * answer queries about them. A hand slot counts as empty when it stands in the park column. Slots
 * 1..8 are the designed table and slots 9..52 take overflow, which CompactTable pulls back into
 * freed designed slots. FindFreeTableSlot, TakeNextPileSlot and SlotForLaidCard leave their
 * answers in FreeTableSlot and NextPileSlot.
 */
#include "model/table_model.h"

namespace zemrik {

namespace {

// Design positions of the hands, (left, top): each later card overlaps the
// one before it, so the hands are fans.
constexpr std::array<Point, kHandSize> kMachineHomes{
    {{24, 5}, {64, 5}, {104, 5}, {144, 5}, {184, 5}, {224, 5}}};
constexpr std::array<Point, kHandSize> kHumanHomes{
    {{32, 338}, {72, 332}, {112, 327}, {152, 332}, {192, 338}, {224, 342}}};

}  // namespace

int CapturedPile::count() const {
  int n = 0;
  for (CardId c : places) n += (c != 0) ? 1 : 0;
  return n + static_cast<int>(overflow.size());
}

void CapturedPile::clear() {
  places.fill(0);
  overflow.clear();
}

TableModel::TableModel() {
  for (int k = 1; k <= kHandSize; ++k) {
    HandSlot& h = human[k - 1];
    h.side = Side::Covek;
    h.index = k;
    h.home = kHumanHomes[k - 1];
    h.position = h.home;
    HandSlot& m = machine[k - 1];
    m.side = Side::Machina;
    m.index = k;
    m.home = kMachineHomes[k - 1];
    m.position = m.home;
  }
}

void TableModel::TestTableEmpty() { TableEmpty = TableCardCount() == 0; }

void TableModel::CountEmptyHandSlots() {
  int n = 0;
  // Compares only the left coordinate with the ParkPosition register, so parked slots of both
  // hands count; 12 means every slot is parked.
  for (const HandSlot& s : human) n += s.position.left == ParkPosition.left ? 1 : 0;
  for (const HandSlot& s : machine) n += s.position.left == ParkPosition.left ? 1 : 0;
  EmptyHandSlots = n;
}

void TableModel::FindFreeTableSlot() {
  for (int k = 1; k <= kTableSlots; ++k) {
    if (slot(k).card == 0) {
      FreeTableSlot = k;
      return;
    }
  }
}

void TableModel::TakeNextPileSlot() {
  for (int n = 1; n <= kPileSlots; ++n) {
    if (pile.places[static_cast<std::size_t>(n - 1)] == 0) {
      NextPileSlot = n;
      return;
    }
  }
}

void TableModel::ParkHandSlot(Side side, int k) {
  HandSlot& s = hand(side, k);
  s.position = ParkPosition;
  s.faceUp = false;
}

void TableModel::RestoreHandSlots() {
  for (HandSlot& s : machine) s.position = s.home;
  for (HandSlot& s : human) s.position = s.home;
}

void TableModel::ClearMarkers() {
  for (TableSlot& t : table) t.marked = false;
}

void TableModel::ClearTable() {
  for (TableSlot& t : table) t.card = 0;
}

int TableModel::TableCardCount() const {
  int n = 0;
  for (const TableSlot& t : table) n += t.card != 0 ? 1 : 0;
  return n;
}

int TableModel::UsedTableSlots() const {
  // Scans down from slot 52 so that the first card found gives the highest used slot; empty slots
  // below it are still counted.
  for (int k = kMaxTableSlots; k >= 1; --k) {
    if (slot(k).card != 0) return k;
  }
  return 0;
}

bool TableModel::DesignedTableFull() const {
  for (int k = 1; k <= kTableSlots; ++k) {
    if (slot(k).card == 0) return false;
  }
  return true;
}

int TableModel::SlotForLaidCard() {
  if (!DesignedTableFull()) {
    FindFreeTableSlot();
    return FreeTableSlot;
  }
  // Searches overflow slots from 9 upward; after CompactTable they hold no gaps, so this is the
  // slot just past the last overflow card.
  for (int k = kTableSlots + 1; k <= kMaxTableSlots; ++k) {
    if (slot(k).card == 0) {
      FreeTableSlot = k;
      return k;
    }
  }
  // 52 slots hold the whole deck, so a free one always exists.
  return FreeTableSlot;
}

void TableModel::CompactTable() {
  int next = kTableSlots + 1;  // next overflow card to move
  auto nextOverflow = [&]() {
    while (next <= kMaxTableSlots && slot(next).card == 0) ++next;
    return next <= kMaxTableSlots ? next : 0;
  };
  // Fills designed gaps lowest first from the lowest overflow card, and the marker moves with the
  // card. Example: slots 3 and 5 are empty and cards lie in 9 and 10, so 9 goes to 3 and 10 goes
  // to 5.
  for (int k = 1; k <= kTableSlots; ++k) {
    if (slot(k).card != 0) continue;
    const int from = nextOverflow();
    // No overflow card is left, so designed gaps remain and there is nothing in the overflow to
    // close.
    if (from == 0) return;
    slot(k).card = slot(from).card;
    slot(k).marked = slot(from).marked;
    slot(from) = TableSlot{};
  }
  // The designed table is full; close the gaps among the overflow.
  int write = kTableSlots + 1;
  // Reached only with all eight designed slots full; each overflow card moves down to the lowest
  // unused overflow slot, keeping its order.
  for (int read = kTableSlots + 1; read <= kMaxTableSlots; ++read) {
    if (slot(read).card == 0) continue;
    if (read != write) {
      slot(write) = slot(read);
      slot(read) = TableSlot{};
    }
    ++write;
  }
}

void TableModel::AddToPile(CardId card) {
  // The loop only checks that some place is free; TakeNextPileSlot then finds the first one and
  // records it in NextPileSlot before the card is stored.
  for (CardId c : pile.places) {
    if (c == 0) {
      TakeNextPileSlot();
      pile.places[static_cast<std::size_t>(NextPileSlot - 1)] = card;
      return;
    }
  }
  pile.overflow.push_back(card);
}

}  // namespace zemrik
