#pragma once

#include "core/economy/CommodityInfoDto.h"
#include "core/economy/TimeLimitedSaleModel.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace ruvo {

// The priced catalogue as one flat list, with the running sale and the user's purchase counts.
// Nothing is created on construction.
struct CommodityListResponse {
    CommodityInfoList Commodities;
    std::shared_ptr<TimeLimitedSaleModel> ActiveSale;
    std::optional<std::map<std::int32_t, std::int32_t>> UserPurchaseCounts;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using C = CommodityListResponse;
        return Fields(Field(1, &C::Commodities), Field(2, &C::ActiveSale), Field(3, &C::UserPurchaseCounts));
    }
};
RUVO_WIRE_DECLARE(155, CommodityListResponse);

} // namespace ruvo
