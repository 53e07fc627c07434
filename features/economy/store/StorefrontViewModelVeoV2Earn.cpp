// The tabbed store's earn side: the bonus-roll and scratcher rewarded videos (always on the placement screen
// "store"), the offerwall, the popup's free bonus roll against a video, the ad opportunities reported at a transition
// in and expired at a transition out, and the report of a leave without a credited purchase. Offline, nothing is
// offered.

#include "core/common/CommonServiceFactory.h"
#include "features/ads/AdsManager.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/store/StoreScreenRules.h"
#include "features/economy/store/StorefrontEvents.h"
#include "features/economy/store/StorefrontViewModelVeoV2.h"
#include "features/gacha/IGachaManager.h"
#include "features/rewards/RewardFlowEvents.h"
#include "features/store/StoreAnalyticsEvents.h"
#include "services/ads/AdContexts.h"
#include "services/ads/AdPlacement.h"
#include "services/core/DomainEvents.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/localization/LocalizationManager.h"

#include <utility>

namespace ruvo::ui {

namespace {

using ads::IncentivizedVideoContext;
using StoreScreenRules::Ads;
using StoreScreenRules::HasRewardedVideo;

// The switch for button texts taken from settings. Without a config manager, or when the setting
// is absent, it is off and the localized texts stand.
bool OverridesButtonTexts()
{
    auto* config = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    return config && config->GetBoolGameConfig("store_override_incentivized_video_offerwall_button_text", false);
}

// The fallback serves twice: it is returned when the switch is off, and it is the default handed
// to the lookup when the switch is on, so a button whose own setting is missing keeps its
// localized text.
std::string Overridable(const char* setting, std::string fallback)
{
    if (!OverridesButtonTexts())
        return fallback;
    // No null check is needed here: OverridesButtonTexts is true only when the config manager
    // exists.
    return CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>()->GetStringGameConfig(setting, fallback);
}

// Shared by the scratcher video button (true) and EarnScratchersText (false). Both look up the
// same key, so they differ only in the English text given as the fallback.
std::string ScratcherVideoText(bool withDefault)
{
    const std::string english = withDefault ? "Watch for free {0}" : "";
    return LocalizationManager::GetFormattedString("ScratcherStoreWatchVideoButtonLabel", english,
        "The scratcher store's rewarded-video button: the scratcher icon",
        StoreScreenRules::CommoditySpriteTag("ScratcherV2"))
        .value_or(english);
}

// A popup payload can carry its own placement, which then wins. Without a payload, or when it
// holds NonePlacement, the bonus-roll placement of the store screen is used.
sdk::Placement BonusRollPlacement(const std::shared_ptr<StorefrontPopupDto>& model)
{
    if (model && model->AdPlacement != sdk::Placement::NonePlacement())
        return model->AdPlacement;
    return ads::AdPlacement::IncentivizedVideoRewardPlacement(
        IncentivizedVideoContext::BonusRoll, ads::AdPlacementScreens::Store);
}

} // namespace

// ---- what is offered

bool StorefrontViewModelVeoV2::IsIncentivizedVideoAvailable() const
{
    return _isOnline && IsOnBonusRolls() && HasRewardedVideo(IncentivizedVideoContext::BonusRoll);
}

// Ads() can be null, so it is tested before the service is asked. The answer also depends on
// _storefront: a loaded offerwall is not offered on the scratcher or maze storefront.
bool StorefrontViewModelVeoV2::IsOfferwallAvailable() const
{
    const auto* adverts = Ads();
    return _isOnline && IsOnBonusRolls() && adverts && adverts->IsOfferwallAvailable();
}

bool StorefrontViewModelVeoV2::ShowScratcherVideoButton() const
{
    return _isOnline && IsOnScratchers() && HasRewardedVideo(IncentivizedVideoContext::Scratcher);
}

// The y offset is 120 while at least one earn offer stands and 10 otherwise. It follows the same
// conditions as IsAnyEarningAvailable, which is why UpdateProperties raises the two together.
uikit::Vector2 StorefrontViewModelVeoV2::ScrollIndicatorBottomPosition() const
{
    return IsAnyEarningAvailable() ? uikit::Vector2 {0, 120} : uikit::Vector2 {0, 10};
}

std::string StorefrontViewModelVeoV2::IncentivizedAdButtonText() const
{
    const std::string english = "Watch Ad for Free {0}";
    return LocalizationManager::GetFormattedString("IncentivizedAdButtonText", english,
        "The popup store's button for a free bonus roll against a video: the bonus roll icon",
        StoreScreenRules::CommoditySpriteTag("BonusRoll"))
        .value_or(english);
}

std::string StorefrontViewModelVeoV2::IncentivizedVideoButtonTextBonusRoll() const
{
    const std::string english = "Watch an Ad";
    const auto text
        = LocalizationManager::GetString("StoreWatchVideoButtonLabel", english, "The store's rewarded-video button")
              .value_or(english);
    // The localized text is resolved first and passed in as the fallback, so the setting replaces
    // it only when overriding is switched on.
    return Overridable("store_incentivized_video_button_text_bonusRoll", text);
}

std::string StorefrontViewModelVeoV2::IncentivizedVideoButtonTextScratcher() const
{
    return Overridable("store_incentivized_video_button_text_scratcher", ScratcherVideoText(true));
}

std::string StorefrontViewModelVeoV2::OfferwallButtonText() const
{
    const std::string english = "<sprite name=\"BonusRolls\"> Earn Bonus Rolls";
    const auto text
        = LocalizationManager::GetFormattedString("StoreOfferwallButtonLabel", english, "The store's offerwall button")
              .value_or(english);
    return Overridable("bonus_roll_store_offerwall_button_text", text);
}

std::string StorefrontViewModelVeoV2::EarnScratchersText() const
{
    // Unlike the button text above, this one never passes through Overridable, so the settings do
    // not change it.
    return ScratcherVideoText(false);
}

// ---- the opportunities the ads service hears of

void StorefrontViewModelVeoV2::ReportRewardedVideoOpportunity(bool scratcher)
{
    auto* adverts = Ads();
    if (!adverts)
        return;
    const auto context = scratcher ? IncentivizedVideoContext::Scratcher : IncentivizedVideoContext::BonusRoll;
    const auto placement = ads::AdPlacement::IncentivizedVideoRewardPlacement(context, ads::AdPlacementScreens::Store);
    // The requested kind must match the storefront on display, and the offer must stand right now.
    // For example, with scratcher false on the main storefront but no video loaded, the condition
    // fails and the opportunity is reported as skipped below.
    if ((!scratcher && IsOnBonusRolls() && IsIncentivizedVideoAvailable())
        || (scratcher && IsOnScratchers() && ShowScratcherVideoButton())) {
        // Kept so that ExpireOpportunities can expire this placement at the leave. A video that
        // ends in success clears it, so an opportunity that was used is not reported as expired.
        _pendingShowIncentivizedAdPlacement = placement;
        adverts->ReachedShowIncentivizedAdOpportunity(placement);
        return;
    }
    // The returned availability is ignored on purpose: the call is made for the reason it writes
    // into the string, which goes out with the skip.
    std::string reason;
    adverts->IsIncentivizedAdAvailable(context, reason);
    adverts->SkipShowIncentivizedAdOpportunity(placement, reason);
}

void StorefrontViewModelVeoV2::ReportOfferwallOpportunity()
{
    auto* adverts = Ads();
    if (!adverts)
        return;
    // The offerwall placement is built from the storefront on display, where the videos use the
    // fixed Store screen.
    const auto placement = ads::AdPlacement::OfferwallPlacement(_storefront);
    if (IsOfferwallAvailable()) {
        _pendingShowOfferwallPlacement = placement;
        adverts->ReachedShowOfferwallOpportunity(placement);
    } else {
        adverts->SkipShowOfferwallOpportunity(placement, ads::AdPlacementSkipReasons::OfferwallNotLoaded);
    }
}

void StorefrontViewModelVeoV2::ExpireOpportunities()
{
    // Each pending placement is emptied as it is read, so a second call reports nothing. Without
    // an ads service they are dropped all the same and do not leak into the next visit.
    auto* adverts = Ads();
    if (auto placement = std::exchange(_pendingShowIncentivizedAdPlacement, std::nullopt); placement && adverts)
        adverts->ExpiredShowIncentivizedAdOpportunity(*placement);
    if (auto placement = std::exchange(_pendingShowOfferwallPlacement, std::nullopt); placement && adverts)
        adverts->ExpiredShowOfferwallOpportunity(*placement);
}

// ---- transitions

void StorefrontViewModelVeoV2::HandleTransitionIn()
{
    // Arms HandleTransitionOut, which reports a leave only when this was set since the last one.
    _isShown = true;
    if (auto* adverts = Ads()) {
        const auto entry = ads::AdPlacement::ScreenEntryPlacement(ads::AdPlacementScreens::Store);
        // Loading is requested before the opportunities are reported, but nothing here waits for
        // it. A video that becomes available later in the visit was already reported as skipped.
        adverts->LoadIncentivized(entry);
        adverts->LoadOfferwall(entry);
    }
    // A purchase counts for one visit only. Without this reset, buying once would silence the
    // leave report of later visits.
    _hasCompletedToPurchase = false;
    // A popup reports no opportunities here. Inside this branch the storefront is one of the two,
    // so a false IsOnScratchers() means bonus rolls.
    if (_isMainStorefront && (IsOnBonusRolls() || IsOnScratchers())) {
        ReportRewardedVideoOpportunity(IsOnScratchers());
        if (IsOnBonusRolls())
            ReportOfferwallOpportunity();
    }
    Announce("IsMazeActive");
    Announce("MazeCurrencyIcon");
    Announce("CoinsText");
    if (_isMainStorefront) {
        // The remembered tab is used once and then dropped, so the next entry without one starts
        // from the first active tab. The tab event is held back when a domain event led here, and
        // that flag must be read before it is cleared below.
        StartPopulateListings(_deeplinkToTab, !_enteredFromDomainEvent);
        _deeplinkToTab.reset();
    }
    _enteredFromDomainEvent = false;
    DomainEvents::Raise(RewardItemTransitionCompleteEvent {});
}

void StorefrontViewModelVeoV2::HandleTransitionOut()
{
    // Several paths lead out of the main store at once (its own transition, its page's, the page change): a leave
    // is reported once.
    if (!std::exchange(_isShown, false))
        return;
    if (!_hasCompletedToPurchase) {
        LeftStoreWithoutPurchasingEvent left;
        // Without a catalogue manager there is no display name to look up, so the load-failed name
        // stands in and the report still goes out.
        left.StorefrontName = Manager() ? Manager()->GetStorefrontNameByContext(_storefront)
                                        : StorefrontsManager::StorefrontLoadFailedName;
        left.Context = _storefront;
        left.StoreType = IsPopup() ? StoreTypePopup : StoreTypeMain;
        DomainEvents::Raise(left);
    }
    // Outside the purchase check: unused opportunities expire even when the visit ended with a
    // purchase.
    ExpireOpportunities();
}

// ---- earning

void StorefrontViewModelVeoV2::ShowRewardedVideo(bool scratcher)
{
    if (_waitingForAdToEnd)
        return;
    _waitingForAdToEnd = true;
    const auto context = scratcher ? IncentivizedVideoContext::Scratcher : IncentivizedVideoContext::BonusRoll;
    const auto placement = scratcher
        ? ads::AdPlacement::IncentivizedVideoRewardPlacement(context, ads::AdPlacementScreens::Store)
        : BonusRollPlacement(_model);
    const engine::Handle<StorefrontViewModelVeoV2> self(this);
    // The callback holds a handle rather than this, because the screen may be destroyed while the
    // video plays. In that case the callback does nothing at all.
    auto ended = [self](bool success) {
        auto* screen = self.Get();
        if (!screen)
            return;
        // Cleared before UpdateProperties, which raises the three offer properties only while no
        // ad is being waited for.
        screen->_waitingForAdToEnd = false;
        screen->UpdateProperties();
        DomainEvents::Raise(StorefrontFinishedWatchingIncentivizedVideo {success});
        if (success)
            screen->_pendingShowIncentivizedAdPlacement.reset();
    };
    if (auto* adverts = Ads())
        adverts->ShowIncentivizedAd(context, placement, std::move(ended));
}

void StorefrontViewModelVeoV2::WatchVideo()
{
    ShowRewardedVideo(false);
    // The press is reported whether or not a video started, since ShowRewardedVideo returns early
    // while another ad is running.
    StoreScreenRules::RaiseStoreButtonAnalytics("watch_ad_button");
}

void StorefrontViewModelVeoV2::WatchScratcherVideo()
{
    ShowRewardedVideo(true);
}

void StorefrontViewModelVeoV2::VisitOfferwall()
{
    if (!_waitingForAdToEnd) {
        _waitingForAdToEnd = true;
        auto* adverts = Ads();
        if (adverts && adverts->IsOfferwallAvailable()) {
            const engine::Handle<StorefrontViewModelVeoV2> self(this);
            adverts->ShowOfferwall(ads::AdPlacement::OfferwallPlacement(_storefront), [self] {
                auto* screen = self.Get();
                if (!screen)
                    return;
                // The same order as after a video: the flag goes first so that UpdateProperties
                // raises the offers again. The placement is then dropped, so that the leave does
                // not expire an offerwall that was visited.
                screen->_waitingForAdToEnd = false;
                screen->UpdateProperties();
                screen->_pendingShowOfferwallPlacement.reset();
            });
        }
    }
    StoreScreenRules::RaiseStoreButtonAnalytics("earn_free_button");
}

void StorefrontViewModelVeoV2::WatchIncentivizedAd()
{
    const engine::Handle<StorefrontViewModelVeoV2> self(this);
    auto ended = [self](bool success) {
        auto* screen = self.Get();
        // A reward closes the screen only while it is on top, so a view opened over it meanwhile
        // is not disturbed. The event below is raised even if the screen is gone.
        if (screen && success && screen->IsTopOfStack())
            screen->Dismiss();
        DomainEvents::Raise(StorefrontFinishedWatchingIncentivizedVideo {success});
        // The handle is resolved again because Dismiss or a listener of the event may have
        // destroyed the screen since the first look.
        if (auto* still = self.Get(); still && success)
            still->_pendingShowIncentivizedAdPlacement.reset();
    };
    if (auto* adverts = Ads())
        adverts->ShowIncentivizedAd(IncentivizedVideoContext::BonusRoll, BonusRollPlacement(_model), std::move(ended));
}

void StorefrontViewModelVeoV2::UpdateProperties()
{
    if (!_waitingForAdToEnd) {
        Announce("IsOfferwallAvailable");
        Announce("IsIncentivizedVideoAvailable");
        Announce("ShowScratcherVideoButton");
    }
    _waitingForAdToEnd = false;
    // Both are derived from the three offers, so bindings to them must be refreshed whenever an
    // offer may have changed.
    Announce("IsAnyEarningAvailable");
    Announce("ScrollIndicatorBottomPosition");
}

} // namespace ruvo::ui
