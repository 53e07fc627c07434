#pragma once

#include "core/common/messages/Response.h"
#include "core/economy/GrantedLineItemAdjustmentDto.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "core/progression/AchievementWithProgress.h"
#include "core/progression/DailyAchievementReward.h"
#include "core/progression/UserAchievementsV4Dto.h"
#include "core/wire/Record.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// The player's achievement state: every achievement with its progress by scope, then by type; the
// summary; what a claim granted; the daily goals' reward. Starts with an empty Achievements map.
//
// On the wire a scope entry holds its scope in field 1 and one type entry per type in field 2; a type
// entry holds its type in field 1 and one achievement per element in field 2. An empty inner map or
// list writes nothing and reads back absent.
struct AchievementGetResponse {
    using AchievementList = std::vector<std::shared_ptr<AchievementWithProgress>>;
    using ByType = std::map<AchievementType, std::optional<AchievementList>>;
    using ByScope = std::map<AchievementScope, std::optional<ByType>>;

    std::optional<ByScope> Achievements = ByScope {};
    std::shared_ptr<UserAchievementsV4Dto> UserAchievements;
    std::shared_ptr<ruvo::DailyAchievementReward> DailyAchievementReward;
    bool UserReceivedDailyAchievementReward = false;
    // What the call granted (the claimed achievements' rewards).
    std::optional<std::vector<std::shared_ptr<GrantedLineItemAdjustmentDto>>> RewardsReceived;
    std::optional<std::vector<std::shared_ptr<GrantedLineItemAdjustmentDto>>> DailyRewardsReceived;
    // What completing the day's daily goals will give.
    std::optional<std::vector<std::shared_ptr<LineItemAdjustmentDto>>> DailyAchievementRewards;
    bool CompletedAllDailyAchievements = false;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using G = AchievementGetResponse;
        return Fields(Field(1, &G::Achievements), Field(2, &G::UserAchievements), Field(3, &G::DailyAchievementReward),
            Field(4, &G::UserReceivedDailyAchievementReward), Field(5, &G::RewardsReceived),
            Field(6, &G::DailyRewardsReceived), Field(7, &G::DailyAchievementRewards),
            Field(8, &G::CompletedAllDailyAchievements));
    }
};
RUVO_WIRE_DECLARE(33, AchievementGetResponse);
RUVO_WIRE_DECLARE(34, Response<AchievementGetResponse>);
RUVO_WIRE_DECLARE(1267, KeyValuePair<AchievementScope, std::optional<AchievementGetResponse::ByType>>);
RUVO_WIRE_DECLARE(1344, KeyValuePair<AchievementType, std::optional<AchievementGetResponse::AchievementList>>);

} // namespace ruvo
