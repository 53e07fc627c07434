#pragma once

// The data of one reward card of the reward screens (the end-of-game overlay, the reward shelf): where the
// rewards come from, the reward-inbox entry that holds them, the commodities and amounts, and the special
// rewards shown with a toaster text (scratchers). Plain values, main thread.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ruvo {

enum class RewardSource : std::int32_t {
    PvpEarnings = 0,
    Rivalries = 1,
    GiftingGame = 2,
    TournamentEarnings = 3,
    TournamentRewardsPreview = 4,
    DmsEarnings = 5,
    MazeCurrency = 6,
    Summary = 7,
    Other = 8,
};

struct RewardData {
    RewardData(std::string commodityKey, std::int64_t amount)
        : CommodityKey(std::move(commodityKey))
        , Amount(amount)
    { }
    std::string CommodityKey;
    std::int64_t Amount = 0;
    friend bool operator==(const RewardData&, const RewardData&) = default;
};

class RewardCardData {
public:
    struct SpecialRewardData {
        bool ShowCommodityIcon = false;
        std::string CommodityKey;
        std::string ToasterText;
        std::int64_t Quantity = 0;
    };

    RewardCardData(RewardSource source, std::string rewardInboxId, std::vector<RewardData> rewards,
        std::vector<SpecialRewardData> specialRewards)
        : Source(source)
        , RewardInboxId(std::move(rewardInboxId))
        , Rewards(std::move(rewards))
        , SpecialRewards(std::move(specialRewards))
    { }

    // Adds the amount to the first reward of that key, or appends a reward of that key and amount.
    void SetReward(const std::string& commodityKey, std::int64_t amount)
    {
        const auto index = GetRewardIndex(commodityKey);
        if (index >= 0)
            Rewards[static_cast<std::size_t>(index)].Amount += amount;
        else
            Rewards.emplace_back(commodityKey, amount);
    }
    // The position of the first reward of that key; -1 when there is none.
    std::int32_t GetRewardIndex(const std::string& commodityKey) const
    {
        for (std::size_t index = 0; index < Rewards.size(); ++index)
            if (Rewards[index].CommodityKey == commodityKey)
                return static_cast<std::int32_t>(index);
        return -1;
    }
    // The amount of the first reward of that key; 0 when there is none.
    std::int64_t GetRewardAmount(const std::string& commodityKey) const
    {
        const auto index = GetRewardIndex(commodityKey);
        return index >= 0 ? Rewards[static_cast<std::size_t>(index)].Amount : 0;
    }

    RewardSource Source = RewardSource::Other;
    std::string RewardInboxId;
    std::vector<RewardData> Rewards;
    std::vector<SpecialRewardData> SpecialRewards;
};

} // namespace ruvo
