#pragma once

#include "core/economy/SubscriptionGrantFlags.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One commodity that a subscription grants, in which quantity, with its grant flags.
struct SubscriptionGrantDto {
    std::optional<std::string> CommodityKey;
    std::int32_t Quantity = 0;
    SubscriptionGrantFlags Flags = SubscriptionGrantFlags::None;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &SubscriptionGrantDto::CommodityKey), Field(2, &SubscriptionGrantDto::Quantity),
            Field(3, &SubscriptionGrantDto::Flags));
    }
};
RUVO_WIRE_DECLARE(370, SubscriptionGrantDto);

} // namespace ruvo
