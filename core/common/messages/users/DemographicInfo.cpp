#include "core/common/messages/users/DemographicInfo.h"

namespace ruvo {

RUVO_WIRE_DEFINE(342, DemographicInfo);

} // namespace ruvo
