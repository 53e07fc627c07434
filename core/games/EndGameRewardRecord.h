#pragma once

#include "core/economy/InventoryAdjustmentDto.h"
#include "core/games/EndGameRewardContext.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// A flat end-of-game reward rule with per-threshold rewards (not a wire message).
struct EndGameRewardRecord {
    std::optional<std::string> CommodityKey;
    std::int32_t Threshold = 0;
    std::int32_t RewardAmount = 0;
    std::int32_t Multiplier = 0;
    std::int32_t WinBonus = 0;
    std::int32_t MinScoreRewardThreshold = 0;
    std::optional<std::int32_t> MaxScoreRewardThreshold;
    std::optional<std::map<std::int32_t, std::shared_ptr<InventoryAdjustmentDto>>> PvPThresholdRewards;

    // A context from the context's defaults with this record's terms; the threshold rewards have no
    // counterpart there.
    EndGameRewardContext ToEndGameRewardContext() const
    {
        EndGameRewardContext context;
        context.Threshold = Threshold;
        context.RewardAmount = RewardAmount;
        context.Multiplier = Multiplier;
        context.WinningBonus = WinBonus;
        context.CommodityKey = CommodityKey;
        context.MinScoreRewardThreshold = MinScoreRewardThreshold;
        context.MaxScoreRewardThreshold = MaxScoreRewardThreshold;
        return context;
    }
};

} // namespace ruvo
