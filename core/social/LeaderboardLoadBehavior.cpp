/*
 * Defines wire key 285 for the header's strict enumeration.
 */
#include "core/social/LeaderboardLoadBehavior.h"

namespace ruvo {

RUVO_WIRE_DEFINE(285, LeaderboardLoadBehavior);

} // namespace ruvo
