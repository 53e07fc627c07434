/*
 * Defines the wire forms of a reward and its type enumeration.
 */
#include "core/progression/AchievementReward.h"

namespace ruvo {

RUVO_WIRE_DEFINE(44, AchievementRewardType);
RUVO_WIRE_DEFINE(43, AchievementReward);

} // namespace ruvo
