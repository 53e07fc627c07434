/*
 * Answers whether a tower can still be played and finds a challenge by its place, treating absent
 * data as an ordinary negative answer.
 */
#include "features/showdown/TowerInfoModelExtensions.h"

namespace ruvo::ui::TowerInfoModelExtensions {

bool IsActive(const TowerInfoModel& tower, DateTime now)
{
    if (!tower.Status)
        return false;
    switch (tower.Status->MasterChallengeStatus) {
    case MasterChallengeStatus::Expired:
        return false;
    case MasterChallengeStatus::InProgress:
        return true;
    case MasterChallengeStatus::NotStarted:
        break;
    }
    // Reached only for a challenge not started; one in progress stays active past the end date.
    // The end itself still counts: now equal to EndDate gives true.
    return !tower.Tower || !tower.Tower->EndDate || !(now > *tower.Tower->EndDate);
}

std::shared_ptr<MasterChallengeModel> ChallengeAt(const TowerInfoModel& tower, int tierIndex, int challengeIndex)
{
    // Negative indexes are refused before the casts below, which would turn -1 into a huge
    // unsigned number.
    if (!tower.Tower || !tower.Tower->Tiers || tierIndex < 0 || challengeIndex < 0)
        return nullptr;
    const auto& tiers = *tower.Tower->Tiers;
    if (static_cast<std::size_t>(tierIndex) >= tiers.size() || !tiers[static_cast<std::size_t>(tierIndex)])
        return nullptr;
    const auto& challenges = tiers[static_cast<std::size_t>(tierIndex)]->MasterChallenges;
    if (!challenges || static_cast<std::size_t>(challengeIndex) >= challenges->size())
        return nullptr;
    // The entry itself may be null, so callers check the result even for a valid place.
    return (*challenges)[static_cast<std::size_t>(challengeIndex)];
}

} // namespace ruvo::ui::TowerInfoModelExtensions
