#include "core/economy/LineItemAdjustmentDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(120, LineItemAdjustmentDto);

} // namespace ruvo
