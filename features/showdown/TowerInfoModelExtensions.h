#pragma once

// Small questions about a tower and the player's place in it, asked by the screens that advertise the towers, and
// the master images a tower card keeps (the tower and the current master's large avatar once it has arrived).
// Main thread.

#include "core/competitive/Towers.h"
#include "core/wire/DateTime.h"
#include "platform/ui/Texture.h"

#include <memory>

namespace ruvo::ui {

namespace TowerInfoModelExtensions {
// The tower has a status that is not expired and either a challenge under way or no end date passed at now.
bool IsActive(const TowerInfoModel& tower, DateTime now);
// The challenge at the given place of the tower; none when the tower, the tier or the challenge is missing.
std::shared_ptr<MasterChallengeModel> ChallengeAt(const TowerInfoModel& tower, int tierIndex, int challengeIndex);
} // namespace TowerInfoModelExtensions

struct TowerMasterImages {
    std::shared_ptr<TowerInfoModel> Tower;
    std::shared_ptr<uikit::Sprite> MasterAvatar;
};

} // namespace ruvo::ui
