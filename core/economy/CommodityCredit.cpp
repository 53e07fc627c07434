#include "core/economy/CommodityCredit.h"

namespace ruvo {

RUVO_WIRE_DEFINE(149, CommodityCredit);

} // namespace ruvo
