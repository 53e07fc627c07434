/*
 * Defines wire registration 428, matching the number the header declares.
 */
#include "core/progression/ProgressionLevelDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(428, ProgressionLevelDto);

} // namespace ruvo
