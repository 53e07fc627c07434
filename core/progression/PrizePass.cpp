/*
 * Defines the wire code of the prize pass records, including the timed and slot goal templates
 * instantiated for PrizePassGoalDto.
 */
#include "core/progression/PrizePass.h"

namespace ruvo {

RUVO_WIRE_DEFINE(1043, MilestoneRating);
RUVO_WIRE_DEFINE(1045, PrizePassGoalDto);
RUVO_WIRE_DEFINE(1339, GoalClimbTimedGoalDto<PrizePassGoalDto>);
RUVO_WIRE_DEFINE(1340, GoalClimbSlotGoalDto<PrizePassGoalDto>);
RUVO_WIRE_DEFINE(1046, PrizePassMilestoneDto);
RUVO_WIRE_DEFINE(1044, PrizePassEventDto);

} // namespace ruvo
