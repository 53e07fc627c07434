/*
 * Defines the wire records of the eligibility reply, its envelope and its map's entry.
 */
#include "core/economy/TrialSubscriptionEligibilityResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(374, TrialSubscriptionEligibilityResponse);
RUVO_WIRE_DEFINE(375, Response<TrialSubscriptionEligibilityResponse>);
RUVO_WIRE_DEFINE(1291, KeyValuePair<std::string, bool>);

} // namespace ruvo
