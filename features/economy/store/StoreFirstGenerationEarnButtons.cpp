// The first-generation store's earn side: a rewarded video for bonus rolls on the bonus-roll storefront, one for a
// scratcher on the scratchers storefront, the offerwall on the bonus-roll storefront, and in a popup whose data asks
// for it a rewarded video for bonus rolls or for maze coins; the opportunities the store reports to the ads service as
// the player reaches and leaves a storefront (StoreScreenRules); the list layout's overridable texts and button
// analytics. Offline, nothing is offered.

#include "core/common/CommonServiceFactory.h"
#include "features/ads/AdsManager.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/store/StoreScreenRules.h"
#include "features/economy/store/StorefrontViewModel.h"
#include "features/gacha/IGachaManager.h"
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

// The icon goes in as a sprite tag through the {0} placeholder, so a translation has to keep {0}
// for the icon to appear.
std::string ScratcherVideoText(const char* spriteKey)
{
    const std::string english = "Watch for free {0}";
    return LocalizationManager::GetFormattedString("ScratcherStoreWatchVideoButtonLabel", english,
        "The scratcher store's rewarded-video button: the scratcher icon",
        StoreScreenRules::CommoditySpriteTag(spriteKey))
        .value_or(english);
}

// May be null when no configuration service is registered; the texts below dereference it only
// after ShouldOverrideButtonText has returned true.
ConfigManagerV2* Settings()
{
    return CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
}

} // namespace

// ---- what is offered

bool StorefrontViewModel::IsIncentivizedVideoAvailable() const
{
    // The tests run from left to right, so the ads service is asked for a video only when the
    // player is online and on the bonus-roll storefront.
    return _isOnline && IsOnBonusRolls() && HasRewardedVideo(IncentivizedVideoContext::BonusRoll);
}

bool StorefrontViewModel::ShowScratcherVideoButton() const
{
    return _isOnline && IsOnScratchers() && HasRewardedVideo(IncentivizedVideoContext::Scratcher);
}

bool StorefrontViewModel::IsOfferwallAvailable() const
{
    // A missing ads service counts as no offerwall instead of an error.
    const auto* adverts = Ads();
    return _isOnline && IsOnBonusRolls() && adverts && adverts->IsOfferwallAvailable();
}

uikit::Vector2 StorefrontViewModel::ScrollIndicatorBottomPosition() const
{
    // The indicator sits at 120 while some way of earning is offered and at 10 otherwise. It
    // follows IsAnyEarningAvailable, which is why UpdateProperties announces the two together.
    return IsAnyEarningAvailable() ? uikit::Vector2 {0, 120} : uikit::Vector2 {0, 10};
}

std::string StorefrontViewModel::EarnScratchersText() const
{
    // The presence of the scratcher manager service picks the icon on each call, so the text can
    // change once that service is registered.
    return ScratcherVideoText(
        CommonServiceFactory::GetServiceIfExists<IScratchersV2Manager>() ? "ScratcherV2" : "Scratchers");
}

std::string StorefrontViewModel::IncentivizedBonusRollsAdButtonText() const
{
    const std::string english = "Watch Ad for Free {0}";
    return LocalizationManager::GetFormattedString("IncentivizedAdButtonText", english,
        "The popup store's rewarded-video button: the bonus roll icon",
        StoreScreenRules::CommoditySpriteTag("BonusRoll"))
        .value_or(english);
}

std::string StorefrontViewModel::IncentivizedMazeCoinsAdButtonText() const
{
    return LocalizationManager::GetString(
        "WatchAdText", std::string("Watch Ad"), std::string("The popup store's maze coin rewarded-video button"))
        .value_or("Watch Ad");
}

// Tells the bindings to read the earn properties again. A call made while the waiting flag is set
// leaves out the three offer properties and clears the flag, so the buttons keep their state for
// that one pass and the next call announces them. Callers that want the buttons refreshed at once,
// such as the ad callbacks, must clear the flag first.
void StorefrontViewModel::UpdateProperties()
{
    if (!_waitingForAdToEnd) {
        Announce("IsOfferwallAvailable");
        Announce("IsIncentivizedVideoAvailable");
        Announce("ShowScratcherVideoButton");
    }
    _waitingForAdToEnd = false;
    Announce("IsAnyEarningAvailable");
    Announce("ScrollIndicatorBottomPosition");
    // The maze coin state is worked out again only if its button is already showing, so this path
    // never turns the button on for a store that did not have it.
    if (ads::AdsManager::IsRewardedVideoV3FeatureActive() && _showIncentivizedMazeCoinsAdButton)
        UpdateMazeCoinButtons();
}

