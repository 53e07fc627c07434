#pragma once

#include "core/common/messages/Response.h"
#include "core/economy/BasicCommodityInfo.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// The commodities list (the data of "commodities"): short records, each exactly a BasicCommodityInfo.
struct CommoditiesResponse {
    std::optional<std::vector<std::shared_ptr<BasicCommodityInfo>>> Commodities;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &CommoditiesResponse::Commodities)); }
};
RUVO_WIRE_DECLARE(145, CommoditiesResponse);
RUVO_WIRE_DECLARE(146, Response<CommoditiesResponse>);

} // namespace ruvo
