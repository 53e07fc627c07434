/*
 * Defines the grouped catalogue as wire record 153 and, inside a Response, 154.
 */
#include "core/economy/CommodityListAllResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(153, CommodityListAllResponse);
RUVO_WIRE_DEFINE(154, Response<CommodityListAllResponse>);

} // namespace ruvo
