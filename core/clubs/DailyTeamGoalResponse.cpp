/*
 * Defines the goal's reply, its Response wrapper and the start body, numbered as declared.
 */
#include "core/clubs/DailyTeamGoalResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(616, DailyTeamGoalResponse);
RUVO_WIRE_DEFINE(617, Response<DailyTeamGoalResponse>);

RUVO_WIRE_DEFINE(618, StartDailyTeamGoalRequest);

} // namespace ruvo
