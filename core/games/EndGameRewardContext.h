#pragma once

#include "core/economy/InventoryAdjustmentDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// The rules by which a finished head-to-head game pays rewards. A context read from the wire starts
// from these defaults, so a field the server leaves out keeps its default.
struct EndGameRewardContext {
    std::int32_t Threshold = 50;
    std::int32_t WinningBonus = 0;
    std::int32_t Multiplier = 1;
    std::optional<std::string> CommodityKey = "DiamondDazu";
    std::int32_t RewardAmount = 10;
    // A positive value means the requesting player won a reward.
    std::int32_t EndGameReward = 0;
    std::shared_ptr<InventoryAdjustmentDto> Scratchers;
    bool EndGameRewardEnabled = false;
    std::shared_ptr<InventoryAdjustmentDto> PvPAdditionalRewards;
    std::int32_t MinScoreRewardThreshold = 0;
    std::optional<std::int32_t> MaxScoreRewardThreshold;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = EndGameRewardContext;
        return Fields(Field(1, &R::Threshold), Field(2, &R::WinningBonus), Field(3, &R::Multiplier),
            Field(4, &R::CommodityKey), Field(5, &R::RewardAmount), Field(6, &R::EndGameReward),
            Field(7, &R::Scratchers), Field(8, &R::EndGameRewardEnabled), Field(10, &R::PvPAdditionalRewards),
            Field(11, &R::MinScoreRewardThreshold), Field(12, &R::MaxScoreRewardThreshold));
    }
};
RUVO_WIRE_DECLARE(209, EndGameRewardContext);

} // namespace ruvo
