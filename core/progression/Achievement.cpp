/*
 * Converts an achievement's shared reward list to and from the optional list the wire fields use,
 * and defines the achievement wire records.
 */
#include "core/progression/Achievement.h"

namespace ruvo {

// Copies the list but not the rewards, whose pointers stay shared; a null list becomes nullopt.
std::optional<AchievementDefinition::RewardList> AchievementDefinition::WireAchievementRewards() const
{
    if (!AchievementRewards) {
        return std::nullopt;
    }
    return *AchievementRewards;
}

void AchievementDefinition::SetWireAchievementRewards(std::optional<RewardList> rewards)
{
    // Nullopt drops only this holder's pointer; a new list replaces the contents in place, so
    // other holders of the same list see it.
    if (!rewards) {
        AchievementRewards.reset();
    } else if (AchievementRewards) {
        *AchievementRewards = std::move(*rewards);
    } else {
        AchievementRewards = std::make_shared<RewardList>(std::move(*rewards));
    }
}

RUVO_WIRE_DEFINE(50, AchievementType);
RUVO_WIRE_DEFINE(45, AchievementScope);
RUVO_WIRE_DEFINE(49, AchievementTrackingMethod);
RUVO_WIRE_DEFINE(35, AchievementIncrementMode);
RUVO_WIRE_DEFINE(29, Achievement);

} // namespace ruvo
