/*
 * Defines the crop, column and board records under their declared numbers.
 */
#include "core/games/HarvestGameLayoutDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(762, HarvestCropDto);
RUVO_WIRE_DEFINE(761, HarvestColumnDto);
RUVO_WIRE_DEFINE(764, HarvestGameLayoutDto);

} // namespace ruvo
