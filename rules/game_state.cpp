/*
 * Implements the GameState rules. FromTable reads a TableModel into plain values; LegalActions and
 * IsLegal answer what the side to move may do, using the same capture walk and accepting-values
 * probe as the engine's tests. Apply plays a move through Capture or LayDown, passes the turn and
 * calls EndOfMove. EndOfMove marks the next deal as due, or after the fourth deal runs EndPass,
 * which settles the majority and the rest of the table and then either ends the game or sets up
 * the next pass.
 */
#include "rules/game_state.h"

#include <algorithm>
#include <bit>

#include "rules/capture.h"
#include "rules/legal.h"
#include "rules/selection.h"
#include "scoring/settlement.h"

namespace zemrik {

namespace {

// First deck position of each block a deal hands out; slot k gets first + k - 1.
struct DealBlocks {
  int machine;
  int human;
};
// For deal d the machine gets positions machine..machine+5 and the human gets human..human+5, so
// deal 2 hands the machine 17–22 and the human 23–28; positions 1..4 go to the table with the
// first deal.
constexpr std::array<DealBlocks, 4> kDealBlocks{{{5, 11}, {17, 23}, {29, 35}, {41, 47}}};

constexpr int kTableDealt = 4;

}  // namespace

GameState GameState::FromTable(const TableModel& model, std::array<int, 2> totals, bool over) {
  GameState s;
  // A model with no current turn counts as over, and turn then falls back to the human so that it
  // still holds a side.
  s.over = over || !model.CurrentTurn;
  s.turn = model.CurrentTurn.value_or(Side::Covek);
  s.pass = model.PassNumber;
  s.deal = model.DealNumber;
  // A deal is due only while the model allows one, fewer than four deals have been made and the
  // game goes on.
  s.dealDue = model.DealAllowed && model.DealNumber < 4 && !s.over;
  s.lastCapturer = model.LastCapturer;
  s.totals = totals;
  for (DeckPosition p = 1; p <= kDeckSize; ++p) {
    s.deck[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(model.catalogue[p].CardId);
  }
  CardSet inPlay = 0;
  for (Side side : {Side::Covek, Side::Machina}) {
    for (int k = 1; k <= kHandSize; ++k) {
      const HandSlot& h = model.hand(side, k);
      // Empty or played-out hand slots are recorded as 0, and only real cards join inPlay.
      const CardId c = h.inPlay() ? model.CardAt(h).CardId : 0;
      s.hands[SideIndex(side)][static_cast<std::size_t>(k - 1)] = static_cast<std::uint8_t>(c);
      if (c != 0) inPlay |= CardBit(c);
    }
  }
  for (int k = 1; k <= kMaxTableSlots; ++k) {
    const CardId c = model.CardAt(model.slot(k)).CardId;
    s.table[static_cast<std::size_t>(k - 1)] = static_cast<std::uint8_t>(c);
    if (c != 0) inPlay |= CardBit(c);
  }
  // What was taken in this pass: the human's pile, and of the cards dealt
  // the rest that lies nowhere, which only the machine can have taken. The
  // pile of a settled pass has been counted and emptied.
  if (s.deal > 0 && !s.over) {
    CardSet pile = 0;
    for (CardId c : model.pile.places) pile |= c != 0 ? CardBit(c) : 0;
    for (CardId c : model.pile.overflow) pile |= CardBit(c);
    CardSet dealt = 0;
    // Dealt positions run up to DealtCount: after deal 2 that is 4 + 12·2 = 28.
    for (DeckPosition p = 1; p <= s.DealtCount(); ++p) {
      const CardId c = model.catalogue[p].CardId;
      if (c != 0) dealt |= CardBit(c);
    }
    s.taken[SideIndex(Side::Covek)] = pile;
    // The machine's captures are inferred as every dealt card that is neither in the human's pile
    // nor still in a hand or on the table.
    s.taken[SideIndex(Side::Machina)] = dealt & ~pile & ~inPlay;
  }
  return s;
}

std::optional<Side> GameState::CurrentSide() const {
  if (over || dealDue) return std::nullopt;
  return turn;
}

int GameState::HandCount(Side side) const {
  const auto& h = hands[SideIndex(side)];
  return static_cast<int>(std::count_if(h.begin(), h.end(), [](std::uint8_t c) { return c != 0; }));
}

int GameState::TableCount() const {
  return static_cast<int>(std::count_if(table.begin(), table.end(), [](std::uint8_t c) { return c != 0; }));
}

int GameState::UsedTableSlots() const {
  // Overflow slots hold cards only while the eighth slot does.
  for (int k = Table(kTableSlots) != 0 ? kMaxTableSlots : kTableSlots; k >= 1; --k) {
    if (Table(k) != 0) return k;
  }
  return 0;
}

std::vector<Action> GameState::LegalActions() const {
  std::vector<Action> out;
  if (over) return out;
  if (dealDue) {
    if (deal < 4) out.push_back(Action::Deal());
    return out;
  }
  std::array<int, kHandSize> hand{};
  // Empty hand slots become value 0, which ForEachCapture never reports.
  for (int k = 1; k <= kHandSize; ++k) hand[static_cast<std::size_t>(k - 1)] = CaptureValueOf(Hand(turn, k));
  const int used = UsedTableSlots();
  std::array<int, kMaxTableSlots> values{};
  for (int k = 1; k <= used; ++k) values[static_cast<std::size_t>(k - 1)] = CaptureValueOf(Table(k));
  // Only slots up to the highest occupied one are passed, and captures are capped at
  // kLargestCapture cards.
  ForEachCapture(std::span<const int>(values.data(), static_cast<std::size_t>(used)), hand, kLargestCapture,
                 [&out](int h, Mask slots) { out.push_back(Action::Capture(h, slots)); });
  for (int k = 1; k <= kHandSize; ++k) {
    if (Hand(turn, k) != 0) out.push_back(Action::LayDown(k));
  }
  return out;
}

bool GameState::IsLegal(const Action& action) const {
  if (over) return false;
  if (action.kind == Action::Kind::Deal) return dealDue && deal < 4;
  // While a deal is due only the deal is legal, and the hand slot must lie in 1..kHandSize.
  if (dealDue || action.hand < 1 || action.hand > kHandSize) return false;
  const int played = CaptureValueOf(Hand(turn, action.hand));
  if (played == 0) return false;
  // A laydown must name no table slots.
  if (action.kind == Action::Kind::LayDown) return action.table == 0;
  // The walk of LegalActions lists exactly the sets of up to six occupied
  // slots whose code the played value accepts.
  if (action.table == 0 || MaskCardCount(action.table) > kLargestCapture) return false;
  std::array<int, kLargestCapture> values{};
  std::size_t n = 0;
  for (int k = NextMarkedSlot(action.table, 0); k != 0; k = NextMarkedSlot(action.table, k)) {
    // Every marked slot must exist and hold a card; a mask naming an empty slot is refused.
    if (k > kMaxTableSlots || Table(k) == 0) return false;
    values[n++] = CaptureValueOf(Table(k));
  }
  return ((AcceptingValues(EncodeSelectionCode(std::span<const int>(values.data(), n))) >> played) & 1u) != 0;
}

void GameState::Apply(const Action& action) {
  if (!IsLegal(action)) return;
  switch (action.kind) {
    case Action::Kind::Deal: {
      // A deal does not pass the turn: it returns before the turn changes and before EndOfMove.
      ++deal;
      if (deal == 1) {
        // The first deal of a pass lays deck positions 1..4 on table slots 1..4.
        for (int k = 1; k <= kTableDealt; ++k) table[static_cast<std::size_t>(k - 1)] = deck[static_cast<std::size_t>(k)];
      }
      const DealBlocks& block = kDealBlocks[static_cast<std::size_t>(deal - 1)];
      for (int k = 1; k <= kHandSize; ++k) {
        hands[SideIndex(Side::Machina)][static_cast<std::size_t>(k - 1)] =
            deck[static_cast<std::size_t>(block.machine + k - 1)];
        hands[SideIndex(Side::Covek)][static_cast<std::size_t>(k - 1)] =
            deck[static_cast<std::size_t>(block.human + k - 1)];
      }
      dealDue = false;
      return;
    }
    case Action::Kind::Capture: Capture(turn, action.hand, action.table); break;
    case Action::Kind::LayDown: LayDown(turn, action.hand); break;
  }
  // The turn passes before EndOfMove, so EndPass flips it again from the side that would have
  // moved next.
  turn = Other(turn);
  EndOfMove();
}

void GameState::Capture(Side side, int hand, Mask slots) {
  auto& h = hands[SideIndex(side)][static_cast<std::size_t>(hand - 1)];
  // The hand card and every marked table card are gathered as one set, which gives both the points
  // and the taken pile.
  CardSet cards = CardBit(h);
  for (int k = NextMarkedSlot(slots, 0); k != 0; k = NextMarkedSlot(slots, k)) {
    auto& t = table[static_cast<std::size_t>(k - 1)];
    cards |= CardBit(t);
    t = 0;
  }
  h = 0;
  // Overflow cards move into freed designed slots, lowest first, so that
  // overflow exists only on a full table.
  int from = kTableSlots + 1;
  for (int k = 1; k <= kTableSlots; ++k) {
    if (Table(k) != 0) continue;
    while (from <= kMaxTableSlots && Table(from) == 0) ++from;
    if (from > kMaxTableSlots) break;
    std::swap(table[static_cast<std::size_t>(k - 1)], table[static_cast<std::size_t>(from - 1)]);
  }
  // Any overflow cards left then close ranks from slot 9 upward. Example: slots 1–10 full and
  // slots 2 and 5 captured: the card in 9 moves to 2, the card in 10 moves to 5, and no overflow
  // remains.
  int write = kTableSlots + 1;
  for (int read = kTableSlots + 1; read <= kMaxTableSlots; ++read) {
    if (Table(read) == 0) continue;
    if (read != write) std::swap(table[static_cast<std::size_t>(write - 1)], table[static_cast<std::size_t>(read - 1)]);
    ++write;
  }

  int points = 0;
  // Clearing the lowest set bit each time visits every captured card once; countr_zero gives its
  // id.
  for (CardSet rest = cards; rest != 0; rest &= rest - 1) points += PointsOf(std::countr_zero(rest));
  // A capture that empties the table earns one extra point.
  const bool sweep = TableCount() == 0;
  totals[SideIndex(side)] += points + (sweep ? 1 : 0);
  taken[SideIndex(side)] |= cards;
  lastCapturer = side;
}

void GameState::LayDown(Side side, int hand) {
  auto& h = hands[SideIndex(side)][static_cast<std::size_t>(hand - 1)];
  // The first free designed slot; on a full table the first free overflow
  // slot.
  int to = 0;
  // The lowest empty slot overall; overflow exists only on a full table, so this is the first free
  // designed slot whenever there is one.
  for (int k = 1; k <= kMaxTableSlots && to == 0; ++k) {
    if (Table(k) == 0) to = k;
  }
  table[static_cast<std::size_t>(to - 1)] = h;
  h = 0;
}

void GameState::EndOfMove() {
  // A deal ends only when both hands are empty.
  if (HandCount(Side::Covek) + HandCount(Side::Machina) != 0) return;
  if (deal == 4) {
    EndPass();
  } else {
    dealDue = true;
  }
}

void GameState::EndPass() {
  // With no capture in the game yet, lastCapturer is empty and the rest goes to the machine.
  const Side restTo = lastCapturer == Side::Covek ? Side::Covek : Side::Machina;
  // The human's card count includes the table's rest when the rest goes to the human.
  int humanCards = std::popcount(taken[SideIndex(Side::Covek)]);
  if (restTo == Side::Covek) humanCards += TableCount();
  const Majority majority = MajorityOf(humanCards);
  // A Pata majority gives neither side the bonus.
  if (majority != Majority::Pata) {
    totals[SideIndex(majority == Majority::Covek ? Side::Covek : Side::Machina)] += kMajorityBonus;
  }
  int rest = 0;
  for (std::uint8_t c : table) rest += PointsOf(c);
  totals[SideIndex(restTo)] += rest;
  // Taken piles are cleared before the winner check, so a finished game also shows none.
  taken = {};
  // A winner stops the game with the table left as it lies; otherwise the table is cleared, the
  // deal count reset, the pass advanced and a deal made due, with the turn flipped.
  if (Winner(totals[0], totals[1])) {
    over = true;
    return;
  }
  table = {};
  deal = 0;
  ++pass;
  dealDue = true;
  turn = Other(turn);
}

}  // namespace zemrik
