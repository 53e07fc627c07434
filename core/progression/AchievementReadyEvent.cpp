/*
 * Defines the wire form of the ready event, under key 20.
 */
#include "core/progression/AchievementReadyEvent.h"

namespace ruvo {

RUVO_WIRE_DEFINE(20, AchievementReadyEvent);

} // namespace ruvo
