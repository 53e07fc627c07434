/*
 * Defines ClientUpdate as wire record 100, matching the declaration in its header.
 */
#include "core/common/messages/device/ClientUpdate.h"

namespace ruvo {

RUVO_WIRE_DEFINE(100, ClientUpdate);

} // namespace ruvo
