/*
 * Defines the wire support of a suggested name and of its response wrapper.
 */
#include "core/common/messages/users/SuggestedNameDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(338, SuggestedNameDto);
RUVO_WIRE_DEFINE(339, Response<SuggestedNameDto>);

} // namespace ruvo
