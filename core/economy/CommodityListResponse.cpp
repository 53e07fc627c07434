/*
 * Defines wire record 155, the flat counterpart of the grouped catalogue.
 */
#include "core/economy/CommodityListResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(155, CommodityListResponse);

} // namespace ruvo
