/*
 * Holds the wire definitions for the tower-game records; each number matches the declaration in
 * the header.
 */
#include "core/games/GameModel.h"

namespace ruvo {

RUVO_WIRE_DEFINE(837, TurnModel);
RUVO_WIRE_DEFINE(789, ClientGameStateModel);
RUVO_WIRE_DEFINE(806, GamePlayerModel);
RUVO_WIRE_DEFINE(804, GameChallengerModel);
RUVO_WIRE_DEFINE(805, GameModel);
RUVO_WIRE_DEFINE(809, GameStateModel);
RUVO_WIRE_DEFINE(807, GameResponse);

} // namespace ruvo
