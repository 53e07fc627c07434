/*
 * Defines one day of the login bonus for the wire.
 */
#include "core/progression/DailyLoginBonusPlayerStateReward.h"

namespace ruvo {

RUVO_WIRE_DEFINE(499, DailyLoginBonusPlayerStateReward);

} // namespace ruvo
