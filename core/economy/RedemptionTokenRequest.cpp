#include "core/economy/RedemptionTokenRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(122, RedemptionTokenRequest);

} // namespace ruvo
