/*
 * Defines the wire forms of the state reply, its Response wrapper and the entries of its two
 * nested maps.
 */
#include "core/progression/AchievementGetResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(33, AchievementGetResponse);
RUVO_WIRE_DEFINE(34, Response<AchievementGetResponse>);
RUVO_WIRE_DEFINE(1267, KeyValuePair<AchievementScope, std::optional<AchievementGetResponse::ByType>>);
RUVO_WIRE_DEFINE(1344, KeyValuePair<AchievementType, std::optional<AchievementGetResponse::AchievementList>>);

} // namespace ruvo
