/*
 * Stateless decisions behind the rewards tab, taking plain records and returning lists, cards or
 * text. Sorting and limiting are separate steps: FirstTodaysRewardsCards only cuts the list, so it
 * has to be sorted beforehand for the soonest endings to survive. Tower rewards pass through
 * ShouldMakeCard and a per-category check before TowerCard builds the card. The claim-all plan
 * sorts items into groups by commodity key and joins the groups in reveal order.
 */
#include "features/rewards/RewardsTabRules.h"

#include "core/common/CommonServiceFactory.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/rewards/RewardModelExtensions.h"
#include "platform/net/UriEscape.h"
#include "services/economy/CommodityDefinitions.h"
#include "services/economy/CommodityService.h"
#include "ui/localization/LocalizationManager.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

namespace ruvo::ui {

namespace {

// Compared by exact, case-sensitive match. "VanityFrame" and "VanityFrames" are separate entries,
// so they also count as two categories when a tower's cards are limited to one per category.
constexpr std::array<std::string_view, 6> CardCategories {
    "VanityDazu", "VanityFrame", "VanityFrames", "DazuMasterCards", "ScratchersV2", "MazeCurrency"};

bool ManifestLoaded()
{
    // The service may not exist yet, hence the null check before the manifest is asked for.
    auto* service = CommonServiceFactory::GetServiceIfExists<CommodityService<VuroDurirozazOzo>>();
    return service && service->CommodityManifest();
}

const std::string& KeyOf(const RewardFlowItemData::Ptr& item)
{
    // The empty string is static because the function returns a reference, which must outlive the
    // call for a null item or one without a key.
    static const std::string none;
    return item && item->GetCommodityKey() ? *item->GetCommodityKey() : none;
}

} // namespace

bool RewardsTabRules::ShouldInboxItemRewardUseBigCard(const LineItems& lineItems)
{
    // Tested before the count, so even an item with several lines stays small until the manifest
    // is there.
    if (!ManifestLoaded())
        return false;
    if (lineItems.size() > 1)
        return true;
    // At most one line is left at this point; an empty list skips the loop and gives a small card.
    for (const auto& lineItem : lineItems) {
        if (!lineItem || !lineItem->CommodityKey)
            continue;
        const auto item = RewardFlowItemData::Create(*lineItem->CommodityKey, lineItem->Quantity);
        if (RewardModelExtensions::IsVanityItem(item.get())
            || lineItem->CommodityKey->find("REZ.Card") != std::string::npos)
            return true;
    }
    return false;
}

void RewardsTabRules::OrderBigCards(std::vector<InboxItem>& bigCards)
{
    // The arguments are compared in reverse, which puts the later timestamp first.
    std::stable_sort(bigCards.begin(), bigCards.end(),
        [](const InboxItem& a, const InboxItem& b) { return b.RewardTimestamp < a.RewardTimestamp; });
}

RewardsTabRules::ClaimAllReveal RewardsTabRules::PlanClaimAllReveal(const Items& items)
{
    ClaimAllReveal reveal;
    Items common;
    Items cards;
    Items dice;
    Items frames;
    // Maps a key to its position in the common list. The positions hold only while that list is
    // appended to, so the sort has to wait until the loop is over.
    std::map<std::string, std::size_t> commonIndex;
    for (const auto& item : items) {
        if (!item)
            continue;
        const auto& key = KeyOf(item);
        // The tests run in order and the first match decides the group; only what none of them
        // takes is merged by key.
        if (RewardModelExtensions::IsDazuMaster(item.get())) {
            cards.push_back(item);
        } else if (CommodityDefinitions::IsVanityGameboard(key)) {
            reveal.Gameboards.push_back(item);
        } else if (CommodityDefinitions::IsVanityDie(key)) {
            dice.push_back(item);
        } else if (CommodityDefinitions::IsVanityFrame(key)) {
            frames.push_back(item);
        } else if (const auto found = commonIndex.find(key); found != commonIndex.end()) {
            // Adds to the entry made at the key's first appearance: 100 "Stars" followed by 50
            // more become one entry of 150 in the first one's place.
            auto& merged = common[found->second];
            merged->SetQuantity(merged->GetQuantity() + item->GetQuantity());
        } else {
            commonIndex.emplace(key, common.size());
            // A separate item is created instead of storing the caller's pointer, because later
            // merges change its quantity and the input items must keep theirs.
            common.push_back(RewardFlowItemData::Create(key, item->GetQuantity()));
        }
    }
    // Ordinary items rank 0, "BonusRolls" 1 and "Stars" 2, so "Stars", "BonusRolls", "Coins" come
    // out as "Coins", "BonusRolls", "Stars". The stable sort keeps ordinary items in order of
    // first appearance.
    const auto rank = [](const RewardFlowItemData::Ptr& item) {
        const auto& key = KeyOf(item);
        return (key == "Stars" ? 2 : 0) + (key == "BonusRolls" ? 1 : 0);
    };
    std::stable_sort(common.begin(), common.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    reveal.CommonAndSpecial = std::move(common);
    for (auto* group : {&cards, &dice, &frames})
        reveal.CommonAndSpecial.insert(reveal.CommonAndSpecial.end(), group->begin(), group->end());
    return reveal;
}

bool RewardsTabRules::SortRewardCard(const RewardCardModel& a, const RewardCardModel& b)
{
    // Two cards without an end time fall through to the last line and compare false both ways,
    // which makes them equal. Ends of 18:00, none and 12:00 sort to 12:00, 18:00, none.
    if (a.EndTime && b.EndTime)
        return *a.EndTime < *b.EndTime;
    return a.EndTime.has_value() && !b.EndTime.has_value();
}

void RewardsTabRules::SortRewardCards(std::vector<RewardCardModel>& cards)
{
    std::stable_sort(cards.begin(), cards.end(), SortRewardCard);
}

std::vector<RewardCardModel> RewardsTabRules::FirstTodaysRewardsCards(const std::vector<RewardCardModel>& cards)
{
    // The clamp keeps the end iterator inside the list: 12 cards give 9, and 4 give 4.
    const auto count = std::min(cards.size(), MaxTodaysRewardsCards);
    return {cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(count)};
}

bool RewardsTabRules::ShouldMakeCard(const std::optional<std::string>& category)
{
    return category && std::find(CardCategories.begin(), CardCategories.end(), *category) != CardCategories.end();
}

RewardCardModel RewardsTabRules::TowerCard(const RewardModel& reward, const TowerModel& tower)
{
    RewardCardModel card;
    card.CommodityKey = reward.CommodityKey.value_or("");
    card.Title = CommodityStringHelper::GetCommodityName(reward.CommodityKey, 1).value_or("");
    card.Description = tower.Name.value_or("");
    // The tower id is server text: escaped, so that it cannot add parameters of its own to the link.
    card.DeepLink = std::string(TowerDeepLinkPrefix) + net::EscapeDataString(tower.Id.value_or(""));
    // Cards of one tower share its end date, so they tie in the sort and keep the order in which
    // they were added.
    card.EndTime = tower.EndDate;
    card.GameMode = RewardCardModel::GameModeType::DMS;
    return card;
}

std::vector<RewardCardModel> RewardsTabRules::TowerCards(const TowerModel& tower)
{
    std::vector<RewardCardModel> cards;
    // Shared by both loops below, so a category used by a completion reward blocks the same
    // category among the tier rewards. A category is recorded only once it qualifies for a card.
    std::set<std::string> used;
    const auto consider = [&](const std::shared_ptr<RewardModel>& reward) {
        if (!reward)
            return;
        const auto category = CommodityStringHelper::GetCategoryKey(reward->CommodityKey);
        if (ShouldMakeCard(category) && used.insert(*category).second)
            cards.push_back(TowerCard(*reward, tower));
    };
    // An absent list counts as empty, and null entries are skipped.
    for (const auto& towerReward : tower.TowerRewards.value_or(std::vector<std::shared_ptr<TowerRewardModel>> {}))
        if (towerReward && towerReward->Rewards)
            for (const auto& reward : *towerReward->Rewards)
                consider(reward);
    for (const auto& tier : tower.Tiers.value_or(std::vector<std::shared_ptr<TierModel>> {}))
        if (tier && tier->TierRewards)
            for (const auto& reward : *tier->TierRewards)
                consider(reward);
    return cards;
}

std::string RewardsTabRules::TimeToPlayText(TimeSpan remaining)
{
    constexpr const char* comment = "Time for daily gifting to start in text";
    // Covers negative spans too, when the start time has already passed.
    if (remaining.TotalSeconds() <= 0)
        return LocalizationManager::GetString("PleaseWait", std::string("Please Wait..."),
            std::string("An indeterminate progress message that is shown while doing background work"))
            .value_or("");
    // Seconds are dropped once an hour or more remains: 2 h 5 min 30 s gives " 2h 5m" with the
    // fallback format.
    if (remaining.Hours() > 0)
        return LocalizationManager::GetFormattedString(
            "DGStartsInHours", std::string(" {0}h {1}m"), std::string(comment), remaining.Hours(), remaining.Minutes())
            .value_or("");
    // The hours are zero from here on, so 45 seconds read " 45s", while 5 min 12 s goes on to the
    // last format as " 5m 12s".
    if (remaining.Minutes() < 1)
        return LocalizationManager::GetFormattedString(
            "DGStartsInSeconds", std::string(" {0}s"), std::string(comment), remaining.Seconds())
            .value_or("");
    return LocalizationManager::GetFormattedString(
        "DGStartsInMinutes", std::string(" {0}m {1}s"), std::string(comment), remaining.Minutes(), remaining.Seconds())
        .value_or("");
}

} // namespace ruvo::ui
