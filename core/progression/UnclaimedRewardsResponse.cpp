/*
 * Defines records 201 and 202, the older inbox reply bare and enveloped.
 */
#include "core/progression/UnclaimedRewardsResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(201, UnclaimedRewardsResponse);
RUVO_WIRE_DEFINE(202, Response<UnclaimedRewardsResponse>);

} // namespace ruvo
