// The live store's earn side: the buttons that let the player watch a rewarded video for bonus rolls, scratchers or
// maze coins, or visit the offerwall, instead of buying; the ad opportunities the store reports when the player enters
// and leaves a storefront; and which rewarded-video buttons a popup store offers. Offline, nothing is offered.

#include "core/common/CommonServiceFactory.h"
#include "features/ads/AdsManager.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/store/StoreScreenRules.h"
#include "features/economy/store/StorefrontViewModelVeoV3.h"
#include "features/gacha/IGachaManager.h"
#include "features/survivor/SurvivorGameScreenKind.h"
#include "services/ads/AdContexts.h"
#include "services/ads/AdPlacement.h"
#include "services/core/DomainEvents.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/theming/ColorUtils.h"

#include <utility>

namespace ruvo::ui {

namespace {

using ads::IncentivizedVideoContext;
using StoreScreenRules::Ads;
using StoreScreenRules::HasRewardedVideo;

// Used both when no settings have arrived and when the settings carry no colour for the
// storefront.
constexpr const char* DefaultVideoButtonColor = "c22dff";

// Gives null until the settings have been downloaded as well as when there is no manager, so
// callers need a single null check before falling back to their built-in values.
ConfigManagerV2* Settings()
{
    auto* config = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    return config && config->HasSettings() ? config : nullptr;
}

std::string Text(const std::string& key, const std::string& english, const std::string& comment)
{
    return LocalizationManager::GetString(key, english, comment).value_or(english);
}

// The context named by a placement's extra "commodity"; None when it has none or names no context.
IncentivizedVideoContext ContextOfPlacement(const sdk::Placement& placement)
{
    // The first "commodity" entry decides: the function returns from inside the loop whether or
    // not its value names a context, and later entries are not read.
    for (const auto& [key, value] : placement.Extras) {
        if (key != "commodity")
            continue;
        // Finds the context by comparing the text with the name of each value from 0 to 64. The
        // range has to cover the whole enum; a context numbered above 64 would be read as None.
        for (int i = 0; i <= 64; ++i) {
            const auto context = static_cast<IncentivizedVideoContext>(i);
            if (value == ads::ToString(context))
                return context;
        }
        return IncentivizedVideoContext::None;
    }
    return IncentivizedVideoContext::None;
}

} // namespace

// ---- what is offered

bool StorefrontViewModelVeoV3::IsBonusRollIncentivizedVideoAvailable() const
{
    // The ads service is asked last, so offline or on another storefront the answer comes without
    // it. ReportAdOpportunities uses this same answer.
    return _isOnline && IsOnBonusRolls() && HasRewardedVideo(IncentivizedVideoContext::BonusRoll);
}

bool StorefrontViewModelVeoV3::ShowScratcherVideoButton() const
{
    return _isOnline && IsOnScratchers() && HasRewardedVideo(IncentivizedVideoContext::Scratcher);
}

bool StorefrontViewModelVeoV3::IsMazeIncentivizedVideoAvailable() const
{
    return _isOnline && IsOnMazeCoins() && HasRewardedVideo(IncentivizedVideoContext::MazeCoin);
}

bool StorefrontViewModelVeoV3::IsOfferwallAvailable() const
{
    const auto* adverts = Ads();
    // Needs the ads service itself, which may be absent; then there is no offerwall.
    return _isOnline && IsOnBonusRolls() && adverts && adverts->IsOfferwallAvailable();
}

// Moves the indicator up from 10 to 120 while an earn button is offered. The value depends on
// IsAnyEarningAvailable, so UpdateEarnButtons announces the two together.
uikit::Vector2 StorefrontViewModelVeoV3::ScrollIndicatorBottomPosition() const
{
    return IsAnyEarningAvailable() ? uikit::Vector2 {0, 120} : uikit::Vector2 {0, 10};
}

// Picks a localized text for the storefront, then lets the server replace it. The replacement
// needs loaded settings, the override flag and a setting name; if the named setting is missing,
// the localized text is the default. On a maze storefront with the flag on, for instance, the maze
// setting wins over "Watch an Ad".
std::string StorefrontViewModelVeoV3::IncentivizedVideoButtonText() const
{
    std::string fallback;
    const char* setting = nullptr;
    if (IsOnScratchers()) {
        const std::string english = "Watch for free {0}";
        fallback = LocalizationManager::GetFormattedString("ScratcherStoreWatchVideoButtonLabel", english,
            "The scratcher store's rewarded-video button: the scratcher icon",
            StoreScreenRules::CommoditySpriteTag("ScratcherV2"))
                       .value_or(english);
        setting = "store_incentivized_video_button_text_scratcher";
    } else if (IsOnMazeCoins()) {
        fallback = Text("MazeStoreWatchVideoButtonLabel", "Watch an Ad", "The maze coin store's rewarded-video button");
        setting = "store_incentivized_video_button_text_maze";
    } else {
        // Storefronts of no earning kind share this text but get no setting name, so the server
        // cannot override it there.
        fallback = Text("StoreWatchVideoButtonLabel", "Watch an Ad", "The store's rewarded-video button");
        if (IsOnBonusRolls())
            setting = "store_incentivized_video_button_text_bonusRoll";
    }
    auto* config = Settings();
    if (setting && config
        && config->GetBoolGameConfig("store_override_incentivized_video_offerwall_button_text", false))
        return config->GetStringGameConfig(setting, fallback);
    return fallback;
}

// Works as IncentivizedVideoButtonText does and reads the same override flag, so the server
// switches the texts of both buttons together, while each storefront keeps its own setting for the
// wording.
std::string StorefrontViewModelVeoV3::OfferwallButtonText() const
{
    std::string fallback;
    const char* setting = nullptr;
    if (IsOnScratchers()) {
        fallback = Text("ScratchersStoreOfferwallButtonLabel", "<sprite name=\"Scratcher\"> Earn Scratchers",
            "The scratcher store's offerwall button");
        setting = "scratchers_store_offerwall_button_text";
    } else if (IsOnMazeCoins()) {
        fallback = Text("MazeStoreOfferwallButtonLabel", "<sprite name=\"Maze.Currency\"> Earn Maze Coins",
            "The maze coin store's offerwall button");
        setting = "maze_store_offerwall_button_text";
    } else {
        fallback = Text("StoreOfferwallButtonLabel", "<sprite name=\"BonusRolls\"> Earn Bonus Rolls",
            "The store's offerwall button");
        if (IsOnBonusRolls())
            setting = "bonus_roll_store_offerwall_button_text";
    }
    auto* config = Settings();
    if (setting && config
        && config->GetBoolGameConfig("store_override_incentivized_video_offerwall_button_text", false))
        return config->GetStringGameConfig(setting, fallback);
    return fallback;
}

engine::Color StorefrontViewModelVeoV3::WatchVideoButtonColor() const
{
    const char* setting = IsOnBonusRolls() ? "store_incentivized_video_button_color_bonusRoll"
        : IsOnMazeCoins()                  ? "store_incentivized_video_button_color_mazeCoins"
        : IsOnScratchers()                 ? "store_incentivized_video_button_color_scratchers"
                                           : nullptr;
    // The earn buttons are not offered elsewhere; the colour of no text is transparent black.
    if (!setting)
        return {0, 0, 0, 0};
    auto* config = Settings();
    const std::string text
        = config ? config->GetStringGameConfig(setting, DefaultVideoButtonColor) : DefaultVideoButtonColor;
    return ColorUtils::HexToColor(text);
}

// Shares its localization key with the scratcher branch of IncentivizedVideoButtonText but takes
// no server override, and its icon depends on whether the second scratchers manager exists.
std::string StorefrontViewModelVeoV3::EarnScratchersText() const
{
    const char* tag = CommonServiceFactory::GetServiceIfExists<IScratchersV2Manager>() ? "ScratcherV2" : "Scratchers";
    const std::string english = "Watch for free {0}";
    return LocalizationManager::GetFormattedString("ScratcherStoreWatchVideoButtonLabel", english,
        "The scratcher store's rewarded-video button: the scratcher icon", StoreScreenRules::CommoditySpriteTag(tag))
        .value_or(english);
}

void StorefrontViewModelVeoV3::SetShowIncentivizedAdButton(bool show)
{
    // The exchange stores the new value and returns the old one, so bindings hear only of real
    // changes and already read the new value when they do.
    if (std::exchange(_showIncentivizedAdButton, show) != show)
        Announce("ShowIncentivizedAdButton");
}

void StorefrontViewModelVeoV3::SetShowIncentivizedMazeCoinsAdButton(bool show)
{
    if (std::exchange(_showIncentivizedMazeCoinsAdButton, show) != show)
        Announce("ShowIncentivizedMazeCoinsAdButton");
}

// Kept apart from the button's visibility: a popup can show the button while its video is not
// loaded yet.
void StorefrontViewModelVeoV3::SetIsIncentivizedMazeCoinsAdLoaded(bool loaded)
{
    if (std::exchange(_isIncentivizedMazeCoinsAdLoaded, loaded) != loaded)
        Announce("IsIncentivizedMazeCoinsAdLoaded");
}

// ---- the opportunities the ads service hears of

void StorefrontViewModelVeoV3::ReportAdOpportunities()
{
    auto* adverts = Ads();
    if (!adverts || !(IsOnBonusRolls() || IsOnScratchers()))
        return;
    // The check above lets only two kinds of storefront through, so whatever is not scratchers is
    // bonus rolls here.
    const auto context = IsOnScratchers() ? IncentivizedVideoContext::Scratcher : IncentivizedVideoContext::BonusRoll;
    // An opportunity already pending was reported when it was reached; it is reported again once it has expired.
    if (!_pendingShowIncentivizedAdPlacement) {
        const bool available = IsOnScratchers() ? ShowScratcherVideoButton() : IsBonusRollIncentivizedVideoAvailable();
        StoreScreenRules::ReportRewardedVideoOpportunity(
            *adverts, context, available, _pendingShowIncentivizedAdPlacement);
    }
    // The offerwall has its own pending placement, so a video opportunity still pending does not
    // hold this report back.
    if (IsOnBonusRolls() && !_pendingShowOfferwallPlacement)
        StoreScreenRules::ReportOfferwallOpportunity(
            *adverts, _storefront, IsOfferwallAvailable(), _pendingShowOfferwallPlacement);
}

// ---- earning

void StorefrontViewModelVeoV3::WatchVideo()
{
    if (!_waitingForAdToEnd) {
        // Raised before the ad is requested, so further presses start nothing until the ending
        // callback lowers it again.
        _waitingForAdToEnd = true;
        auto context = IncentivizedVideoContext::None;
        sdk::Placement placement;
        // A popup that brings its own placement decides the reward through that placement's
        // extras. Otherwise the storefront decides: on scratchers the context is Scratcher, with a
        // placement for the store screen.
        if (_storeFrontPopupDto && _storeFrontPopupDto->AdPlacement != sdk::Placement::NonePlacement()) {
            placement = _storeFrontPopupDto->AdPlacement;
            context = ContextOfPlacement(placement);
        } else {
            context = IsOnBonusRolls() ? IncentivizedVideoContext::BonusRoll
                : IsOnScratchers()     ? IncentivizedVideoContext::Scratcher
                : IsOnMazeCoins()      ? IncentivizedVideoContext::MazeCoin
                                       : IncentivizedVideoContext::None;
            placement = ads::AdPlacement::IncentivizedVideoRewardPlacement(context, ads::AdPlacementScreens::Store);
        }
        // The screen may be destroyed while the ad plays. The handle then yields null and the
        // callback returns without touching the screen or raising the event.
        const engine::Handle<StorefrontViewModelVeoV3> self(this);
        auto ended = [self](bool success) {
            auto* screen = self.Get();
            if (!screen)
                return;
            // Has to be lowered before UpdateEarnButtons, which leaves out the announcements for
            // the separate buttons while the flag is up.
            screen->_waitingForAdToEnd = false;
            screen->UpdateEarnButtons();
            DomainEvents::Raise(StorefrontFinishedWatchingIncentivizedVideo {success});
            // Only a completed video uses up the pending opportunity; after a failure it stays
            // pending.
            if (success)
                screen->ForgetPendingRewardedVideo();
        };
        if (auto* adverts = Ads())
            adverts->ShowIncentivizedAd(context, placement, std::move(ended));
    }
    // Sent for every press, also one ignored because an ad is still running.
    StoreScreenRules::RaiseStoreButtonAnalytics("watch_ad_button");
}

void StorefrontViewModelVeoV3::VisitOfferwall()
{
    if (!_waitingForAdToEnd) {
        _waitingForAdToEnd = true;
        auto* adverts = Ads();
        if (adverts && adverts->IsOfferwallAvailable()) {
            const engine::Handle<StorefrontViewModelVeoV3> self(this);
            // The offerwall reports no success or failure, so its pending placement is dropped
            // whenever it closes. The handle guards against a screen that has gone, as in
            // WatchVideo.
            adverts->ShowOfferwall(ads::AdPlacement::OfferwallPlacement(_storefront), [self] {
                auto* screen = self.Get();
                if (!screen)
                    return;
                screen->_waitingForAdToEnd = false;
                screen->UpdateEarnButtons();
                screen->_pendingShowOfferwallPlacement.reset();
            });
        }
    }
    StoreScreenRules::RaiseStoreButtonAnalytics("earn_free_button");
}

// Tells the bindings to read the earn buttons again. If an ad is marked as running, the three
// button properties are skipped this once and the mark is cleared, so the next call announces
// them.
void StorefrontViewModelVeoV3::UpdateEarnButtons()
{
    if (!_waitingForAdToEnd) {
        Announce("IsOfferwallAvailable");
        Announce("ShowBonusRollOrMazeVideoButton");
        Announce("ShowScratcherVideoButton");
    }
    _waitingForAdToEnd = false;
    Announce("IsAnyEarningAvailable");
    Announce("ScrollIndicatorBottomPosition");
    SetUpPopupAdButtons();
}

void StorefrontViewModelVeoV3::SetUpPopupAdButtons()
{
    if (!_storeFrontPopupDto)
        return;
    // Everything is switched off first, so the returns and branches below that set nothing leave
    // the popup without video buttons.
    SetIsIncentivizedMazeCoinsAdLoaded(false);
    SetShowIncentivizedMazeCoinsAdButton(false);
    SetShowIncentivizedAdButton(false);
    const auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    // While a survivor game screen is in the view stack, no popup offers a video.
    if (stack && stack->IsViewModelTypeInStack<ISurvivorGameScreen>())
        return;
    if (ads::AdsManager::IsRewardedVideoV3FeatureActive()
        && _storeFrontPopupDto->Context == StorefrontsManager::GetMazeStoreFrontName()) {
        // In the maze popup the button follows the storefront's own flag even with no video
        // loaded, and the loaded state is told separately. The bonus roll button below appears
        // only when a video is ready.
        SetShowIncentivizedMazeCoinsAdButton(_storeFrontPopupDto->ShowIncentivizedAdButton);
        if (HasRewardedVideo(IncentivizedVideoContext::MazeCoin))
            SetIsIncentivizedMazeCoinsAdLoaded(true);
    } else if (HasRewardedVideo(IncentivizedVideoContext::BonusRoll)) {
        SetShowIncentivizedAdButton(_storeFrontPopupDto->ShowIncentivizedAdButton);
    }
}

} // namespace ruvo::ui
