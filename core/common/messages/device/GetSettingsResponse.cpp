/*
 * Defines wire record 779 for the settings and 780 for their Response wrapper.
 */
#include "core/common/messages/device/GetSettingsResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(779, GetSettingsResponse);
RUVO_WIRE_DEFINE(780, Response<GetSettingsResponse>);

} // namespace ruvo
