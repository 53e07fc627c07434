#pragma once

// The daily gifting manager's reports for the analytics ("daily_gift"): the player left early, gave up, or a stage
// succeeded (played on, completed, a box claimed; the gift grab's claims too). Rewards: the stage's reward lines, none
// when the stage gave nothing.

#include "core/economy/LineItemAdjustmentDto.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

struct DailyGiftingBaseEvent {
    std::int32_t LastPlayOnCost = 0;
    std::int32_t StageNumber = 0;
    std::string Outcome;
    std::string IfPlayAgain;
    std::string Source;
    std::string ConfigId;
    std::string Name;
    std::optional<std::vector<std::shared_ptr<LineItemAdjustmentDto>>> Rewards;
};

struct DailyGiftingEarlyExitEvent : DailyGiftingBaseEvent { };
struct DailyGiftingGiveUpEvent : DailyGiftingBaseEvent { };
struct DailyGiftingStageSuccessEvent : DailyGiftingBaseEvent { };

} // namespace ruvo::ui
