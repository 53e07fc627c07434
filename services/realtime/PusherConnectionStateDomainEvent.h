#pragma once

#include "services/realtime/ConnectionState.h"

namespace ruvo {

// Raised on the main thread after each connection-state change of the realtime protocol client.
struct PusherConnectionStateDomainEvent {
    ConnectionState State = ConnectionState::Initialized;
};

} // namespace ruvo
