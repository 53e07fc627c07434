#pragma once

#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// Names the commodity key of a redemption token; nothing set writes an empty message.
struct RedemptionTokenRequest : Request {
    std::optional<std::string> RedemptionTokenCommodityKey;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &RedemptionTokenRequest::RedemptionTokenCommodityKey));
    }
};
RUVO_WIRE_DECLARE(122, RedemptionTokenRequest);

} // namespace ruvo
