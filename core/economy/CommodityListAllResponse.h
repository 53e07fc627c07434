#pragma once

#include "core/common/messages/Response.h"
#include "core/economy/CommodityInfoDto.h"
#include "core/economy/TimeLimitedSaleModel.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace ruvo {

// The priced catalogue (the data of "iap/all"): the offers grouped by price category id, the sale
// that is running and the user's purchase counts. Nothing is created on construction.
struct CommodityListAllResponse {
    std::optional<std::map<std::int32_t, CommodityInfoList>> PriceCategories;
    std::shared_ptr<TimeLimitedSaleModel> ActiveSale;
    std::optional<std::map<std::int32_t, std::int32_t>> UserPurchaseCounts;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using C = CommodityListAllResponse;
        return Fields(Field(1, &C::PriceCategories), Field(2, &C::ActiveSale), Field(3, &C::UserPurchaseCounts));
    }
};
RUVO_WIRE_DECLARE(153, CommodityListAllResponse);
RUVO_WIRE_DECLARE(154, Response<CommodityListAllResponse>);

} // namespace ruvo
