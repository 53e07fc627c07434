/*
 * Defines the wire entries for the records and reply envelopes of computer-opponent games. Each
 * number must stay equal to the one in the header's matching declaration.
 */
#include "core/games/PvEGameModel.h"

namespace ruvo {

RUVO_WIRE_DEFINE(850, PvEOpponentModel);
RUVO_WIRE_DEFINE(851, PvEPlayerModel);
RUVO_WIRE_DEFINE(843, PvEGameModel);
RUVO_WIRE_DEFINE(846, PvEGameStateModel);
RUVO_WIRE_DEFINE(844, PvEGameResponse);
RUVO_WIRE_DEFINE(845, Response<PvEGameResponse>);
RUVO_WIRE_DEFINE(848, PvEMutateGameResponse);
RUVO_WIRE_DEFINE(849, Response<PvEMutateGameResponse>);
RUVO_WIRE_DEFINE(852, PvEPlayTurnResponse);
RUVO_WIRE_DEFINE(853, Response<PvEPlayTurnResponse>);
RUVO_WIRE_DEFINE(813, PvETurnState);

} // namespace ruvo
