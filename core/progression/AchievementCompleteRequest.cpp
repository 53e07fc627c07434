/*
 * Defines the wire form of the claim body, under key 30.
 */
#include "core/progression/AchievementCompleteRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(30, AchievementCompleteRequest);

} // namespace ruvo
