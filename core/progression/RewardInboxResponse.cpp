/*
 * Defines records 261 and 262, which the header declares under the same numbers.
 */
#include "core/progression/RewardInboxResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(261, RewardInboxResponse);
RUVO_WIRE_DEFINE(262, Response<RewardInboxResponse>);

} // namespace ruvo
