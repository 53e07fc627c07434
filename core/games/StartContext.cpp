/*
 * Holds the wire definition of StartContext, which is registered under key 220.
 */
#include "core/games/StartContext.h"

namespace ruvo {

RUVO_WIRE_DEFINE(220, StartContext);

} // namespace ruvo
