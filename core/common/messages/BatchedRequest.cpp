#include "core/common/messages/BatchedRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(85, BatchedRequest);
RUVO_WIRE_DEFINE(1274, KeyValuePair<std::string, std::string>);

} // namespace ruvo
