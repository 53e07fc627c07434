/*
 * Defines the fieldless lessons record and its response wrapper for the wire.
 */
#include "core/progression/FtueLessonsResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(206, FtueLessonsResponse);
RUVO_WIRE_DEFINE(207, Response<FtueLessonsResponse>);

} // namespace ruvo
