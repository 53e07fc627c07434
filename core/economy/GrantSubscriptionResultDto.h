#pragma once

#include "core/common/messages/Response.h"
#include "core/economy/InventoryAdjustmentDto.h"
#include "core/economy/UserSubscriptionDto.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// The result of granting a subscription: the subscription, the commodities credited and the
// store's transaction id.
struct GrantSubscriptionResultDto {
    std::shared_ptr<UserSubscriptionDto> Subscription;
    std::shared_ptr<InventoryAdjustmentDto> InventoryAdjustment;
    std::optional<std::string> PlatformTransactionId;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using G = GrantSubscriptionResultDto;
        return Fields(
            Field(1, &G::Subscription), Field(2, &G::InventoryAdjustment), Field(3, &G::PlatformTransactionId));
    }
};
RUVO_WIRE_DECLARE(367, GrantSubscriptionResultDto);
RUVO_WIRE_DECLARE(368, Response<GrantSubscriptionResultDto>);

} // namespace ruvo
