/*
 * Defines wire records 151 and 1284, an offer and its per-category list entry.
 */
#include "core/economy/CommodityInfoDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(151, CommodityInfoDto);
RUVO_WIRE_DEFINE(1284, KeyValuePair<std::int32_t, CommodityInfoList>);

} // namespace ruvo