// Derives two separate facts: whether the button shows, which depends on the popup's data alone,
// and whether a video is ready behind it. With ShowIncentivizedAdButton true and no maze coin
// video, the button shows but the loaded field stays false, and a tap then ends in the toast of
// WatchIncentivizedMazeCoinsAd.
void StorefrontViewModel::UpdateMazeCoinButtons()
{
    // Both fields are cleared first, so a store without popup data ends up with neither.
    _showIncentivizedMazeCoinsAdButton = false;
    _isIncentivizedMazeCoinsAdLoaded = false;
    if (!_storeFrontPopupDto)
        return;
    _showIncentivizedMazeCoinsAdButton = _storeFrontPopupDto->ShowIncentivizedAdButton;
    Announce("ShowIncentivizedMazeCoinsAdButton");
    if (HasRewardedVideo(IncentivizedVideoContext::MazeCoin)) {
        _isIncentivizedMazeCoinsAdLoaded = _storeFrontPopupDto->ShowIncentivizedAdButton;
        Announce("IsIncentivizedMazeCoinsAdLoaded");
    }
}

// ---- the opportunities the ads service hears of

void StorefrontViewModel::ReportRewardedVideoOpportunity(IncentivizedVideoContext context)
{
    auto* adverts = Ads();
    // Maze coin videos are not reported through here; only the contexts of the two earn
    // storefronts pass.
    if (!adverts || (context != IncentivizedVideoContext::Scratcher && context != IncentivizedVideoContext::BonusRoll))
        return;
    const bool offered
        = (IsOnBonusRolls() && IsIncentivizedVideoAvailable()) || (IsOnScratchers() && ShowScratcherVideoButton());
    // The report is made whether or not a video is offered, with the answer as an argument. The ad
    // callbacks reset the pending placement only after a successful video, so a failed one leaves
    // it in place.
    StoreScreenRules::ReportRewardedVideoOpportunity(*adverts, context, offered, _pendingShowIncentivizedAdPlacement);
}

void StorefrontViewModel::ReportOfferwallOpportunity()
{
    // As with videos, an unavailable offerwall is still reported, with false as its availability.
    if (auto* adverts = Ads())
        StoreScreenRules::ReportOfferwallOpportunity(
            *adverts, _storefront, IsOfferwallAvailable(), _pendingShowOfferwallPlacement);
}

// ---- earning

sdk::Placement StorefrontViewModel::ChosenPlacement(IncentivizedVideoContext context, const char* screen) const
{
    // A placement named in the popup's data wins; NonePlacement there means that none was chosen,
    // and the placement is then built from the context and the screen.
    if (_storeFrontPopupDto && _storeFrontPopupDto->AdPlacement != sdk::Placement::NonePlacement())
        return _storeFrontPopupDto->AdPlacement;
    return ads::AdPlacement::IncentivizedVideoRewardPlacement(context, screen);
}

// Starts a bonus-roll video unless an ad is already being waited for. The tap hook at the end sits
// outside that check, so a tap ignored during an ad still reaches it.
void StorefrontViewModel::WatchVideo()
{
    if (!_waitingForAdToEnd) {
        _waitingForAdToEnd = true;
        // The callback can arrive after the screen is gone, so it holds a handle instead of this
        // and does nothing once the handle resolves to null.
        const engine::Handle<StorefrontViewModel> self(this);
        if (auto* adverts = Ads())
            adverts->ShowIncentivizedAd(IncentivizedVideoContext::BonusRoll,
                ChosenPlacement(IncentivizedVideoContext::BonusRoll, ads::AdPlacementScreens::Store),
                [self](bool success) {
                    if (auto* screen = self.Get())
                        screen->OnRewardedVideoEnded(success);
                });
    }
    OnEarnButtonTapped("watch_ad_button");
}

// Works like WatchVideo, with two differences: the placement comes from the context without
// looking at the popup's data, and no tap hook is called.
void StorefrontViewModel::WatchScratcherVideo()
{
    if (_waitingForAdToEnd)
        return;
    _waitingForAdToEnd = true;
    const engine::Handle<StorefrontViewModel> self(this);
    if (auto* adverts = Ads())
        adverts->ShowIncentivizedAd(IncentivizedVideoContext::Scratcher,
            ads::AdPlacement::IncentivizedVideoRewardPlacement(
                IncentivizedVideoContext::Scratcher, ads::AdPlacementScreens::Store),
            [self](bool success) {
                if (auto* screen = self.Get())
                    screen->OnRewardedVideoEnded(success);
            });
}

// Common end of the two storefront videos. The flag has to be cleared before UpdateProperties,
// which would otherwise skip the offer properties and leave the buttons as they were before the
// ad. The event goes out for failed videos too, carrying the result.
void StorefrontViewModel::OnRewardedVideoEnded(bool success)
{
    _waitingForAdToEnd = false;
    UpdateProperties();
    DomainEvents::Raise(StorefrontFinishedWatchingIncentivizedVideo {success});
    if (success)
        _pendingShowIncentivizedAdPlacement.reset();
}

