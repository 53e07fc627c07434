/*
 * Defines the wire form of the progress record, under key 40.
 */
#include "core/progression/AchievementProgressDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(40, AchievementProgressDto);

} // namespace ruvo
