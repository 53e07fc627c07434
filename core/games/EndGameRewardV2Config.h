#pragma once

#include "core/economy/LineItemAdjustmentDto.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace ruvo {

// The participation, win and partial-game rewards that the game configuration holds under
// "end-game-reward-v2" (configuration, not a wire message). Nothing falls back on Default: without a
// configured value no rewards are listed.
struct EndGameRewardV2Config {
    static constexpr std::int32_t FullGameTurns = 13;

    std::optional<std::vector<LineItemAdjustmentDto>> ParticipationRewards;
    std::optional<std::vector<LineItemAdjustmentDto>> WinBonuses;
    // Turns played to the rewards of a game that ended early.
    std::optional<std::map<std::int32_t, std::vector<LineItemAdjustmentDto>>> PartialGameRewards;

    // Participation "Stars" 750, win bonus "Stars" 250, no partial-game rewards.
    static EndGameRewardV2Config Default();

    // The rewards of a finished game, summed per commodity key in the order the keys were first met.
    // A full game pays participation plus, when won, the win bonuses; a shorter one pays the partial
    // list for its turn count (or the nearest smaller positive key), or without a partial map the
    // participation rewards scaled by turnsPlayed / 13 and rounded down.
    std::vector<LineItemAdjustmentDto> GetRewards(bool won, std::int32_t turnsPlayed) const;
};

// The setting's JSON form: an object with the optional members "ParticipationRewards", "WinBonuses" (lists
// of {"CommodityKey", "Quantity"}) and "PartialGameRewards" (turn count as text to such a list). A value
// of another form throws, so the setting reads as absent.
void from_json(const nlohmann::json& json, EndGameRewardV2Config& config);

} // namespace ruvo
