#include "machine/majstor.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "machine/masks.h"
#include "machine/search.h"

namespace zemrik {

namespace {

// What a move gains on the pass's end: the points it wins over the other
// side. A pass that ends the game weighs its result as well, so that near
// the end a sure win counts for more than a few points.
constexpr double kGameResultWeight = 20.0;

CardSet AllCards() {
  CardSet all = 0;
  for (CardId c = 1; c <= kDeckSize; ++c) all |= CardBit(c);
  return all;
}

// Mixes every field of the view into one seed: the same view, the same
// guesses, the same move.
std::uint64_t SeedOf(const InformationSet& view) {
  std::uint64_t h = 0x9e3779b97f4a7c15ull;
  auto mix = [&h](std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 31;
  };
  mix(SideIndex(view.self));
  for (CardId c : view.hand) mix(static_cast<std::uint64_t>(c));
  for (bool b : view.opponentHolds) mix(b ? 1 : 0);
  for (CardId c : view.table) mix(static_cast<std::uint64_t>(c));
  for (CardSet s : view.taken) mix(s);
  for (int t : view.totals) mix(static_cast<std::uint64_t>(t));
  mix(static_cast<std::uint64_t>(view.pass));
  mix(static_cast<std::uint64_t>(view.deal));
  mix(view.lastCapturer ? SideIndex(*view.lastCapturer) + 1 : 0);
  return h;
}

TableCards TableOf(const GameState& s) {
  TableCards t;
  const int used = s.UsedTableSlots();
  t.slotCount = std::max(kTableSlots, used);
  for (int k = 1; k <= used; ++k) {
    const CardId c = s.Table(k);
    t.value[static_cast<std::size_t>(k - 1)] = CaptureValueOf(c);
    t.points[static_cast<std::size_t>(k - 1)] = PointsOf(c);
  }
  return t;
}

HandValues HandOf(const GameState& s, Side side) {
  HandValues h{};
  for (int k = 1; k <= kHandSize; ++k) h[static_cast<std::size_t>(k - 1)] = CaptureValueOf(s.Hand(side, k));
  return h;
}

Mask Occupied(const GameState& s) {
  Mask m = 0;
  for (int k = 1; k <= kMaxTableSlots; ++k) {
    if (s.Table(k) != 0) m |= SlotBit(k);
  }
  return m;
}

// How both sides play the guessed rest of a pass: the careful "Genije" way,
// each seeing the other's guessed hand. Quick, and far better than chance.
Action PlayoutMove(const GameState& s) {
  const Side side = s.turn;
  const TableCards table = TableOf(s);
  const HandValues own = HandOf(s, side);
  const EffectiveMasks masks(MasksUpTo5(), s.UsedTableSlots());
  if (const auto choice = SearchCapture(table, own, masks)) {
    return Action::Capture(choice->handSlot, choice->mask & Occupied(s));
  }
  return Action::LayDown(ChooseDiscard(table, own, HandOf(s, Other(side)), masks, true));
}

// Plays the pass to its end and says what it was worth to `self`.
double PlayOut(GameState s, Side self, int startMargin) {
  // A pass has four deals and 48 moves; a guess no game reaches may leave
  // a side without a move, and the bound ends it.
  const int pass = s.pass;
  for (int step = 0; step < 4 + kDeckSize && !s.over && s.pass == pass; ++step) {
    s.Apply(s.dealDue ? Action::Deal() : PlayoutMove(s));
  }
  const int margin = s.totals[SideIndex(self)] - s.totals[SideIndex(Other(self))];
  double value = margin - startMargin;
  if (s.over) value += margin > 0 ? kGameResultWeight : -kGameResultWeight;
  return value;
}

// Two cards of the same value and points are the same card to the game.
int Kind(CardId c) { return CaptureValueOf(c) * 4 + PointsOf(c); }

// Moves that differ only in which of two such cards they play or take lead
// to the same game; only the first of them is tried.
std::uint64_t Signature(const GameState& s, const Action& a) {
  std::uint64_t sig = static_cast<std::uint64_t>(a.kind) * 64 + static_cast<std::uint64_t>(Kind(s.Hand(s.turn, a.hand)));
  std::vector<int> kinds;
  for (int k = NextMarkedSlot(a.table, 0); k != 0; k = NextMarkedSlot(a.table, k)) kinds.push_back(Kind(s.Table(k)));
  std::sort(kinds.begin(), kinds.end());
  for (int k : kinds) sig = sig * 64 + static_cast<std::uint64_t>(k);
  return sig;
}

}  // namespace

InformationSet ViewOf(const GameState& state, Side side) {
  InformationSet v;
  v.self = side;
  for (int k = 1; k <= kHandSize; ++k) {
    v.hand[static_cast<std::size_t>(k - 1)] = state.Hand(side, k);
    v.opponentHolds[static_cast<std::size_t>(k - 1)] = state.Hand(Other(side), k) != 0;
  }
  for (int k = 1; k <= kMaxTableSlots; ++k) v.table[static_cast<std::size_t>(k - 1)] = state.Table(k);
  v.taken = state.taken;
  v.totals = state.totals;
  v.pass = state.pass;
  v.deal = state.deal;
  v.lastCapturer = state.lastCapturer;
  return v;
}

GameState GuessState(const InformationSet& view, Random& random) {
  GameState s;
  s.turn = view.self;
  s.dealDue = false;
  s.pass = view.pass;
  s.deal = view.deal;
  s.lastCapturer = view.lastCapturer;
  s.totals = view.totals;
  s.taken = view.taken;
  CardSet seen = view.taken[0] | view.taken[1];
  for (int k = 1; k <= kHandSize; ++k) {
    const CardId c = view.hand[static_cast<std::size_t>(k - 1)];
    s.hands[SideIndex(view.self)][static_cast<std::size_t>(k - 1)] = static_cast<std::uint8_t>(c);
    if (c != 0) seen |= CardBit(c);
  }
  for (int k = 1; k <= kMaxTableSlots; ++k) {
    const CardId c = view.table[static_cast<std::size_t>(k - 1)];
    s.table[static_cast<std::size_t>(k - 1)] = static_cast<std::uint8_t>(c);
    if (c != 0) seen |= CardBit(c);
  }
  std::array<std::uint8_t, kDeckSize> unseen{};
  int n = 0;
  for (CardSet rest = AllCards() & ~seen; rest != 0; rest &= rest - 1) {
    unseen[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(std::countr_zero(rest));
  }
  for (int i = n - 1; i > 0; --i) {
    std::swap(unseen[static_cast<std::size_t>(i)], unseen[static_cast<std::size_t>(random.Below(i + 1))]);
  }
  int next = 0;
  auto take = [&]() -> std::uint8_t { return next < n ? unseen[static_cast<std::size_t>(next++)] : 0; };
  for (int k = 1; k <= kHandSize; ++k) {
    if (view.opponentHolds[static_cast<std::size_t>(k - 1)]) {
      s.hands[SideIndex(Other(view.self))][static_cast<std::size_t>(k - 1)] = take();
    }
  }
  for (DeckPosition p = s.DealtCount() + 1; p <= kDeckSize; ++p) s.deck[static_cast<std::size_t>(p)] = take();
  return s;
}

namespace {

// The moves worth trying: the legal ones, but of moves that play and take
// cards alike only the first.
std::vector<Action> CandidateMoves(const GameState& state) {
  std::vector<Action> moves;
  std::vector<std::uint64_t> signatures;
  for (const Action& a : state.LegalActions()) {
    const std::uint64_t sig = Signature(state, a);
    if (std::find(signatures.begin(), signatures.end(), sig) != signatures.end()) continue;
    signatures.push_back(sig);
    moves.push_back(a);
  }
  return moves;
}

int MarginOf(const std::array<int, 2>& totals, Side self) {
  return totals[SideIndex(self)] - totals[SideIndex(Other(self))];
}

}  // namespace

std::optional<Action> MajstorMove(const InformationSet& view, int plays, std::stop_token stop) {
  Random random(SeedOf(view));
  // Every guess has the same hand and table, so the same moves.
  const GameState first = GuessState(view, random);
  const std::vector<Action> moves = CandidateMoves(first);
  if (moves.empty()) return std::nullopt;
  if (moves.size() == 1) return moves.front();

  const int startMargin = MarginOf(view.totals, view.self);
  const int guesses = std::max(1, plays / static_cast<int>(moves.size()));
  std::vector<double> worth(moves.size(), 0.0);
  for (int g = 0; g < guesses; ++g) {
    if (stop.stop_requested()) return std::nullopt;
    // Every move is played over the same guess, so that they differ by the
    // move and not by the luck of the deal.
    const GameState guess = g == 0 ? first : GuessState(view, random);
    for (std::size_t i = 0; i < moves.size(); ++i) {
      GameState s = guess;
      s.Apply(moves[i]);
      worth[i] += PlayOut(s, view.self, startMargin);
    }
  }
  // The first of the best, in the order of the legal moves.
  const auto best = std::max_element(worth.begin(), worth.end());
  return moves[static_cast<std::size_t>(best - worth.begin())];
}

std::optional<Action> SightedMove(const GameState& state) {
  const std::optional<Side> self = state.CurrentSide();
  if (!self) return std::nullopt;
  const std::vector<Action> moves = CandidateMoves(state);
  if (moves.empty()) return std::nullopt;
  // The play-out is fixed once every card is known: one play per move.
  std::vector<double> worth;
  for (const Action& a : moves) {
    GameState s = state;
    s.Apply(a);
    worth.push_back(PlayOut(s, *self, MarginOf(state.totals, *self)));
  }
  const auto best = std::max_element(worth.begin(), worth.end());
  return moves[static_cast<std::size_t>(best - worth.begin())];
}

}  // namespace zemrik
