#include "core/economy/ReferenceType.h"

namespace ruvo {

RUVO_WIRE_DEFINE(168, ReferenceType);
RUVO_WIRE_DEFINE(167, ReferenceAction);

} // namespace ruvo
