/*
 * Defines the wire registrations of the player's progression reply, its envelope and its map
 * entry.
 */
#include "core/progression/ProgressionResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(433, ProgressionResponse);
RUVO_WIRE_DEFINE(434, Response<ProgressionResponse>);
RUVO_WIRE_DEFINE(1300, KeyValuePair<std::string, std::shared_ptr<ProgressionDto>>);

} // namespace ruvo
