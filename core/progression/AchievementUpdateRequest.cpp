/*
 * Defines the wire form of the progress report, under key 51.
 */
#include "core/progression/AchievementUpdateRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(51, AchievementUpdateRequest);

} // namespace ruvo