void StorefrontViewModel::VisitOfferwall()
{
    if (!_waitingForAdToEnd) {
        _waitingForAdToEnd = true;
        // Without an offerwall the flag stays set until the next availability or connectivity announcement.
        auto* adverts = Ads();
        // Availability is asked again at the tap, since it may have changed after the button was
        // last drawn.
        if (adverts && adverts->IsOfferwallAvailable()) {
            const engine::Handle<StorefrontViewModel> self(this);
            adverts->ShowOfferwall(ads::AdPlacement::OfferwallPlacement(_storefront), [self] {
                auto* screen = self.Get();
                if (!screen)
                    return;
                // Cleared before UpdateProperties for the same reason as in OnRewardedVideoEnded.
                // The offerwall reports no success value, so its pending placement is dropped
                // whenever it closes.
                screen->_waitingForAdToEnd = false;
                screen->UpdateProperties();
                screen->_pendingShowOfferwallPlacement.reset();
            });
        }
    }
    OnEarnButtonTapped("earn_free_button");
}

// The popup's own video button. It neither reads nor sets the waiting flag, and its callback
// closes the popup on success instead of refreshing the earn buttons. After a failure the popup
// stays open and the pending placement is kept, so the player can try again.
void StorefrontViewModel::WatchIncentivizedBonusRollsAd()
{
    const engine::Handle<StorefrontViewModel> self(this);
    const auto context = IncentivizedVideoContext::BonusRoll;
    if (auto* adverts = Ads())
        adverts->ShowIncentivizedAd(
            context, ChosenPlacement(context, ads::AdPlacementScreens::Store), [self](bool success) {
                auto* screen = self.Get();
                if (!screen)
                    return;
                // Dismissal is limited to the case where this popup is still the current view, as
                // another view may have taken its place while the video ran.
                if (success && screen->IsCurrentView())
                    screen->Dismiss();
                DomainEvents::Raise(StorefrontFinishedWatchingIncentivizedVideo {success});
                if (success)
                    screen->_pendingShowIncentivizedAdPlacement.reset();
            });
}

void StorefrontViewModel::WatchIncentivizedMazeCoinsAd()
{
    // The button can be visible without a loaded video (see UpdateMazeCoinButtons), so this case
    // is expected and answered with a toast.
    if (!_isIncentivizedMazeCoinsAdLoaded) {
        StoreScreenRules::ShowNoVideosAvailableToast();
        return;
    }
    const engine::Handle<StorefrontViewModel> self(this);
    const auto context = IncentivizedVideoContext::MazeCoin;
    if (auto* adverts = Ads())
        adverts->ShowIncentivizedAd(
            context, ChosenPlacement(context, ads::AdPlacementScreens::MazePopUpStore), [self](bool success) {
                auto* screen = self.Get();
                if (!screen)
                    return;
                if (success && screen->IsCurrentView())
                    screen->Dismiss();
                DomainEvents::Raise(StorefrontFinishedWatchingIncentivizedVideo {success});
                if (success)
                    screen->_pendingShowIncentivizedAdPlacement.reset();
            });
}

// ---- the list layout's texts and analytics

bool StorefrontViewModelVeo::ShouldOverrideButtonText() const
{
    // True only when the service exists and the switch is on, which is what lets the callers use
    // Settings() without a check of their own.
    auto* config = Settings();
    return config && config->GetBoolGameConfig("store_override_incentivized_video_offerwall_button_text", false);
}

std::string StorefrontViewModelVeo::IncentivizedVideoButtonTextBonusRoll() const
{
    const std::string text = LocalizationManager::GetString(
        "StoreWatchVideoButtonLabel", std::string("Watch an Ad"), std::string("The store's rewarded-video button"))
                                 .value_or("Watch an Ad");
    // The localized text is handed over as the default, so turning the switch on without setting
    // this key still shows the localized label.
    return ShouldOverrideButtonText()
        ? Settings()->GetStringGameConfig("store_incentivized_video_button_text_bonusRoll", text)
        : text;
}

std::string StorefrontViewModelVeo::IncentivizedVideoButtonTextScratcher() const
{
    // The list layout uses the ScratcherV2 icon whatever scratcher service is registered, unlike
    // EarnScratchersText.
    const std::string text = ScratcherVideoText("ScratcherV2");
    return ShouldOverrideButtonText()
        ? Settings()->GetStringGameConfig("store_incentivized_video_button_text_scratcher", text)
        : text;
}

std::string StorefrontViewModelVeo::OfferwallButtonText() const
{
    // The sprite tag is part of the text here, not a {0} argument, so a translation or a
    // configured text must carry the tag itself to show the icon.
    const std::string english = "<sprite name=\"BonusRolls\"> Earn Bonus Rolls";
    const std::string text = LocalizationManager::GetString(
        "StoreOfferwallButtonLabel", english, std::string("The store's offerwall button"))
                                 .value_or(english);
    return ShouldOverrideButtonText() ? Settings()->GetStringGameConfig("bonus_roll_store_offerwall_button_text", text)
                                      : text;
}

// Reached from WatchVideo with "watch_ad_button" and from VisitOfferwall with "earn_free_button";
// these names go into the analytics, so renaming them changes what is recorded.
void StorefrontViewModelVeo::OnEarnButtonTapped(const char* buttonName)
{
    StoreScreenRules::RaiseStoreButtonAnalytics(buttonName);
}

} // namespace ruvo::ui
