/*
 * Defines the wire support the header declares for CommodityAndQuantityModel under number 864.
 */
#include "core/economy/CommodityAndQuantityModel.h"

namespace ruvo {

RUVO_WIRE_DEFINE(864, CommodityAndQuantityModel);

} // namespace ruvo
