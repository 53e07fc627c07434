/*
 * Defines wire record 103 for the open reply and 104 for its Response wrapper.
 */
#include "core/common/messages/device/OpenResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(103, OpenResponse);
RUVO_WIRE_DEFINE(104, Response<OpenResponse>);

} // namespace ruvo
