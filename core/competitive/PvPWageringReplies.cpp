/*
 * Defines the two wagering friend replies, both without fields so far, each bare and in its
 * Response envelope.
 */
#include "core/competitive/PvPWageringReplies.h"

namespace ruvo {

RUVO_WIRE_DEFINE(854, PvPWageringPallosListResponse);
RUVO_WIRE_DEFINE(855, Response<PvPWageringPallosListResponse>);
RUVO_WIRE_DEFINE(857, PvPWageringPalloStatusResponse);
RUVO_WIRE_DEFINE(858, Response<PvPWageringPalloStatusResponse>);

} // namespace ruvo
