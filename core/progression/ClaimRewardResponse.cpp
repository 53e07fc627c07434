/*
 * Defines the reward claim reply and its response wrapper for the wire.
 */
#include "core/progression/ClaimRewardResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(174, ClaimRewardResponse);
RUVO_WIRE_DEFINE(175, Response<ClaimRewardResponse>);

} // namespace ruvo
