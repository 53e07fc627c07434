#pragma once

// Every reward an end-of-game reward configuration can grant: the possible-rewards strip of the lobby's
// game cells lists them. Stateless.

#include "core/economy/LineItemAdjustmentDto.h"
#include "core/games/EndGameRewardRecord.h"
#include "core/games/EndGameRewardV2Config.h"

#include <vector>

namespace ruvo::EndGameRewardRecordExtension {

// The partial-game lists (in turn order), then the participation rewards, then the win bonuses.
std::vector<LineItemAdjustmentDto> GetAllPossibleRewards(const EndGameRewardV2Config* config);
// The record's own commodity and amount first, then every line item of its threshold rewards.
std::vector<LineItemAdjustmentDto> GetAllPossibleRewards(const EndGameRewardRecord* record);

} // namespace ruvo::EndGameRewardRecordExtension
