#pragma once

// AdsManager: the one manager through which the game asks for advertising: rewarded videos that grant something,
// interstitials after a turn, the offer wall and the banner. It decides whether an ad may show (the rules are in
// services/ads/AdsRules.h: caps and counts of rewarded videos per context, the waiting period of a new player, the
// interstitial mute period after the first login, the remove-ads commodity "NoAds", the feature gates) and speaks to
// the ads SDK through sdk::IAdsManager (the one the platform bridge hands out).
//
// A long-lived component of the singletons, in the service locator from Awake, also as the banner support of the
// root screen (ui::IBannerAdsManager) and the push opt-in's interstitial question (shell::IPushOptInInterstitials).
// Its start routine brings the SDK up only once the player is logged in, in this order: the banner's variables
// routine, the look-ups and domain events, caps 3 and counts 0, the wait for the services layer and a ready player,
// Init and SetUserId (the platform's user id, else the player's numeric id), the SDK's events, the end-of-game bonus
// service, the wait for the settings and for the inventory, then ParseEverything, RefreshSettings and a loop every
// ten seconds (the offer wall asked for again while none ever loaded after an attempt; the settings re-read every
// twelfth tick). Until the SDK reports that its initialization finished, every operation that talks to it logs a
// warning ending "but Ads SDK isn't ready" and does nothing.
//
// Interstitials stay off (their switch is never set) and the banner never shows (the store reports that the player
// has no ads), but their decisions, forbidden periods, layout and watcher run as they would. The production and test
// rewarded-video ad units are deployment settings (the platform SDK's configuration). No user id is logged.
// Main thread.

#include "core/clubs/DailyTeamGoalResponse.h"
#include "core/economy/InventoryTransactionResponse.h"
#include "core/games/GameType.h"
#include "core/live_events/GameEventType.h"
#include "features/ads/BannerAds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"
#include "platform/sdk/Ads.h"
#include "services/ads/AdContexts.h"
#include "services/ads/AdsEvents.h"
#include "services/ads/AdsRules.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/shell/PushNotificationOptIn.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
class ILogger;
class Game;
template<class T> class GenericHandler;
} // namespace ruvo

namespace ruvo::ui {
struct IndeterminateOperation;
}

namespace ruvo::ads {

class IIncentivizedAdsConfigurator;
class IncentivizedAdsConfigurator;
class RewardedAdsBonusService;

class AdsManager : public engine::Component, public ui::IBannerAdsManager, public shell::IPushOptInInterstitials {
public:
    using Placement = sdk::Placement;

    static constexpr const char* IsVerbosePref = "AdsManager.IsVerbose";
    static constexpr const char* UseProductionAdIdsPref = "UseProductionAdIds";
    static constexpr const char* PvpAdsGlobalCountPref = "AdsManager.PvpAdsGlobalCount";
    static constexpr const char* FirstLoginAdSkipHoursKey = "first_login_ad_skip_hours";
    static constexpr const char* PvpTurnsForInterstitialKey = "pvp_turns_for_interstitial";
    static constexpr const char* BannerAdsEnabledKey = "BannerAdsEnabled";
    static constexpr const char* BannerAdsDisplayDayKey = "BannerAdsDisplayDay";
    static constexpr const char* BannerAdsFeature = "BannerAds";
    static constexpr const char* RewardedVideoV3Feature = "RewardedVideoV3";
    static constexpr double InitialAdLoadInterval = 5.0;
    static constexpr double MaxAdLoadInterval = 320.0;
    static constexpr double AdLoadIntervalFailureMultiplier = 2.0;
    static constexpr int BannerAdVerticalPaddingDP = BannerLayout::VerticalPaddingDp;
    static constexpr double MaintenanceTickSeconds = 10;
    // Ticks between two re-reads of the settings by the maintenance loop (120 s).
    static constexpr int TicksPerSettingsRefresh = 12;
    static constexpr const char* OffersThanksTitleKey = "ThankYouOfferwallTitle";
    static constexpr const char* OffersThanksBodyKey = "ThankYouOfferwallBody";
    static constexpr const char* ProgressWillBeUpdatedKey = "ProgressWillBeUpdated";
    static constexpr const char* RewardedAdsEndOfGameOverlayKey = "RewardedAdsEndOfGameOverlay";

