#pragma once

// Trading a duplicate gameboard in for another one.

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The gameboard given up and the one wanted (none when the player chose none).
struct VanityGameboardTradeInRequest : Request {
    std::optional<std::string> TradeInCommodityKey;
    std::optional<std::string> RequestedCommodityKey;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &VanityGameboardTradeInRequest::TradeInCommodityKey),
            Field(2, &VanityGameboardTradeInRequest::RequestedCommodityKey));
    }
};
RUVO_WIRE_DECLARE(1053, VanityGameboardTradeInRequest);

// What the trade-in granted, and whether the server gave a fallback reward instead.
struct VanityGameboardTradeInResponse {
    std::optional<std::vector<std::shared_ptr<LineItemAdjustmentDto>>> Rewards;
    bool FallbackGiven = false;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &VanityGameboardTradeInResponse::Rewards),
            Field(2, &VanityGameboardTradeInResponse::FallbackGiven));
    }
};
RUVO_WIRE_DECLARE(1054, VanityGameboardTradeInResponse);
RUVO_WIRE_DECLARE(1055, Response<VanityGameboardTradeInResponse>);

} // namespace ruvo
