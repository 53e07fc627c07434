/*
 * Defines the offer, the map entry that pairs a context with its offer, and the reply, bare and
 * enveloped.
 */
#include "core/progression/RewardedAdsConfig.h"

namespace ruvo {

RUVO_WIRE_DEFINE(1031, RewardedAdsConfigDto);
RUVO_WIRE_DEFINE(1338, KeyValuePair<std::string, std::shared_ptr<RewardedAdsConfigDto>>);
RUVO_WIRE_DEFINE(1032, RewardedAdsConfigResponse);
RUVO_WIRE_DEFINE(1033, Response<RewardedAdsConfigResponse>);

} // namespace ruvo
