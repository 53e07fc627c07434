/*
 * Defines the wire registration of the rivalry reward record under key 953.
 */
#include "core/social/RivalryEndGameRewardDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(953, RivalryEndGameRewardDto);

} // namespace ruvo
