#pragma once

#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// Asks the game server to authorize this connection for a private channel ("pusher/authenticate").
class PusherAuthRequest : public Request {
public:
    PusherAuthRequest() = default;

    // The full channel name, "private-" included.
    std::optional<std::string> ChannelName;
    // The socket id that the realtime service gave the connection.
    std::optional<std::string> SocketId;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &PusherAuthRequest::ChannelName), Field(2, &PusherAuthRequest::SocketId));
    }
};
RUVO_WIRE_DECLARE(57, PusherAuthRequest);

} // namespace ruvo
