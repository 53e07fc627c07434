/*
 * Defines both end strategies and the two configuration records that use them for the wire.
 */
#include "core/progression/DailyLoginBonusConfiguration.h"

namespace ruvo {

RUVO_WIRE_DEFINE(1303, CalenderEndStrategy);
RUVO_WIRE_DEFINE(1304, SequenceEndStrategy);
RUVO_WIRE_DEFINE(493, DailyLoginBonusConfiguration);
RUVO_WIRE_DEFINE(496, DailyLoginBonusPlayerStateConfiguration);

} // namespace ruvo
