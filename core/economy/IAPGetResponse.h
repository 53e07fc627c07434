#pragma once

#include "core/economy/CommodityInfoDto.h"
#include "core/wire/Record.h"

namespace ruvo {

// A list of priced catalogue entries. Nothing is created on construction.
struct IAPGetResponse {
    CommodityInfoList Prices;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &IAPGetResponse::Prices)); }
};
RUVO_WIRE_DECLARE(157, IAPGetResponse);

} // namespace ruvo
