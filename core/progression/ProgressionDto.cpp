/*
 * Defines the wire code of the progression state and its wrapper.
 */
#include "core/progression/ProgressionDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(426, ProgressionDto);
RUVO_WIRE_DEFINE(427, Response<ProgressionDto>);

} // namespace ruvo
