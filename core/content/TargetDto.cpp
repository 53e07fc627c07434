#include "core/content/TargetDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(522, TargetDto);

} // namespace ruvo
