#pragma once

#include "core/common/messages/Response.h"
#include "core/common/messages/device/ClientUpdate.h"
#include "core/common/messages/device/GeoLocation.h"
#include "core/common/messages/users/UserDto.h"
#include "core/economy/InventoryAdjustmentDto.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// The data of the device-open reply: the realtime channel's key and cluster (the client keeps no
// key of its own), a possible update announcement, and the user as the server knows it.
struct OpenResponse {
    std::shared_ptr<ruvo::GeoLocation> GeoLocation;
    std::shared_ptr<ruvo::ClientUpdate> ClientUpdate;
    std::shared_ptr<InventoryAdjustmentDto> PushNotificationIncentive;
    std::optional<std::string> PusherKey;
    std::shared_ptr<UserDto> User;
    std::optional<std::string> PusherCluster;
    bool ShouldUnlinkFromFacebook = false;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using O = OpenResponse;
        return Fields(Field(1, &O::GeoLocation), Field(2, &O::ClientUpdate), Field(3, &O::PushNotificationIncentive),
            Field(4, &O::PusherKey), Field(5, &O::User), Field(6, &O::PusherCluster),
            Field(7, &O::ShouldUnlinkFromFacebook));
    }
};
RUVO_WIRE_DECLARE(103, OpenResponse);
RUVO_WIRE_DECLARE(104, Response<OpenResponse>);

} // namespace ruvo
