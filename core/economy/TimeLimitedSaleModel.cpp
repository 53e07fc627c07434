/*
 * Defines wire record 171, under the number its header declares.
 */
#include "core/economy/TimeLimitedSaleModel.h"

namespace ruvo {

RUVO_WIRE_DEFINE(171, TimeLimitedSaleModel);

} // namespace ruvo
