/*
 * Defines the wire support of the player state, number 215.
 */
#include "core/games/PlayerStateBase.h"

namespace ruvo {

RUVO_WIRE_DEFINE(215, PlayerStateBase);

} // namespace ruvo
