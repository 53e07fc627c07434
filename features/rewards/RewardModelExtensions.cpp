/*
 * Ranks rewards by commodity key and category, classifies and converts them, and finds granted
 * rewards that stand in for a card. The comparisons turn each reward into a number through
 * SortOrder or SortEventsOrder and subtract, so a lower rank comes first. The event display picks
 * its reward with the event ranking, while replacement detection compares granted rewards with
 * expected ones and then reads their metadata. The methods keep no state of their own, but
 * GetEventRewardToDisplay changes the list it is given.
 */
#include "features/rewards/RewardModelExtensions.h"

#include "core/common/CommonServiceFactory.h"
#include "core/progression/GrantedRewardDto.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/rewards/EOGHRRewardData.h"
#include "services/economy/CommodityDefinitions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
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

// The keys an event's entry prefers, in that order.
constexpr std::array<std::pair<std::string_view, int>, 4> kEventsSortOrder {{
    {"Maze.Currency", 1},
    {"TreeClimbScore", 2},
    {"TournamentXTrophy", 3},
    {"VanityDazu.GachaTokn", 4},
}};

// Matches the whole key, case included, and returns no value for an unknown key so that the caller
// can choose the fallback.
template<std::size_t N>
std::optional<int> RankIn(const std::array<std::pair<std::string_view, int>, N>& table, std::string_view key)
{
    for (const auto& [entry, rank] : table)
        if (entry == key)
            return rank;
    return std::nullopt;
}

std::optional<int> TableRank(std::string_view key)
{
    return RankIn(kCategorySortOrder, key);
}

// Taking the ranking as a parameter lets both orders share one rule: a null reward ranks as low
// priority.
int RankOf(const ICommodityReward* reward, int (*rank)(const std::optional<std::string>&))
{
    return reward ? rank(reward->GetCommodityKey()) : RewardModelExtensions::RewardLowPriority;
}

} // namespace

// The exact key is tried before its category, so "Scratcher.REZ-Scratcher" gets its own 9 rather
// than a rank shared by its category. A missing key, a missing or empty category and an unlisted
// category all give low priority.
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
    // Gacha tokens borrow the rank of "EventGachaToken", which is 6. The result is dereferenced
    // unchecked, so that row has to stay in the table.
    if (*category == "GachaTokens")
        return *TableRank("EventGachaToken");
    return TableRank(*category).value_or(RewardLowPriority);
}

// Puts the four event keys first and ranks other keys by category alone. "Maze.Currency" is 1 here
// but 16 in SortOrder. Unlike SortOrder, it gives a single master card no special priority; its
// category ranks it at 2.
int RewardModelExtensions::SortEventsOrder(const std::optional<std::string>& commodityKey)
{
    if (!commodityKey)
        return RewardLowPriority;
    if (const auto rank = RankIn(kEventsSortOrder, *commodityKey))
        return *rank;
    const auto category = CommodityStringHelper::GetCategoryKey(commodityKey);
    if (!category || category->empty())
        return RewardLowPriority;
    if (*category == "GachaTokens")
        return *TableRank("EventGachaToken");
    return TableRank(*category).value_or(RewardLowPriority);
}

// Negative when a comes first: a REZ scratcher at 9 against maze currency at 16 gives -7. Equal
// ranks give 0, so the sort that uses this decides how ties fall.
int RewardModelExtensions::CompareByCategory(const ICommodityReward* a, const ICommodityReward* b)
{
    return RankOf(a, SortOrder) - RankOf(b, SortOrder);
}

int RewardModelExtensions::CompareByCategory(const LineItemAdjustmentDto* a, const LineItemAdjustmentDto* b)
{
    const int first = a ? SortOrder(a->CommodityKey) : RewardLowPriority;
    const int second = b ? SortOrder(b->CommodityKey) : RewardLowPriority;
    return first - second;
}

int RewardModelExtensions::CompareByCategory(const ICommodityDecimalReward* a, const ICommodityDecimalReward* b)
{
    const int first = a ? SortOrder(a->Key()) : RewardLowPriority;
    const int second = b ? SortOrder(b->Key()) : RewardLowPriority;
    return first - second;
}

int RewardModelExtensions::CompareByCategory(const EOGHRRewardData& a, const EOGHRRewardData& b)
{
    return CompareByCategory(a.CommodityReward.get(), b.CommodityReward.get());
}

// Swaps the operands, so higher ranks and null rewards move to the front.
int RewardModelExtensions::ReverseCompareByCategory(const ICommodityReward* a, const ICommodityReward* b)
{
    return RankOf(b, SortOrder) - RankOf(a, SortOrder);
}

int RewardModelExtensions::CompareByEventCategory(const ICommodityReward* a, const ICommodityReward* b)
{
    return RankOf(a, SortEventsOrder) - RankOf(b, SortEventsOrder);
}

// Works on the caller's vector, which is left filtered and sorted. With "TreeClimbScore" and
// "Maze.Currency" as input, the ranks are 2 and 1, so the maze currency is returned; null comes
// back if nothing survives the filter.
RewardModelExtensions::RewardPtr RewardModelExtensions::GetEventRewardToDisplay(std::vector<RewardPtr>& rewards)
{
    // Only exact table keys pass. The category is not consulted, so a key known only through its
    // category is removed along with null and keyless rewards.
    std::erase_if(rewards, [](const RewardPtr& reward) {
        const auto* key = reward ? &reward->GetCommodityKey() : nullptr;
        return !key || !*key || !TableRank(**key);
    });
    // The stable sort keeps rewards of equal rank in the order they were given, so the choice
    // among them is predictable.
    std::stable_sort(rewards.begin(), rewards.end(),
        [](const RewardPtr& a, const RewardPtr& b) { return CompareByEventCategory(a.get(), b.get()) < 0; });
    return rewards.empty() ? nullptr : rewards.front();
}

