#pragma once

#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// The channel authorization that the game server computed for this socket and channel, passed to
// the realtime service unchanged. Auth grants the subscription, so the text form masks it.
struct PusherAuthResponse {
    std::optional<std::string> Auth;
    // The member data of a presence channel; absent for a private channel.
    std::optional<std::string> ChannelData;

    // "[PusherAuthResponse Auth=*** ChannelData=...]".
    std::string ToString() const;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &PusherAuthResponse::Auth), Field(2, &PusherAuthResponse::ChannelData));
    }
};
RUVO_WIRE_DECLARE(58, PusherAuthResponse);
RUVO_WIRE_DECLARE(59, Response<PusherAuthResponse>);

} // namespace ruvo
