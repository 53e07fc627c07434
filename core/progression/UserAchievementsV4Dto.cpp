/*
 * Defines the summary and the entry types of its three maps: Progress (1269), Pass (1270) and
 * Complete (1271).
 */
#include "core/progression/UserAchievementsV4Dto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(55, UserAchievementsV4Dto);
RUVO_WIRE_DEFINE(1269, KeyValuePair<std::int32_t, std::int32_t>);
RUVO_WIRE_DEFINE(1270, KeyValuePair<AchievementType, std::int32_t>);
RUVO_WIRE_DEFINE(1271, KeyValuePair<std::int32_t, DateTime>);

} // namespace ruvo
