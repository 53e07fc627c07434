/*
 * Defines four wire records under the numbers their header declares: the definition, its manifest,
 * the manifest's reply and a map entry.
 */
#include "core/economy/CommodityDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(107, CommodityDto);
RUVO_WIRE_DEFINE(108, CommodityManifestResponse<CommodityDto>);
RUVO_WIRE_DEFINE(109, Response<CommodityManifestResponse<CommodityDto>>);
RUVO_WIRE_DEFINE(1275, KeyValuePair<std::string, std::shared_ptr<CommodityDto>>);

} // namespace ruvo
