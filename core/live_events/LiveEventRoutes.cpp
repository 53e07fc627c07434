/*
 * Defines the wire records of the challenge, tree climb, prize calendar and maze routes. Each
 * number repeats the one in the header's matching RUVO_WIRE_DECLARE, so the two must change
 * together. A reply's Response wrapper takes the number after the reply's own, as with 401 and
 * 402.
 */
#include "core/live_events/LiveEventRoutes.h"

namespace ruvo {

RUVO_WIRE_DEFINE(401, RecurringChallengesResponse);
RUVO_WIRE_DEFINE(402, Response<RecurringChallengesResponse>);
RUVO_WIRE_DEFINE(398, RecurringChallengeResponse);
RUVO_WIRE_DEFINE(399, Response<RecurringChallengeResponse>);
RUVO_WIRE_DEFINE(391, RecurringChallengePallosResponse);
RUVO_WIRE_DEFINE(392, Response<RecurringChallengePallosResponse>);
RUVO_WIRE_DEFINE(928, TreeClimbResponse);
RUVO_WIRE_DEFINE(929, Response<TreeClimbResponse>);
RUVO_WIRE_DEFINE(923, TreeClimbAcknowledgeResponse);
RUVO_WIRE_DEFINE(924, Response<TreeClimbAcknowledgeResponse>);
RUVO_WIRE_DEFINE(930, TreeClimbRewardResponse);
RUVO_WIRE_DEFINE(931, Response<TreeClimbRewardResponse>);
// The status and the day have no Response record, since they travel inside PrizeCalendarResponse.
RUVO_WIRE_DEFINE(1093, PrizeCalendarDayStatus);
RUVO_WIRE_DEFINE(1092, PrizeCalendarDayDto);
RUVO_WIRE_DEFINE(1095, PrizeCalendarResponse);
RUVO_WIRE_DEFINE(1096, Response<PrizeCalendarResponse>);
RUVO_WIRE_DEFINE(972, MazeEventDetailsResponse);
RUVO_WIRE_DEFINE(973, Response<MazeEventDetailsResponse>);
RUVO_WIRE_DEFINE(975, MazeEventResponse);
RUVO_WIRE_DEFINE(976, Response<MazeEventResponse>);
RUVO_WIRE_DEFINE(966, MazeAcknowledgeResponse);
RUVO_WIRE_DEFINE(967, Response<MazeAcknowledgeResponse>);
// Request bodies are defined without a Response wrapper.
RUVO_WIRE_DEFINE(965, ExploreMazeRequest);
RUVO_WIRE_DEFINE(977, PurchaseMazeRewardRequest);
RUVO_WIRE_DEFINE(1094, PrizeCalendarDebugClaimRequest);

} // namespace ruvo
