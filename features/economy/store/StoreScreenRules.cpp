/*
 * Gives the store screens one shared set of stateless functions for header texts, ad opportunity
 * reports, bound listing collections and maze or scratcher state. Services are looked up at call
 * time or passed in by the caller, and a missing one gives a false, empty or null answer instead
 * of a failure. The ad functions work as a pair: a report stores the offered placement in the
 * caller's pending slot, and the matching expire call later reports and clears it. The caller owns
 * that slot and must keep one per kind of ad.
 */
#include "features/economy/store/StoreScreenRules.h"

#include "core/common/CommonServiceFactory.h"
#include "features/ads/AdsManager.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/economy/store/StoreMessage.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/gacha/IGachaManager.h"
#include "features/maze/IMazeManager.h"
#include "services/ads/AdPlacement.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/bindings/InstanceBindings.h"
#include "ui/framework/popups/TactileFeedbackEvent.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/theming/StaticImages.h"

#include <algorithm>
#include <utility>

namespace ruvo::ui::StoreScreenRules {

std::string Title(const std::string& storefront)
{
    // The key is built from the storefront's name: "BonusRollStore" looks up
    // "StorefrontTitleBonusRollStore". A new storefront therefore needs its own text under that
    // pattern, or it shows the fallback.
    return LocalizationManager::GetString(
        "StorefrontTitle" + storefront, std::string("Title"), std::string("The title of a store front"))
        .value_or("Title");
}

std::string TitleText(const StoreMessage* message)
{
    // A null message fails this cast too and gets the standard header. A custom message without a
    // title gives an empty header, not "Get More".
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
    // Missing fields do not suppress the sentence: an absent quantity is written as 0, and an
    // absent commodity or action as an empty piece of text.
    if (const auto* lacking = dynamic_cast<const InsufficientInventoryMessage*>(message))
        return ShortfallSentence(
            lacking->quantity.value_or(0), lacking->commodityKey.value_or(""), lacking->actionText.value_or(""));
    return {};
}

std::string ShortfallSentence(std::int32_t quantity, const std::string& commodityKey, const std::string& actionText)
{
    const std::string sprite = CommodityStringHelper::GetSprite(commodityKey).value_or("");
    // The arguments fill the placeholders by position. With 1500, a dice icon and "keep rolling",
    // the English text reads "You need an additional 1,500 (icon) to keep rolling. Get some now!",
    // so a translation may reorder the placeholders but must keep their numbers.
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

ads::AdsManager* Ads()
{
    return CommonServiceFactory::GetServiceIfExists<ads::AdsManager>();
}

bool HasRewardedVideo(ads::IncentivizedVideoContext context)
{
    const auto* adverts = Ads();
    return adverts && adverts->IsIncentivizedAdAvailable(context);
}

std::string CommoditySpriteTag(const char* key)
{
    return CommodityStringHelper::GetSprite(key).value_or("");
}

void ReportRewardedVideoOpportunity(ads::AdsManager& adverts, ads::IncentivizedVideoContext context, bool offered,
    std::optional<sdk::Placement>& pending)
{
    const auto placement = ads::AdPlacement::IncentivizedVideoRewardPlacement(context, ads::AdPlacementScreens::Store);
    // Overwrites the pending placement without reporting the old one as expired. A caller that
    // wants the old one counted must expire it first.
    if (offered) {
        pending = placement;
        adverts.ReachedShowIncentivizedAdOpportunity(placement);
        return;
    }
    // The second availability call is made for the reason it writes, and its result is ignored. A
    // skipped opportunity leaves the pending slot as it was.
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
        // The reason is fixed here, unlike the rewarded video's, because the offerwall's caller
        // passes just whether it was offered. The pending slot stays untouched.
        adverts.SkipShowOfferwallOpportunity(placement, ads::AdPlacementSkipReasons::OfferwallNotLoaded);
    }
}

void ExpireRewardedVideoOpportunity(ads::AdsManager* adverts, std::optional<sdk::Placement>& pending)
{
    if (!pending)
        return;
    if (adverts)
        adverts->ExpiredShowIncentivizedAdOpportunity(*pending);
    // Cleared even when there was no ads manager to tell, so a later call cannot report the same
    // placement after its moment has passed.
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

// ---- listings and screen state

engine::Value ListingsValue(const Listings& listings)
{
    engine::Sequence elements;
    elements.reserve(listings.size());
    for (const auto& listing : listings)
        elements.push_back(engine::Value::Boxed(listing));
    return engine::Value(std::move(elements));
}

engine::Value FilteredListings(const Listings& listings, const ListingFilter& keep)
{
    Listings kept;
    // The filter receives a reference, so the list must not hold null listings. The kept ones are
    // shared with the source list, not copied, and stay in order.
    std::copy_if(listings.begin(), listings.end(), std::back_inserter(kept),
        [&keep](const auto& listing) { return keep(*listing); });
    return ListingsValue(kept);
}

bool AnyListing(const Listings& listings, const ListingFilter& keep)
{
    // Stops at the first match and gives false for an empty list. Null listings are not allowed
    // here either.
    return std::any_of(listings.begin(), listings.end(), [&keep](const auto& listing) { return keep(*listing); });
}

engine::Value ListingsComparerValue(const StoreListingComparer& comparer)
{
    // The comparer is captured by copy, since the boxed value can outlive the caller's reference.
    return engine::Value::Boxed(ValueEqualityComparer(
        [comparer](const engine::Value& x, const engine::Value& y) { return comparer.Equals(x, y); }));
}

engine::Value KeysValue(const std::vector<std::string>& keys)
{
    engine::Sequence values;
    for (const auto& key : keys)
        values.emplace_back(key);
    return engine::Value(std::move(values));
}

std::shared_ptr<StorefrontPopupDto> PopupPayload(const engine::Value& data)
{
    // A payload boxed as the base type is decided here: another kind of popup casts to null, and
    // the second lookup is not tried. The shared pointer's declared type must match, which is why
    // both forms are asked for.
    if (const auto* shared = data.TryGet<std::shared_ptr<PopupDtoBase>>())
        return std::dynamic_pointer_cast<StorefrontPopupDto>(*shared);
    if (const auto* payload = data.TryGet<std::shared_ptr<StorefrontPopupDto>>())
        return *payload;
    return nullptr;
}

bool IsMazeActive(const IMazeManager* maze)
{
    // The null test comes first, so callers may pass the maze service without checking it. The
    // icon and the countdown sale both rely on this function for that.
    return maze && maze->AreMainMenuAssetsReady() && maze->HasMazeEvent() && maze->IsCoinStoreActive();
}

engine::Value MazeCurrencyIcon(const IMazeManager* maze)
{
    return IsMazeActive(maze) ? engine::Value::Boxed(maze->MazeCurrencySprite()) : engine::Value {};
}

bool IsCountdownSale(const IMazeManager* maze)
{
    return IsMazeActive(maze) && maze->IsCountdownSale();
}

bool IsScratchersV2Enabled()
{
    // The presence of the service is the switch for the second generation; there is no separate
    // flag to keep in step.
    return CommonServiceFactory::GetServiceIfExists<IScratchersV2Manager>() != nullptr;
}

engine::Value ScratcherSprite()
{
    const auto* images = CommonServiceFactory::GetServiceIfExists<StaticImages>();
    if (!images)
        return {};
    return engine::Value::Boxed(IsScratchersV2Enabled() ? images->ScratchersV2LargeSprite : images->ScratcherSprite);
}

bool ShouldShowMarquee(StorefrontsManager* manager, bool isPopup)
{
    // The storefront name repeats the marquee's own StoreBannerStorefront constant. Change both
    // together, or the marquee may show while filling itself from another storefront.
    return !isPopup && manager && !manager->GetSkusForStorefront("StoreBanner").empty();
}

} // namespace ruvo::ui::StoreScreenRules
