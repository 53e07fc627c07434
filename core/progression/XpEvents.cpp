/*
 * Defines records 56 and 54, matching the numbers in the header.
 */
#include "core/progression/XpEvents.h"

namespace ruvo {

RUVO_WIRE_DEFINE(56, XpChangedEvent);
RUVO_WIRE_DEFINE(54, LevelUpEvent);

} // namespace ruvo
