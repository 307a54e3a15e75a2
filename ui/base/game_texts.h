#pragma once
// The texts the game's core makes, in the player's language. The core knows
// no Qt and speaks the design's own words: the table's caption, the captured
// pile's caption, its messages, the default player names, the levels and the
// cards' names. They stay so in the core, and in everything it saves, so
// that a game saved in one language goes on in another; the windows turn
// them into the chosen language only as they show them.

#include <QString>
#include <string>
#include <string_view>

#include "model/cards.h"
#include "model/level.h"
#include "model/side.h"

namespace zemrik {

// A caption or message of the engine ("Zemrik - deljenje: 2", "Talon nosi
// Covek !") in the chosen language; a text the engine never makes comes back
// as it is.
QString EngineText(std::string_view text);

// A player's name as the score sheet holds it: the default names "Covek" and
// "Masina" in the chosen language, any name the player typed as typed.
QString ShownName(std::string_view name);

QString LevelName(Level level);

// A card as a screen reader speaks it ("kralj pik"), and a card lying face
// down.
QString SpokenCardName(CardId id);
QString FaceDownCardName();

}  // namespace zemrik
