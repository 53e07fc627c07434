/*
 * Defines the level claim reply and its response wrapper for the wire.
 */
#include "core/progression/ClaimLevelResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(422, ClaimLevelResponse);
RUVO_WIRE_DEFINE(423, Response<ClaimLevelResponse>);

} // namespace ruvo
