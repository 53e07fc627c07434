/*
 * Registers the plain goal-climb records and the difficulty; the header's templates are not
 * registered here.
 */
#include "core/live_events/GoalClimb.h"

namespace ruvo {

RUVO_WIRE_DEFINE(486, GoalDifficulty);
RUVO_WIRE_DEFINE(482, GoalClimbGoalDto);
RUVO_WIRE_DEFINE(484, GoalClimbMilestoneRewardTierDto);
RUVO_WIRE_DEFINE(483, GoalClimbMilestoneDto);

} // namespace ruvo
