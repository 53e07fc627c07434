#include "features/rewards/RewardModelExtensions.h"

#include "features/economy/commodities/CommodityStringHelper.h"

#include <array>
#include <string_view>
#include <utility>

namespace ruvo::ui {

namespace {

// Commodity keys and category keys share the table.
constexpr std::array<std::pair<std::string_view, int>, 19> kCategorySortOrder {{
    {"VanityGameboards", 1},
    {"DazuMasterCards", 2},
    {"TournamentXTrophy", 3},
    {"VanityDazu", 4},
    {"VanityFrames", 5},
    {"EventGachaToken", 6},
    {"VanityDazu.GachaTokn", 7},
    {"TreeClimbScore", 8},
    {"Scratcher.REZ-Scratcher", 9},
    {"BonusRolls", 10},
    {"Scratcher.MegaScratcher", 11},
    {"Scratcher.SuperScratcher", 12},
    {"Scratcher.CommonScratcher", 13},
    {"Scratchers", 14},
    {"ScratchersV2", 15},
    {"Maze.Currency", 16},
    {"EventCurrency", 17},
    {"Achievements", 18},
    {"EventCurrencyCrown", 19},
}};

std::optional<int> TableRank(std::string_view key)
{
    for (const auto& [entry, rank] : kCategorySortOrder)
        if (entry == key)
            return rank;
    return std::nullopt;
}

} // namespace

int RewardModelExtensions::SortOrder(const std::optional<std::string>& commodityKey)
{
    if (!commodityKey)
        return RewardLowPriority;
    if (const auto rank = TableRank(*commodityKey))
        return *rank;
    const auto category = CommodityStringHelper::GetCategoryKey(commodityKey);
    if (!category || category->empty())
        return RewardLowPriority;
    // A single card ranks ahead of everything; the literal category key ranks by the table.
    if (*category == "DazuMasterCards")
        return RewardHighPriority;
    if (*category == "GachaTokens")
        return *TableRank("EventGachaToken");
    return TableRank(*category).value_or(RewardLowPriority);
}

int RewardModelExtensions::CompareByCategory(const ICommodityReward* a, const ICommodityReward* b)
{
    const int first = a ? SortOrder(a->GetCommodityKey()) : RewardLowPriority;
    const int second = b ? SortOrder(b->GetCommodityKey()) : RewardLowPriority;
    return first - second;
}

int RewardModelExtensions::CompareByCategory(const LineItemAdjustmentDto* a, const LineItemAdjustmentDto* b)
{
    const int first = a ? SortOrder(a->CommodityKey) : RewardLowPriority;
    const int second = b ? SortOrder(b->CommodityKey) : RewardLowPriority;
    return first - second;
}

} // namespace ruvo::ui
