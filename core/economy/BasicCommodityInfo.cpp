/*
 * Holds the wire definition that pairs with the header's declaration, key 144.
 */
#include "core/economy/BasicCommodityInfo.h"

namespace ruvo {

RUVO_WIRE_DEFINE(144, BasicCommodityInfo);

} // namespace ruvo
