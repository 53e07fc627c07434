/*
 * Defines wire record 152, the strict item type with two values.
 */
#include "core/economy/CommodityItemType.h"

namespace ruvo {

RUVO_WIRE_DEFINE(152, CommodityItemType);

} // namespace ruvo
