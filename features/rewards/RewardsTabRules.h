#pragma once

// The rules of the rewards tab that need no screen: the size of an inbox card, the order of the big cards, the
// reveal that follows a claim-all (gameboards first, then the merged common items and the special items), the order
// and limit of today's cards, the cards a showdown tower yields, and the Gift Grab countdown text. Stateless; main
// thread (the commodity manifest and the localization are read there).

#include "core/competitive/Towers.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "core/wire/DateTime.h"
#include "core/wire/TimeSpan.h"
#include "features/events/InboxItem.h"
#include "features/rewards/RewardFlowItemData.h"
#include "features/rewards/RewardsTabTypes.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ruvo::ui {

struct RewardsTabRules {
    RewardsTabRules() = delete;

    using Items = std::vector<RewardFlowItemData::Ptr>;
    using LineItems = std::vector<std::shared_ptr<LineItemAdjustmentDto>>;

    static constexpr std::size_t MaxTodaysRewardsCards = 9;
    static constexpr const char* TowerDeepLinkPrefix = "veo://game/dazuMaster/open?towerid=";
    static constexpr const char* TournamentLobbyDeepLink = "veo://game/tournament/lobby/open";

    // Small without a loaded manifest; big for several line items or one vanity item or master card.
    static bool ShouldInboxItemRewardUseBigCard(const LineItems& lineItems);
    // Newest reward first; equal times keep the inbox order.
    static void OrderBigCards(std::vector<InboxItem>& bigCards);

    // The two reveals of a claim-all, in the order they are shown.
    struct ClaimAllReveal {
        Items Gameboards;
        Items CommonAndSpecial;
    };
    // Gameboards in order; common items merged per key (first appearance) with "Stars" and then "BonusRolls" moved
    // last; then master cards, vanity dice and vanity frames, unmerged.
    static ClaimAllReveal PlanClaimAllReveal(const Items& items);

    // Earlier end time first; cards without an end time after all cards with one (a strict weak order, so the sort is
    // defined; cards that compare equal keep their order).
    static bool SortRewardCard(const RewardCardModel& a, const RewardCardModel& b);
    // Sorts the list in place (stable).
    static void SortRewardCards(std::vector<RewardCardModel>& cards);
    // The first cards of the list, at most nine.
    static std::vector<RewardCardModel> FirstTodaysRewardsCards(const std::vector<RewardCardModel>& cards);
    // The card categories: vanity dice and frames, master cards, second-generation scratchers, maze currency.
    static bool ShouldMakeCard(const std::optional<std::string>& category);
    // The tower's cards: at most one per category, its completion rewards before its tier rewards.
    static std::vector<RewardCardModel> TowerCards(const TowerModel& tower);
    static RewardCardModel TowerCard(const RewardModel& reward, const TowerModel& tower);

    // The Gift Grab countdown: "Please Wait..." at zero, else hours and minutes, minutes and seconds, or seconds.
    static std::string TimeToPlayText(TimeSpan remaining);
};

} // namespace ruvo::ui
