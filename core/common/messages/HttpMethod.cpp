#include "core/common/messages/HttpMethod.h"

namespace ruvo {

RUVO_WIRE_DEFINE(89, HttpMethod);

} // namespace ruvo
