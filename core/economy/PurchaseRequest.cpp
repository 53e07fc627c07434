#include "core/economy/PurchaseRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(127, PurchaseRequest);
RUVO_WIRE_DEFINE(128, PurchaseResponse);
RUVO_WIRE_DEFINE(129, Response<PurchaseResponse>);

} // namespace ruvo
