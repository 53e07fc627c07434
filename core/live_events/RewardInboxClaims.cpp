/*
 * Defines the batch claim's body, reply and wrapped reply for the wire.
 */
#include "core/live_events/RewardInboxClaims.h"

namespace ruvo {

RUVO_WIRE_DEFINE(388, BatchClaimRewardsRequest);
RUVO_WIRE_DEFINE(389, BatchClaimRewardsResponse);
RUVO_WIRE_DEFINE(390, Response<BatchClaimRewardsResponse>);

} // namespace ruvo
