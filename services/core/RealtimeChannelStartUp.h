#pragma once

// RealtimeChannelStartUp: replacements for the realtime step of the services' start-up and shut-down.
// Unset (the normal case), start-up makes and registers PusherService itself and shut-down shuts it down;
// tests set them to watch where in the order the step comes without opening a realtime connection.
// Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Seams.h"

#include <functional>

namespace ruvo {

struct RealtimeChannelStartUp {
    RealtimeChannelStartUp() = delete;

    // Takes the place of making the realtime channel service on the routine host.
    static inline engine::Hook<void(engine::Component& routineHost)> Start {
        "RealtimeChannelStartUp::Start", engine::OptionalHook {}};
    // Takes the place of shutting the registered realtime channel service down.
    static inline engine::Hook<void()> ShutDown {"RealtimeChannelStartUp::ShutDown", engine::OptionalHook {}};
};

} // namespace ruvo
