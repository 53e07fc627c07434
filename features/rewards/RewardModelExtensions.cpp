#include "features/rewards/RewardModelExtensions.h"

namespace ruvo::ui {
namespace {

int RankOf(const ICommodityReward* reward)
{
    if (!reward || !reward->GetCommodityKey() || !RewardModelExtensions::SortRank)
        return RewardModelExtensions::UnrankedSortRank;
    return RewardModelExtensions::SortRank(*reward->GetCommodityKey())
        .value_or(RewardModelExtensions::UnrankedSortRank);
}

} // namespace

int RewardModelExtensions::CompareByCategory(const ICommodityReward* first, const ICommodityReward* second)
{
    return RankOf(first) - RankOf(second);
}

} // namespace ruvo::ui
