/*
 * Registers GameEventType at position 1123, as its header declares.
 */
#include "core/live_events/GameEventType.h"

namespace ruvo {

RUVO_WIRE_DEFINE(1123, GameEventType);

} // namespace ruvo
