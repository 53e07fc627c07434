#include "core/economy/Commodity.h"

namespace ruvo {

RUVO_WIRE_DEFINE(147, Commodity);

} // namespace ruvo
