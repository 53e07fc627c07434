#pragma once

#include "core/wire/Record.h"
#include "core/wire/ServerEventData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ruvo {

// Server event: the ids of achievements that have become ready to complete. Arrives only once a
// handler for it is registered on the bus.
struct AchievementsReadyToCompleteEvent {
    std::optional<std::vector<std::int32_t>> AchievementIds;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &AchievementsReadyToCompleteEvent::AchievementIds));
    }
};
RUVO_WIRE_DECLARE(47, AchievementsReadyToCompleteEvent);
RUVO_SERVER_EVENT(AchievementsReadyToCompleteEvent);

} // namespace ruvo
