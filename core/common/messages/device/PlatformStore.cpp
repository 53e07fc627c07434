/*
 * Defines the wire support for PlatformStore under number 106.
 */
#include "core/common/messages/device/PlatformStore.h"

namespace ruvo {

RUVO_WIRE_DEFINE(106, PlatformStore);

} // namespace ruvo
