#pragma once

#include "core/progression/UserAchievementsV4Dto.h"
#include "core/wire/Record.h"
#include "core/wire/ServerEventData.h"

#include <cstdint>
#include <map>
#include <optional>

namespace ruvo {

// Server event: new progress by achievement id (the awards set their daily achievements' progress).
// Arrives only once a handler for it is registered on the bus.
struct AchievementsProgressEvent {
    std::optional<std::map<std::int32_t, std::int32_t>> NewProgress;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &AchievementsProgressEvent::NewProgress)); }
};
RUVO_WIRE_DECLARE(46, AchievementsProgressEvent);
RUVO_SERVER_EVENT(AchievementsProgressEvent);

} // namespace ruvo
