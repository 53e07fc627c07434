#pragma once

#include "core/common/messages/Response.h"
#include "core/games/EndGameRewardContext.h"
#include "core/games/EndGameRewardsDto.h"
#include "core/games/GameDto.h"
#include "core/progression/AchievementWithProgress.h"
#include "core/progression/IncentiveModel.h"
#include "core/progression/RewardModel.h"
#include "core/social/DazuPvPStatisticsDocument.h"
#include "core/social/MessageDto.h"
#include "core/social/RivalryDto.h"
#include "core/wire/NullSkippingArray.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The reply of every head-to-head game call: the game after the action and what the server reports
// with it. The client reads the game, the completed achievements, the community-event rewards, the
// end-of-game rewards and the rivalry; the other fields are carried as sent.
struct GameGetResponse {
    using RewardList = std::optional<std::vector<RewardModel>>;
    using IncentiveArray = std::optional<std::vector<std::shared_ptr<IncentiveModel>>>;

    std::shared_ptr<GameDto> Game;
    std::optional<std::vector<MessageDto>> Messages;
    std::int32_t GlobalBonusRollCount = 0;
    std::int32_t BonusRollCount = 0;
    std::int32_t MessageCount = 0;
    std::optional<std::int32_t> ProjectedScore;
    std::optional<std::string> Prompt;
    std::optional<std::vector<AchievementWithProgress>> CompletedAchievements;
    std::optional<std::int32_t> SeasonProgress;
    std::optional<std::string> SitAndGoNextEntryCommodityKey;
    std::optional<std::int32_t> SitAndGoNextEntryCommodityQuantity;
    // A null list writes its key alone.
    std::optional<std::map<std::string, RewardList>> CommunityEventsPvPRewards;
    // May hold null places; the writer skips them.
    IncentiveArray Incentives;
    std::shared_ptr<DazuPvPStatisticsDocument> PvpStatistics;
    std::shared_ptr<ruvo::EndGameRewardContext> EndGameRewardContext;
    std::shared_ptr<EndGameRewardsDto> EndGameRewards;
    std::shared_ptr<RivalryDto> Rivalry;

    // The wire sees Incentives without its null places; what is read is appended to what is held.
    wire::NullSkippingArray<IncentiveModel> IncentivesOnWire() const { return {Incentives}; }
    void SetIncentivesFromWire(wire::NullSkippingArray<IncentiveModel> incentives)
    {
        Incentives = std::move(incentives.Elements);
    }

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = GameGetResponse;
        return Fields(Field(1, &R::Game), Field(2, &R::Messages), Field(3, &R::GlobalBonusRollCount),
            Field(4, &R::BonusRollCount), Field(5, &R::MessageCount), Field(6, &R::ProjectedScore),
            Field(7, &R::Prompt), Field(8, &R::CompletedAchievements), Field(9, &R::SeasonProgress),
            Field(10, &R::SitAndGoNextEntryCommodityKey), Field(11, &R::SitAndGoNextEntryCommodityQuantity),
            Field(12, &R::CommunityEventsPvPRewards), Property(13, &R::IncentivesOnWire, &R::SetIncentivesFromWire),
            Field(14, &R::PvpStatistics), Field(15, &R::EndGameRewardContext), Field(17, &R::EndGameRewards),
            Field(18, &R::Rivalry));
    }
};
RUVO_WIRE_DECLARE(726, GameGetResponse);
RUVO_WIRE_DECLARE(727, Response<GameGetResponse>);
RUVO_WIRE_DECLARE(1324, KeyValuePair<std::string, GameGetResponse::RewardList>);

} // namespace ruvo
