/*
 * Defines the wire support of StringResponse and its Response form.
 */
#include "core/common/messages/StringResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(97, StringResponse);
RUVO_WIRE_DEFINE(98, Response<StringResponse>);

} // namespace ruvo
