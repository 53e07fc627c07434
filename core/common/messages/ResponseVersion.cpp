/*
 * Defines the wire support of ResponseVersion under the key 570.
 */
#include "core/common/messages/ResponseVersion.h"

namespace ruvo {

RUVO_WIRE_DEFINE(570, ResponseVersion);

} // namespace ruvo
