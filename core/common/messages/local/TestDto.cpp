#include "core/common/messages/local/TestDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(596, TestDto);

} // namespace ruvo
