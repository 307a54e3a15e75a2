#pragma once
// The state of a game in progress: twelve hand slots, the table slots with
// their markers, the captured pile, the last trick and every register that
// carries the game from one event to the next.
//
// The table has eight designed slots. A card laid on a full table goes to an
// overflow slot 9, 10, ... rather than being lost; as soon as a designed slot
// frees up, overflow cards move into it, so with eight cards or fewer on the
// table every card lies in slots 1..8 and the game runs exactly as designed.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/cards.h"
#include "model/side.h"

namespace zemrik {

inline constexpr int kHandSize = 6;
inline constexpr int kTableSlots = 8;         // the designed table
inline constexpr int kMaxTableSlots = kDeckSize;  // designed slots plus overflow
inline constexpr int kPileSlots = 49;
inline constexpr int kLastTrickSlots = 6;

struct Point {
  int left = 0;
  int top = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// Off the visible client area; a hand slot standing here is empty.
inline constexpr Point kParkPosition{520, 444};

struct HandSlot {
  Side side = Side::Covek;
  int index = 1;          // 1..6, left to right
  DeckPosition card = 0;  // read only while the slot is in play
  Point home;
  Point position;
  // Machine slots only: the card shows its face (announced capture, revealed
  // hand) instead of the back.
  bool faceUp = false;

  // Every emptiness test is the test of the park column, as designed; the
  // card field of a parked slot may still hold the old position.
  bool parked() const { return position.left == kParkPosition.left; }
  bool inPlay() const { return !parked() && card != 0; }

  friend bool operator==(const HandSlot&, const HandSlot&) = default;
};

struct TableSlot {
  DeckPosition card = 0;
  // The marker: yellow when on. It is the human's selection and the machine's
  // highlight of an announced capture alike.
  bool marked = false;

  friend bool operator==(const TableSlot&, const TableSlot&) = default;
};

// The human's captured cards of the current pass: 49 places taken in order,
// and beyond them an overflow so that no captured card is ever lost.
struct CapturedPile {
  std::array<CardId, kPileSlots> places{};  // 0 = free
  std::vector<CardId> overflow;

  int count() const;
  bool empty() const { return count() == 0; }
  void clear();

  friend bool operator==(const CapturedPile&, const CapturedPile&) = default;
};

class TableModel {
 public:
  TableModel();

  // --- slots -------------------------------------------------------------
  std::array<HandSlot, kHandSize> human;
  std::array<HandSlot, kHandSize> machine;
  std::array<TableSlot, kMaxTableSlots> table;  // index k-1 for slot k
  CapturedPile pile;
  std::array<CardId, kLastTrickSlots> lastTrick{};
  CardCatalogue catalogue;

  HandSlot& hand(Side side, int k) { return (side == Side::Covek ? human : machine)[k - 1]; }
  const HandSlot& hand(Side side, int k) const {
    return (side == Side::Covek ? human : machine)[k - 1];
  }
  TableSlot& slot(int k) { return table[static_cast<std::size_t>(k - 1)]; }
  const TableSlot& slot(int k) const { return table[static_cast<std::size_t>(k - 1)]; }

  // --- registers (values at program start) ----------------------------------
  std::optional<Side> CurrentTurn;   // empty before the first game
  std::optional<Side> LastCapturer;  // empty until the first capture; never reset
  std::optional<Majority> CardMajority;
  std::int32_t SelectionCode = 0;
  std::string SelectionText;
  bool CaptureAllowed = false;
  bool TableEmpty = true;
  int PassNumber = 0;
  int DealNumber = 0;
  bool DealAllowed = false;
  Point ParkPosition = kParkPosition;
  int FreeTableSlot = 1;
  int NextPileSlot = 1;
  int EmptyHandSlots = 0;
  int PlayedSlot = 1;
  int MachinePlayedSlot = 1;
  int DiscardCandidateValue = 0;
  bool DiscardExposed = false;
  int CloseAttempts = 0;  // never reset
  bool ClearPilesPending = false;
  bool ClearScoresPending = false;
  bool CardBackReady = false;
  std::vector<std::uint64_t> MaskList;

  // --- what the table window shows beyond the slots -------------------------
  bool deckVisible = true;    // Spil1 and Spil2
  bool label1Visible = true;  // "Podeli"
  std::string caption = "Zemrik";

  // --- queries and small operations ---------------------------------------
  void TestTableEmpty();
  void CountEmptyHandSlots();
  // First empty slot among talon1..talon8; unchanged when all eight hold a card.
  void FindFreeTableSlot();
  // First free place 1..49 of the pile, marked taken by the caller's store;
  // unchanged when all 49 are taken.
  void TakeNextPileSlot();
  void ParkHandSlot(Side side, int k);
  void RestoreHandSlots();
  void ClearMarkers();
  void ClearTable();
  const CardRecord& CardAt(const HandSlot& s) const { return catalogue[s.card]; }
  const CardRecord& CardAt(const TableSlot& s) const { return catalogue[s.card]; }

  // --- beyond the designed eight slots --------------------------------------
  // Number of table cards, overflow included.
  int TableCardCount() const;
  // Highest slot number that holds a card (0 for an empty table); above 8 only
  // while overflow cards lie on a full table.
  int UsedTableSlots() const;
  bool DesignedTableFull() const;
  // Where a laid card goes: FindFreeTableSlot's answer, or the first free
  // overflow slot when the eight designed slots are all taken. Sets
  // FreeTableSlot to the answer.
  int SlotForLaidCard();
  // Moves overflow cards into freed designed slots (lowest first) and closes
  // gaps in the overflow, so overflow exists only on a full table.
  void CompactTable();
  // Puts a captured card into the next pile place, or into the overflow when
  // all 49 places are taken.
  void AddToPile(CardId card);

  friend bool operator==(const TableModel&, const TableModel&) = default;
};

}  // namespace zemrik
