#pragma once

// The announcements of awards, achievements and levels that the analytics hears. The awards subsystem raises them
// once it is built; until then nothing does.

#include <cstdint>
#include <string>

namespace ruvo::ui {

// An achievement's reward was claimed from the rewards page, alone or by its claim-all flow.
struct AchievementClaimedEvent {
    bool IsClaimAll = false;
    std::string RewardKey;
};

// An award was claimed (from the event catalogue, the reward inbox or the rewards page); Type names its kind.
struct AwardClaimedEvent {
    std::string Type;
};

// The player continued from the level-up overlay.
struct LevelUpOverlayAcceptedEvent {
    std::int32_t LevelReached = 0;
};

} // namespace ruvo::ui