    // Whether the services layer is initialised and the player logged in with the login flow completed (the login
    // flow's answer; tests replace it).
    static bool LoginFlowIsReadyToPlay();
    static inline engine::Hook<bool()> IsPlayerReadyToPlay {"AdsManager::IsPlayerReadyToPlay", &LoginFlowIsReadyToPlay};
    // Whether the inventory manager has loaded the inventory (its answer; tests replace it).
    static bool InventoryManagerIsLoaded();
    static inline engine::Hook<bool()> IsInventoryLoaded {"AdsManager::IsInventoryLoaded", &InventoryManagerIsLoaded};

    // The start routine's states.
    enum class StartState {
        Configuring,
        WaitingForLogin,
        Subscribed,
        WaitingForSettings,
        WaitingForInventory,
        Running
    };

    // Switches that nothing in the game sets (all off): a test or staging build may.
    struct Switches {
        bool ShouldShowInterstitialAds = false;
        bool IgnoreCaps = false;
        bool DisableInterstitialMutePeriod = false;
        bool DisableIncentivizedMutePeriod = false;
        bool ReplaceInterstitialWithPopup = false;
    };

    AdsManager();
    ~AdsManager() override;

    // The SDK this manager speaks to: the platform bridge's, taken at Start unless one was given before.
    void UseSdk(std::shared_ptr<sdk::IAdsManager> sdk) { _sdk = std::move(sdk); }
    sdk::IAdsManager* Sdk() const { return _sdk.get(); }
    bool IsAdsSdkReady() const { return _adsSDKIsReady; }
    StartState CurrentStartState() const { return _startState; }
    const Switches& CurrentSwitches() const { return _switches; }
    void SetSwitches(const Switches& switches) { _switches = switches; }

    // ---- settings, caps and availability
    virtual bool IsIncentivizedAdAvailable(IncentivizedVideoContext context, std::string& skipReason) const;
    bool IsIncentivizedAdAvailable(IncentivizedVideoContext context) const;
    bool IsIncentivizedAdAvailableForGameBonus(std::string& skipReason) const;
    bool IsIncentivizedAdAvailableForGameBonus() const;
    // The rewarded-video waiting period is over.
    bool ShouldShowIncentivizedAds() const;
    int IncentivizedAdCap(IncentivizedVideoContext context) const { return _counts.Cap(context); }
    int GetLocalGlobalVideosUsed() const { return _counts.LocalGlobalUsed(); }
    const IncentivizedVideoCounts& VideoCounts() const { return _counts; }
    bool ShouldShowInterstitialAds() const;
    bool InterstitialAdsMuted() const;
    // The parsed mute hours of the type, 0 for a type without.
    int GetNumHoursToMuteAds(sdk::AdType adType) const;
    bool HasRemoveAdsCommodity() const;
    static bool IsRewardedVideoV3FeatureActive();
    // The feature "BannerAds" is on, the settings are loaded and "BannerAdsEnabled" is true.
    static bool IsBannerAdsFeatureActive();
    int PvPTurnsForInterstitial() const;
    int PvpAdsGlobalCount() const;
    void SetPvpAdsGlobalCount(int count);
    void ResetPvpAdsGlobalCount() { SetPvpAdsGlobalCount(0); }
    // Every non-debug build, or the preference "UseProductionAdIds" set to 1; the setter writes the preference.
    bool UseProductionAdIds() const;
    void SetUseProductionAdIds(bool use);
    std::string IncentivizedAdUnitId() const;
    IIncentivizedAdsConfigurator& IncentivizedConfigurator();
    // Sets the source of counts and caps; with settings loaded the caps and turn lists are parsed again.
    void SetIncentivizedConfigurator(std::shared_ptr<IIncentivizedAdsConfigurator> configurator);
    // Re-reads the mute hours, the caps and the turn lists.
    void ParseEverything();
    // Takes over the server's counts that changed.
    void RefreshSettings();
    // None (with a warning) until the start routine created it.
    RewardedAdsBonusService* RewardedAdsBonusServiceInstance();
    double MinIncentivizedShowIntervalSeconds() const { return _minIncentivizedShowAttemptIntervalSeconds; }
    void SetMinIncentivizedShowIntervalSeconds(double seconds) { _minIncentivizedShowAttemptIntervalSeconds = seconds; }
    // BonusRoll, TournamentEntry, DmsResurrection and Scratcher.
    static bool ShouldUseLeanplumValues(IncentivizedVideoContext context);
    const std::map<InterstitialAdContext, std::vector<int>>& TurnsToShowInterstitialAds() const { return _turnLists; }
    // Removes the inventory handler one frame later.
    void UnregisterInventoryEventHandler();

