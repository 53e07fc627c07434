#pragma once

#include "core/progression/Achievement.h"
#include "core/wire/Record.h"
#include "core/wire/ServerEventData.h"

#include <memory>

namespace ruvo {

// Server event: one achievement definition. Nothing in the client handles it, so the realtime
// channel drops it on arrival.
struct AchievementReadyEvent {
    std::shared_ptr<ruvo::Achievement> Achievement;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &AchievementReadyEvent::Achievement)); }
};
RUVO_WIRE_DECLARE(20, AchievementReadyEvent);
RUVO_SERVER_EVENT(AchievementReadyEvent);

} // namespace ruvo
