#pragma once
// The cards' names in the players' language, as a screen reader speaks them
// and the game's spoken notes use them: the rank, then the suit ("kralj herc",
// "desetka karo"). Plain ASCII, like every text of the game.

#include <string>
#include <string_view>

#include "model/cards.h"

namespace zemrik {

// What a card lying face down is called; nothing of it may be told.
inline constexpr std::string_view kFaceDownName = "karta okrenuta licem nadole";

// Rank 1 (ace) to 13 (king); empty outside that range.
std::string_view RankName(int rank);
std::string_view SuitName(Suit suit);

// "kralj herc"; empty for no card.
std::string CardNameSr(CardId id);

}  // namespace zemrik
