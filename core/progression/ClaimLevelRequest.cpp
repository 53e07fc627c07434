/*
 * Defines the level claim request for the wire, under key 421.
 */
#include "core/progression/ClaimLevelRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(421, ClaimLevelRequest);

} // namespace ruvo
