/*
 * Defines the wire registrations of the suggestion type, its statistics and the suggested user.
 */
#include "core/social/SuggestedUser.h"

namespace ruvo {

RUVO_WIRE_DEFINE(893, SuggestedUserType);
RUVO_WIRE_DEFINE(890, SuggestedUserStatsDto);
RUVO_WIRE_DEFINE(889, SuggestedUser);

} // namespace ruvo
