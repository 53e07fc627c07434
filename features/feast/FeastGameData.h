#pragma once

// What the gameboard's header reads of a Family Feast game: the player's current individual milestone. The feast
// mode completes the game data when it lands.

#include "game/model/ReusableGameModesGameData.h"

#include <cstdint>
#include <memory>

namespace ruvo::ui {

struct FamilyFeastIndividualMilestoneDto {
    std::int32_t TargetScore = 0;
};

class FeastGameData : public DefaultReusableGameModesGameData {
public:
    using DefaultReusableGameModesGameData::DefaultReusableGameModesGameData;
    ruvo::GameType GameType() const override { return GameType::FamilyFeast; }
    std::shared_ptr<FamilyFeastIndividualMilestoneDto> CurrentIndividualMilestone;
};

} // namespace ruvo::ui