    // ---- rewarded videos
    // Starts the retry routine that keeps a video loaded, only the first time in a run.
    void LoadIncentivized(const Placement& placement);
    void LoadIncentivizedVideo(const Placement& placement);
    bool IsIncentivizedLoaded() const { return _isIncentivizedLoaded; }
    double CurrentAdLoadInterval() const { return _adLoadInterval; }
    void ReachedShowIncentivizedAdOpportunity(const Placement& placement);
    void SkipShowIncentivizedAdOpportunity(const Placement& placement, const std::string& reason);
    void ExpiredShowIncentivizedAdOpportunity(const Placement& placement);
    // Shows a video when available. onComplete runs exactly once: false at once when the SDK is not ready, a video
    // is showing (inside the minimum interval) or none is available (nothing is then marked showing); false when the
    // video fails; when the video is watched, with the outcome of its redemption where this manager redeems (bonus
    // rolls, scratchers, maze coins, the daily team goal, vanity videos, the end-of-game bonus), true at once for the
    // contexts whose callers redeem themselves.
    void ShowIncentivizedAd(
        IncentivizedVideoContext context, const Placement& placement, std::function<void(bool rewarded)> onComplete);
    // Stores the vanity achievement that the video advances, then as above (the vanity collection's VanityDazu and
    // VanityFrame videos).
    void ShowIncentivizedAd(IncentivizedVideoContext context, const Placement& placement, int achievementId,
        std::function<void(bool rewarded)> onComplete);
    // The SDK's reward of the video being shown: redeems it for the showing context (both arguments are ignored).
    void HandleIncentivizedReward(const std::string& commodity, int quantity);
    // The editor's pretend video: a confirmation whose accept redeems as a reward and whose decline fails the video.
    void SimulateWatchAndReward();
    bool IsIncentivizedVideoShowing() const { return _isIncentivizedVideoShowing; }
    IncentivizedVideoContext ShowingContext() const { return _showingContext; }
    // The vanity achievement that the next vanity video advances; -1 for none.
    int StoredAchievementId() const { return _achievementId; }

    // ---- interstitials and the offer wall
    // Whether an interstitial follows the turn (zero-indexed) of that kind of game; otherwise false with the reason.
    virtual bool ShouldShowInterstitialAd(
        InterstitialAdContext context, int zeroIndexedTurnNumber, std::string& skipReason) const;
    bool ShouldShowInterstitialAd(InterstitialAdContext context, int zeroIndexedTurnNumber) const override;
    void LoadInterstitial(const Placement& placement);
    // Shows an interstitial; onComplete (may be empty) runs once when it finishes or fails, at once while
    // interstitials are off.
    virtual void ShowInterstitial(const Placement& placement, std::function<void()> onComplete);
    virtual void SkipShowInterstitial(const Placement& placement, const std::string& reason);
    void HandleInterstitialFinished();
    // The pretend interstitial: an alert whose dismissal finishes it.
    void SimulateWatchInterstitial(std::function<void()> dismissHandler);
    bool SuppressInterstitialSimulation = false;
    // By the event type first, then the game type; Pvp otherwise.
    static InterstitialAdContext GetInterstitialAdContextFromGameType(GameType gameType, GameEventType eventType);
    static InterstitialAdContext GetInterstitialAdContextFromGame(const Game& game);

