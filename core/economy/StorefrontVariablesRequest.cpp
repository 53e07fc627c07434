#include "core/economy/StorefrontVariablesRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(170, StorefrontVariablesRequest);
RUVO_WIRE_DEFINE(153, CommodityListAllResponse);
RUVO_WIRE_DEFINE(154, Response<CommodityListAllResponse>);

} // namespace ruvo
