/*
 * Pairs an optional list of subscriptions with a flag and numbers both for the wire, alone or as
 * the payload of a Response.
 */
#pragma once

#include "core/common/messages/Response.h"
#include "core/economy/UserSubscriptionDto.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// The player's subscriptions, and whether the player has ever subscribed.
struct UserSubscriptionsDto {
    // An absent list and an empty one are different values, so test the optional before walking
    // it.
    std::optional<std::vector<std::shared_ptr<UserSubscriptionDto>>> Subscriptions;
    bool HasUserEverSubscribed = false;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(
            Field(1, &UserSubscriptionsDto::Subscriptions), Field(2, &UserSubscriptionsDto::HasUserEverSubscribed));
    }
};
RUVO_WIRE_DECLARE(378, UserSubscriptionsDto);
RUVO_WIRE_DECLARE(379, Response<UserSubscriptionsDto>);

} // namespace ruvo
