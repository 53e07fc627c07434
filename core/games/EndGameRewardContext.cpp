/*
 * Gives the end-of-game reward rules their wire definition.
 */
#include "core/games/EndGameRewardContext.h"

namespace ruvo {

RUVO_WIRE_DEFINE(209, EndGameRewardContext);

} // namespace ruvo