bool RewardModelExtensions::IsVanityItem(const ICommodityReward* reward)
{
    if (!reward || !reward->GetCommodityKey())
        return false;
    const auto& key = *reward->GetCommodityKey();
    // The category test passes on the empty category of a manifest not loaded yet; the vanity test then fails.
    if (!CommodityStringHelper::GetCategoryKey(key))
        return false;
    // "VanityDazu.GachaTokn" carries a vanity prefix but is a token, so the substring test rules
    // it out.
    return CommodityDefinitions::IsVanityItem(key) && key.find("GachaTokn") == std::string::npos;
}

bool RewardModelExtensions::IsDazuMaster(const ICommodityReward* reward)
{
    if (!reward || !reward->GetCommodityKey())
        return false;
    const auto category = CommodityStringHelper::GetCategoryKey(reward->GetCommodityKey());
    return category && *category == CommodityDefinitions::DazuMasterCards;
}

bool RewardModelExtensions::IsMazeCommodity(const ICommodityReward* reward)
{
    return reward && reward->GetCommodityKey() && CommodityDefinitions::IsMazeCommodity(*reward->GetCommodityKey());
}

// A null reward gives an empty string rather than no value, so callers have to test for both.
std::optional<std::string> RewardModelExtensions::GetCategoryKey(const ICommodityReward* reward)
{
    return reward ? CommodityStringHelper::GetCategoryKey(reward->GetCommodityKey()) : std::string();
}

// The pointer leads into the reward itself and is valid only while that reward lives. It is null
// for a null reward or another reward type, and the optional behind it may still be empty.
const std::optional<std::vector<std::string>>* RewardModelExtensions::GetCommodityInstanceIds(
    const ICommodityReward* reward)
{
    const auto* granted = dynamic_cast<const GrantedRewardDto*>(reward);
    return granted ? &granted->CommodityInstanceIds : nullptr;
}

std::shared_ptr<CommodityReward> RewardModelExtensions::ToCommodityReward(const ICommodityDecimalReward& reward)
{
    // Held within range: a conversion that overflowed would otherwise fail the whole reward list.
    const double truncated = std::trunc(reward.Quantity().ToDouble());
    // Truncation goes toward zero, so 2.9 becomes 2 and -2.9 becomes -2; 3000000000 is held at
    // 2147483647.
    const double bounded = std::clamp(
        truncated, double(std::numeric_limits<std::int32_t>::min()), double(std::numeric_limits<std::int32_t>::max()));
    return std::make_shared<CommodityReward>(reward.Key(), static_cast<std::int32_t>(bounded));
}

// A reward without a key matches nothing, not even an empty search key, and null entries are
// skipped.
bool RewardModelExtensions::HasCommodityKey(const std::vector<RewardPtr>& rewards, const std::string& key)
{
    return std::any_of(rewards.begin(), rewards.end(),
        [&](const RewardPtr& reward) { return reward && reward->GetCommodityKey() == key; });
}

bool RewardModelExtensions::HasCommodityKey(
    const std::vector<std::shared_ptr<LineItemAdjustmentDto>>& lineItems, const std::string& key)
{
    return std::any_of(lineItems.begin(), lineItems.end(),
        [&](const std::shared_ptr<LineItemAdjustmentDto>& item) { return item && item->CommodityKey == key; });
}

bool RewardModelExtensions::CommoditiesAreEqual(const ICommodityReward* a, const ICommodityReward* b, bool)
{
    // Two null rewards count as equal; a null and a real one do not.
    if (!a || !b)
        return a == b;
    return a->GetCommodityKey() == b->GetCommodityKey() && a->GetQuantity() == b->GetQuantity();
}

// Gives a result only if the metadata names a substitution key and the collection holds the card
// that this key maps to. The result pairs that card's id with the key and quantity actually
// granted.
std::optional<RezReplacementReward> RewardModelExtensions::ReplacementFor(const ICommodityReward& reward)
{
    const auto& metadata = reward.GetMetadata();
    if (!metadata)
        return std::nullopt;
    const auto substitution = metadata->find(SubstitutionCommodityKey);
    if (substitution == metadata->end())
        return std::nullopt;
    const auto cardId = IREZCollectionManager::GetRezIdFromCommodityKey(substitution->second);
    const auto* collections = CommonServiceFactory::GetServiceIfExists<IREZCollectionManager>();
    if (!collections || !collections->CollectionCardDtoDictHolds(cardId))
        return std::nullopt;
    auto replacement = std::make_shared<RewardModel>();
    replacement->CommodityKey = reward.GetCommodityKey();
    replacement->Quantity = reward.GetQuantity();
    return RezReplacementReward(cardId, std::move(replacement));
}

std::vector<RezReplacementReward> RewardModelExtensions::GetREZReplacementRewards(
    const std::vector<RewardPtr>* expectedRewards, const std::vector<RewardPtr>& grantedRewards, bool checkQuantity)
{
    std::vector<RezReplacementReward> replacements;
    for (const auto& granted : grantedRewards) {
        if (!granted)
            continue;
        // Without an expected list nothing counts as expected, so each non-null granted reward is
        // examined. A match does not use up the expected entry: one expected A of quantity 1
        // covers two granted ones.
        const bool expected = expectedRewards
            && std::any_of(expectedRewards->begin(), expectedRewards->end(), [&](const RewardPtr& reward) {
                   return CommoditiesAreEqual(reward.get(), granted.get(), checkQuantity);
               });
        if (expected)
            continue;
        if (auto replacement = ReplacementFor(*granted))
            replacements.push_back(std::move(*replacement));
    }
    return replacements;
}

} // namespace ruvo::ui
