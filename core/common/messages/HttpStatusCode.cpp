// Compiled into the library so that the enumeration's wire registration is part of every program
// that links it.
#include "core/common/messages/HttpStatusCode.h"

namespace ruvo {

RUVO_WIRE_DEFINE(1266, HttpStatusCode);

} // namespace ruvo
