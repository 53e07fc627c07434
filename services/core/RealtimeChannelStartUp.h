#pragma once

// RealtimeChannelStartUp: how the services' start-up and shut-down reach the realtime channel service
// without depending on it. The realtime channel's own code sets both hooks (before the services start);
// while Start is unset, start-up makes no realtime channel and OrvantaServices::IsPusherEnabled stays
// false. Main thread.

#include "platform/engine/Component.h"

#include <functional>

namespace ruvo {

struct RealtimeChannelStartUp {
    RealtimeChannelStartUp() = delete;

    // Makes the realtime channel service on the routine host and registers it in the service locator.
    static inline std::function<void(engine::Component& routineHost)> Start;
    // Shuts the registered realtime channel service down, when there is one.
    static inline std::function<void()> ShutDown;
};

} // namespace ruvo
