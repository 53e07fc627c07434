/*
 * Defines the wire registration of PalloListItem under the key its header declares, 323.
 */
#include "core/social/PalloListItem.h"

namespace ruvo {

RUVO_WIRE_DEFINE(323, PalloListItem);

} // namespace ruvo
