#pragma once

#include "core/progression/Achievement.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <optional>

namespace ruvo {

// The player's achievement summary. The client reads the stars earned and the experience
// (StarsInInventory) and carries the rest as received.
struct UserAchievementsV4Dto {
    std::int32_t UserId = 0;
    std::int32_t Stars = 0;
    // Progress value by achievement id.
    std::optional<std::map<std::int32_t, std::int32_t>> Progress;
    // A number per achievement type (keys unchecked).
    std::optional<std::map<AchievementType, std::int32_t>> Pass;
    // Completion time by achievement id.
    std::optional<std::map<std::int32_t, DateTime>> Complete;
    std::int32_t Version = 0;
    // The player's experience points.
    std::int32_t StarsInInventory = 0;
    std::int32_t TotalStarsPossible = 0;
    std::int32_t MetaAchievementProgressPercentage = 0;

    std::int32_t TotalStarsEarned() const { return Stars; }

    static constexpr auto WireFields()
    {
        using namespace wire;
        using U = UserAchievementsV4Dto;
        return Fields(Field(1, &U::UserId), Field(2, &U::Stars), Field(3, &U::Progress), Field(4, &U::Pass),
            Field(5, &U::Complete), Field(6, &U::Version), Field(7, &U::StarsInInventory),
            Field(8, &U::TotalStarsPossible), Field(9, &U::MetaAchievementProgressPercentage));
    }
};
RUVO_WIRE_DECLARE(55, UserAchievementsV4Dto);
RUVO_WIRE_DECLARE(1269, KeyValuePair<std::int32_t, std::int32_t>);
RUVO_WIRE_DECLARE(1270, KeyValuePair<AchievementType, std::int32_t>);
RUVO_WIRE_DECLARE(1271, KeyValuePair<std::int32_t, DateTime>);

} // namespace ruvo
