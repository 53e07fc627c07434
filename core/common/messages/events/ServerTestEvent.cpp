#include "core/common/messages/events/ServerTestEvent.h"

namespace ruvo {

RUVO_WIRE_DEFINE(96, ServerTestEvent);

} // namespace ruvo
