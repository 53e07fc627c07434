/*
 * Defines the wire support for FidelityType under number 92.
 */
#include "core/common/messages/device/FidelityType.h"

namespace ruvo {

RUVO_WIRE_DEFINE(92, FidelityType);

} // namespace ruvo
