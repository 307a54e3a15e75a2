/*
 * Maps ranks and suits to their spoken names through one constant table, and joins the two into a
 * card's name; every lookup checks its range first and gives an empty string outside it.
 */
#include "model/card_names.h"

#include <array>

namespace zemrik {

namespace {

// The one table of the names: ranks ace to king, suits in CardId order.
struct Names {
  std::array<std::string_view, 13> ranks;
  std::array<std::string_view, 4> suits;
};

constexpr Names kNames{
    {"as", "dvojka", "trojka", "cetvorka", "petica", "sestica", "sedmica", "osmica", "devetka",
     "desetka", "zandar", "dama", "kralj"},
    {"karo", "pik", "herc", "tref"}};

}  // namespace

std::string_view RankName(int rank) {
  // Rank 1 reads index 0 and rank 13 the last entry; 0 or 14 gives empty.
  if (rank < 1 || rank > static_cast<int>(kNames.ranks.size())) return {};
  return kNames.ranks[static_cast<std::size_t>(rank - 1)];
}

std::string_view SuitName(Suit suit) {
  const int s = static_cast<int>(suit);
  if (s < 1 || s > static_cast<int>(kNames.suits.size())) return {};
  return kNames.suits[static_cast<std::size_t>(s - 1)];
}

std::string CardNameSr(CardId id) {
  // Checked first so that no card gives an empty string rather than a lone space.
  if (id < 1 || id > kDeckSize) return {};
  std::string name(RankName(RankOf(id)));
  name += ' ';
  name += SuitName(SuitOf(id));
  return name;
}

}  // namespace zemrik