    void LoadOfferwall(const Placement& placement);
    bool IsOfferwallAvailable() const { return _isOfferwallLoaded; }
    bool WasOfferwallEverLoaded() const { return _wasOfferWallEverLoaded; }
    bool WasOfferwallLoadAttempted() const { return _wasOfferWallLoadAttempted; }
    // Shows the loaded offer wall; with none loaded (or the SDK not ready) onComplete runs at once: nothing shows.
    void ShowOfferwall(const Placement& placement, std::function<void()> onComplete);
    void ReachedShowOfferwallOpportunity(const Placement& placement);
    void ExpiredShowOfferwallOpportunity(const Placement& placement);
    void SkipShowOfferwallOpportunity(const Placement& placement, const std::string& reason);

    // ---- the banner
    bool ShouldShowBannerAds() const override;
    void ShowingSceneSupportingBanner(ui::ViewModel& screen) override;
    void HidingSceneSupportingBanner(ui::ViewModel& screen) override;
    bool IsShowingSceneSupportingBanner() const { return !_activeScenesSupportingBanner.empty(); }
    bool IsTopSceneOnSupportedScenes() const;
    void StartBannerForbiddenPeriod();
    void EndBannerForbiddenPeriod();
    bool IsBannerForbiddenPeriod() const { return _isBannerForbiddenPeriod; }
    void SetIsBannerForbiddenPeriod(bool forbidden);
    bool IsBannerForbiddenPeriodOnBoarding() const { return _isBannerForbiddenPeriodOnBoarding; }
    void TryShowBannerAd(bool wasFromAdFailure) override;
    void TryHideBannerAd() override;
    void PositionAd();
    Placement GetPlacement() const;
    // The padding above and below the banner in screen pixels (0 while the SDK is not ready).
    int BannerVerticalPadding() const;
    int BannerTopMargin() const;
    int BannerLeftMargin() const;
    int GetBannerWidth() const;
    int GetBannerHeight() const;
    static int CurrentScreenWidth();
    static int CurrentScreenHeight();
    // In world units of the screen manager's world-space width, or of the width given.
    float BannerAdWidthWorld() const;
    float BannerAdWidthWorld(float screenWorldWidth) const;
    float BannerAdRightEdgePositionWorld() const;
    float BannerAdRightEdgePositionWorld(float screenWorldWidth) const;
    float BannerAdContainerHeight() const override { return _bannerAdContainerHeight; }
    int BannerDismissButtonMarginOffset() const { return _bannerDismissButtonMarginOffset; }
    void CalculateBannerAdContainerHeight();
    void HandleRepositionBannerAdToAccommodateButtonEvent(const RepositionBannerAdToAccommodateButtonEvent& event);
    bool IsBannerShowing() const;
    bool IsBannerInShowingProcess() const;
    bool AreBannerDebugValuesOn() const override { return false; }
    void TryStartBannerLogoVisibilityStateCoroutine();
    void TryStopBannerLogoVisibilityStateCoroutine();
    bool IsBannerWatcherRunning() const { return _bannerLogoVisibilityStateCoroutine.IsRunning(); }
    // One of the onboarding phases that keep the banner away is in progress.
    bool ShouldDisableBannerDuringOnboarding() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartRoutine();
    engine::Routine BannerVariablesRoutine();
    engine::Routine BannerLogoVisibilityStateRoutine();
    engine::Routine LoadIncentivizedDeferred(Placement placement);
    engine::Routine UnregisterInventoryEventHandlerRoutine();
    engine::Routine MaintenanceTick();

