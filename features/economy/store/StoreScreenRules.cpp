#include "features/economy/store/StoreScreenRules.h"

#include "features/ads/AdsManager.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/economy/store/StoreMessage.h"
#include "services/ads/AdPlacement.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/popups/TactileFeedbackEvent.h"
#include "ui/localization/LocalizationManager.h"

#include <utility>

namespace ruvo::ui::StoreScreenRules {

std::string Title(const std::string& storefront)
{
    return LocalizationManager::GetString(
        "StorefrontTitle" + storefront, std::string("Title"), std::string("The title of a store front"))
        .value_or("Title");
}

std::string TitleText(const StoreMessage* message)
{
    if (const auto* custom = dynamic_cast<const CustomDescriptionAndTitleMessage*>(message))
        return custom->title.value_or("");
    return LocalizationManager::GetString(
        "BonusRollsMainHeaderLabel", std::string("Get More"), std::string("The store's header"))
        .value_or("Get More");
}

std::string AdditionalInfo(const StoreMessage* message)
{
    if (dynamic_cast<const CustomDescriptionAndTitleMessage*>(message))
        return message->actionText.value_or("");
    if (const auto* lacking = dynamic_cast<const InsufficientInventoryMessage*>(message))
        return ShortfallSentence(
            lacking->quantity.value_or(0), lacking->commodityKey.value_or(""), lacking->actionText.value_or(""));
    return {};
}

std::string ShortfallSentence(std::int32_t quantity, const std::string& commodityKey, const std::string& actionText)
{
    const std::string sprite = CommodityStringHelper::GetSprite(commodityKey).value_or("");
    return LocalizationManager::GetFormattedString("YouNeedAdditionalv2",
        std::string("You need an additional {0:n0} {1} to {2}. Get some now!"),
        std::string("The store's header when the player lacks a commodity: amount, its icon, what it is for"), quantity,
        sprite, actionText)
        .value_or("");
}

void ShowNoVideosAvailableToast()
{
    TactileFeedbackEvent toast;
    toast.Message = LocalizationManager::GetString("NoInventivizedVideosAvailable",
        std::string("No videos available right now"), std::string("Shown when no rewarded video can be watched"))
                        .value_or("No videos available right now");
    toast.GenerateTimeAutomatically = true;
    DomainEvents::Raise(toast);
}

void RaiseStoreButtonAnalytics(const std::string& buttonName)
{
    UXV5AnalyticsEvent tap;
    tap.ScreenType = UXV5AnalyticsEvent::ScreenTypeStore;
    tap.ModuleName = UXV5AnalyticsEvent::ModuleNameStore;
    tap.CardType = buttonName;
    tap.ActionType = UXV5AnalyticsEvent::ActionTypeClick;
    DomainEvents::Raise(tap);
}

void ReportRewardedVideoOpportunity(ads::AdsManager& adverts, ads::IncentivizedVideoContext context, bool offered,
    std::optional<sdk::Placement>& pending)
{
    const auto placement = ads::AdPlacement::IncentivizedVideoRewardPlacement(context, ads::AdPlacementScreens::Store);
    if (offered) {
        pending = placement;
        adverts.ReachedShowIncentivizedAdOpportunity(placement);
        return;
    }
    std::string reason;
    adverts.IsIncentivizedAdAvailable(context, reason);
    adverts.SkipShowIncentivizedAdOpportunity(placement, reason);
}

void ReportOfferwallOpportunity(
    ads::AdsManager& adverts, const std::string& storefront, bool offered, std::optional<sdk::Placement>& pending)
{
    const auto placement = ads::AdPlacement::OfferwallPlacement(storefront);
    if (offered) {
        pending = placement;
        adverts.ReachedShowOfferwallOpportunity(placement);
    } else {
        adverts.SkipShowOfferwallOpportunity(placement, ads::AdPlacementSkipReasons::OfferwallNotLoaded);
    }
}

void ExpireRewardedVideoOpportunity(ads::AdsManager* adverts, std::optional<sdk::Placement>& pending)
{
    if (!pending)
        return;
    if (adverts)
        adverts->ExpiredShowIncentivizedAdOpportunity(*pending);
    pending.reset();
}

void ExpireOfferwallOpportunity(ads::AdsManager* adverts, std::optional<sdk::Placement>& pending)
{
    if (!pending)
        return;
    if (adverts)
        adverts->ExpiredShowOfferwallOpportunity(*pending);
    pending.reset();
}

} // namespace ruvo::ui::StoreScreenRules
