/*
 * Defines the wire support for Platform under number 105.
 */
#include "core/common/messages/device/Platform.h"

namespace ruvo {

RUVO_WIRE_DEFINE(105, Platform);

} // namespace ruvo
