#pragma once

// The order in which reward lists show their rewards, and the small classifications every reward screen shares: each
// commodity key ranks by a fixed table of keys and categories (a single dice-master card first, unknown commodities
// last), an event's entry shows the reward its own table ranks first, and a granted reward that names a card under
// "SubstitutionCommodityKey" replaced that card. Stateless; main thread (the commodity manifest is read there).

#include "core/economy/CommodityReward.h"
#include "core/economy/ICommodityReward.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "features/collections/IREZCollectionManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

struct EOGHRRewardData;

struct RewardModelExtensions {
    using RewardPtr = std::shared_ptr<ICommodityReward>;

    RewardModelExtensions() = delete;

    static constexpr int RewardHighPriority = 0;
    static constexpr int RewardLowPriority = 100;
    static constexpr const char* SubstitutionCommodityKey = "SubstitutionCommodityKey";

    // The key's own rank in the table, else its category's (cards 0, gacha tokens as the event gacha token), else
    // 100 (no key, an unknown key or category, or no manifest yet).
    static int SortOrder(const std::optional<std::string>& commodityKey);
    // The key's rank in the event table, else its category's as SortOrder ranks it, but without the card rank.
    static int SortEventsOrder(const std::optional<std::string>& commodityKey);
    // Rank of a minus rank of b; a missing reward ranks 100. Sorting with it puts low ranks first.
    static int CompareByCategory(const ICommodityReward* a, const ICommodityReward* b);
    static int CompareByCategory(const LineItemAdjustmentDto* a, const LineItemAdjustmentDto* b);
    static int CompareByCategory(const ICommodityDecimalReward* a, const ICommodityDecimalReward* b);
    // Two High Rollers reward records by their rewards.
    static int CompareByCategory(const EOGHRRewardData& a, const EOGHRRewardData& b);
    // Rank of b minus rank of a: unknown commodities first, cards last.
    static int ReverseCompareByCategory(const ICommodityReward* a, const ICommodityReward* b);
    static int CompareByEventCategory(const ICommodityReward* a, const ICommodityReward* b);

    // Drops from the list every reward whose own key is not in the category table, sorts the rest by event rank
    // (stable) and returns the first; none when nothing is left.
    static RewardPtr GetEventRewardToDisplay(std::vector<RewardPtr>& rewards);

    static bool IsVanityItem(const ICommodityReward* reward);
    static bool IsDazuMaster(const ICommodityReward* reward);
    static bool IsMazeCommodity(const ICommodityReward* reward);
    // The category of the reward's key; empty text without a reward.
    static std::optional<std::string> GetCategoryKey(const ICommodityReward* reward);
    // The instance ids a granted reward carries; none for any other kind of reward.
    static const std::optional<std::vector<std::string>>* GetCommodityInstanceIds(const ICommodityReward* reward);
    // The decimal quantity truncated toward zero, held within the 32-bit range.
    static std::shared_ptr<CommodityReward> ToCommodityReward(const ICommodityDecimalReward& reward);
    static bool HasCommodityKey(const std::vector<RewardPtr>& rewards, const std::string& key);
    static bool HasCommodityKey(
        const std::vector<std::shared_ptr<LineItemAdjustmentDto>>& lineItems, const std::string& key);

    // The granted rewards that stand in for a known card: those not equal to an expected reward (all of them
    // without an expected list) whose metadata names the card under "SubstitutionCommodityKey". Never none.
    static std::vector<RezReplacementReward> GetREZReplacementRewards(const std::vector<RewardPtr>* expectedRewards,
        const std::vector<RewardPtr>& grantedRewards, bool checkQuantity);
    // Same key and same quantity (checkQuantity does not change the match).
    static bool CommoditiesAreEqual(const ICommodityReward* a, const ICommodityReward* b, bool checkQuantity);
    // The replacement of one reward, when its metadata names a card the collections know.
    static std::optional<RezReplacementReward> ReplacementFor(const ICommodityReward& reward);
};

} // namespace ruvo::ui
