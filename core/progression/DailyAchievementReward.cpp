/*
 * Defines the daily goals' reward for the wire, under key 53.
 */
#include "core/progression/DailyAchievementReward.h"

namespace ruvo {

RUVO_WIRE_DEFINE(53, DailyAchievementReward);

} // namespace ruvo