    void RedeemIncentivizedVideo(IncentivizedVideoContext context, std::function<void(bool)> onComplete);
    void RedeemVanityVideo(IncentivizedVideoContext context, std::function<void(bool)> onComplete);
    void HandleIncentivizedVideoInventoryResponse(IncentivizedVideoContext context,
        const Response<InventoryTransactionResponse>& reply, std::function<void(bool)>& onComplete);
    void HandleDailyTeamGoalVideoResponse(
        const Response<DailyTeamGoalResponse>& reply, std::function<void(bool)>& onComplete);
    // True when the reply granted something.
    bool HandleRewardedAdsBonusVideoResponse(
        IncentivizedVideoContext context, const Response<InventoryTransactionResponse>& reply);

    bool SdkReadyOr(const char* warning) const;
    void Verbose(const std::string& line) const;
    const std::shared_ptr<ILogger>& Log() const;
    InterstitialFacts Facts() const;
    void SubscribeSdkEvents();
    void OnSdk(sdk::AdEvent event, sdk::AdType type, std::function<void(const sdk::AdCallback&)> handler);
    void OnOnboardingPropertyChanged();
    void OnPlayedTurn(GameType gameType);
    template<class E> void Listen(std::function<void(const E&)> handler);

    std::shared_ptr<sdk::IAdsManager> _sdk;
    std::vector<std::uint64_t> _sdkTokens;
    std::vector<std::function<void()>> _unsubscribe;
    std::function<void()> _unsubscribeInventory;
    std::optional<std::uint64_t> _onboardingToken;
    mutable std::shared_ptr<ILogger> _log;
    StartState _startState = StartState::Configuring;
    Switches _switches;
    bool _isVerbose = false;
    bool _adsSDKIsReady = false;

    IncentivizedVideoCounts _counts;
    std::map<sdk::AdType, int> _adMuteHours;
    std::map<InterstitialAdContext, std::vector<int>> _turnLists;
    bool _hasLoadedFirstInterstitial = false;
    std::shared_ptr<IIncentivizedAdsConfigurator> _incentivizedConfigurator;
    std::shared_ptr<IncentivizedAdsConfigurator> _incentivizedAdsConfigurator;
    std::unique_ptr<RewardedAdsBonusService> _rewardedAdsBonusService;
    std::string _adUnitId;
    std::string _adUnitIdTest;

    // Rewarded videos.
    bool _isIncentivizedLoaded = false;
    bool _hasStartedLoadIncentivizedAds = false;
    // Held from the retry routine's start until a loaded video stops it.
    std::optional<engine::Coroutine> _loadIncentivizedAdCoroutine;
    double _adLoadInterval = InitialAdLoadInterval;
    bool _isIncentivizedVideoShowing = false;
    double _previousShowAttemptTime = 0;
    double _minIncentivizedShowAttemptIntervalSeconds = 4;
    IncentivizedVideoContext _showingContext = IncentivizedVideoContext::None;
    std::function<void(bool)> _currentIncentivizedShowCompletionHandler;
    int _achievementId = -1;
    // The busy indicator of a redemption that blocks the screen (the daily team goal, the end-of-game bonus).
    std::shared_ptr<ui::IndeterminateOperation> _op;

    // Interstitials and the offer wall.
    std::function<void()> _currentInterstitialShowCompletionHandler;
    bool _isOfferwallLoaded = false;
    bool _wasOfferWallEverLoaded = false;
    bool _wasOfferWallLoadAttempted = false;
    std::function<void()> _currentOfferwallShowCompletionHandler;
    int _tick = 0;

    // The banner.
    std::vector<engine::Handle<ui::ViewModel>> _activeScenesSupportingBanner;
    bool _isBannerForbiddenPeriod = false;
    bool _isBannerForbiddenPeriodOnBoarding = false;
    int _bannerDismissButtonMarginOffset = 0;
    float _bannerAdContainerHeight = 0;
    bool _isNativeBannerAdShowing = false;
    engine::Coroutine _bannerLogoVisibilityStateCoroutine;
    int _bannerAdVerticalPaddingDP = BannerAdVerticalPaddingDP;
};

} // namespace ruvo::ads
