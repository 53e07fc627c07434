/*
 * Defines the wire support for FormFactor under number 93.
 */
#include "core/common/messages/device/FormFactor.h"

namespace ruvo {

RUVO_WIRE_DEFINE(93, FormFactor);

} // namespace ruvo
