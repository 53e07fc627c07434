/*
 * Defines the wire support for BuildType under 99, the number its header declares.
 */
#include "core/common/messages/device/BuildType.h"

namespace ruvo {

RUVO_WIRE_DEFINE(99, BuildType);

} // namespace ruvo
