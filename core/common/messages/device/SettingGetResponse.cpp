/*
 * Defines wire record 336 for the settings and 337 for their Response wrapper.
 */
#include "core/common/messages/device/SettingGetResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(336, SettingGetResponse);
RUVO_WIRE_DEFINE(337, Response<SettingGetResponse>);

} // namespace ruvo
