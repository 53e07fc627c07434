#pragma once

// The user service's announcements on the domain-event bus, besides UserLoggedOutEvent.

#include "core/common/messages/users/DeviceUserDto.h"
#include "core/economy/InventoryAdjustmentDto.h"
#include "core/economy/LineItemAdjustmentDto.h"

#include <memory>
#include <vector>

namespace ruvo {

// An account has become the logged-in account. IsNewUser: the account's first login in this game.
struct UserLoggedInEvent {
    std::shared_ptr<DeviceUserDto> User;
    bool IsNewUser = true;
    std::shared_ptr<InventoryAdjustmentDto> FacebookConnectIncentives;
};

// The logged-in account's data changed and was stored.
struct UserInfoUpdatedEvent {
    std::shared_ptr<DeviceUserDto> User;
};

// A profile change granted items for connecting Facebook.
struct UserReceivedFacebookConnectAwardsEvent {
    std::vector<std::shared_ptr<LineItemAdjustmentDto>> Adjustments;
};

} // namespace ruvo
