/*
 * Defines the wire entry of one row of the rematch list.
 */
#include "core/games/RematchListItemData.h"

namespace ruvo {

RUVO_WIRE_DEFINE(588, RematchListItemData);

} // namespace ruvo
