#include "core/economy/RestoreResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(131, RestoreResponse);

} // namespace ruvo
