/*
 * Defines the wire support the header declares for CommodityCategory under number 148.
 */
#include "core/economy/CommodityCategory.h"

namespace ruvo {

RUVO_WIRE_DEFINE(148, CommodityCategory);

} // namespace ruvo
