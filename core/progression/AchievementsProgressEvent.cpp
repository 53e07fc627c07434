/*
 * Defines the achievement progress event for the wire, under key 46.
 */
#include "core/progression/AchievementsProgressEvent.h"

namespace ruvo {

RUVO_WIRE_DEFINE(46, AchievementsProgressEvent);

} // namespace ruvo
