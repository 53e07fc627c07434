/*
 * Defines the event of achievements ready to complete under wire key 47.
 */
#include "core/progression/AchievementsReadyToCompleteEvent.h"

namespace ruvo {

RUVO_WIRE_DEFINE(47, AchievementsReadyToCompleteEvent);

} // namespace ruvo
