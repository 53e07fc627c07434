/*
 * Holds the wire definitions of the equip request, the commodity list and the shiny dice
 * configuration, under the numbers declared in the header.
 */
#include "core/economy/VanityItems.h"

namespace ruvo {

RUVO_WIRE_DEFINE(914, DazuEquipVanityItemRequest);
RUVO_WIRE_DEFINE(145, CommoditiesResponse);
RUVO_WIRE_DEFINE(146, Response<CommoditiesResponse>);
RUVO_WIRE_DEFINE(1005, VanityDazuTierDto);
RUVO_WIRE_DEFINE(1001, VanityDazuConfigDto);
RUVO_WIRE_DEFINE(1002, Response<VanityDazuConfigDto>);
RUVO_WIRE_DEFINE(1003, VanityDazuConfigListResponse);
RUVO_WIRE_DEFINE(1004, Response<VanityDazuConfigListResponse>);

} // namespace ruvo
