#include "core/common/messages/ClientEffect.h"

namespace ruvo {

RUVO_WIRE_DEFINE(21, ClientEffect);

} // namespace ruvo
