#include "core/common/messages/BatchedResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(86, BatchedResponse);

} // namespace ruvo
