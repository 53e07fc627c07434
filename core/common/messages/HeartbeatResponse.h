#pragma once

#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// Facts that a server reports about itself. No client operation reads them: the heartbeat calls
// look only at the envelope.
struct HeartbeatResponse {
    DateTime Time;
    std::optional<std::string> MachineName;
    std::optional<std::string> Version;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &HeartbeatResponse::Time), Field(2, &HeartbeatResponse::MachineName),
            Field(3, &HeartbeatResponse::Version));
    }
};
RUVO_WIRE_DECLARE(87, HeartbeatResponse);
RUVO_WIRE_DECLARE(88, Response<HeartbeatResponse>);

} // namespace ruvo
