#include "core/common/messages/HeartbeatResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(87, HeartbeatResponse);
RUVO_WIRE_DEFINE(88, Response<HeartbeatResponse>);

} // namespace ruvo
