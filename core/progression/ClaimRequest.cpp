/*
 * Defines the daily login bonus claim for the wire, key 494.
 */
#include "core/progression/ClaimRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(494, ClaimRequest);

} // namespace ruvo
