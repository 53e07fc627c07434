/*
 * Loads, shows and times rewarded videos, interstitials, the offer wall and the banner through one
 * SDK object. StartRoutine subscribes to the SDK and to domain events, waits in turn for login,
 * settings and inventory, and then loops over MaintenanceTick. The callbacks set flags (SDK ready,
 * video loaded, offer wall loaded, banner forbidden) which the availability and banner methods
 * read before they act. Completion handlers for interstitials and the offer wall are held in one
 * slot each until the ad ends or fails. OnDestroy takes back the subscriptions and registrations.
 */
#include "features/ads/AdsManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/economy/inventory/InventoryManager.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/model/Game.h"
#include "platform/engine/World.h"
#include "platform/ui/Screen.h"
#include "services/account/AuthenticationManager.h"
#include "services/account/CurrentUserUtils.h"
#include "services/account/UserService.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/IncentivizedAdsConfigurator.h"
#include "services/ads/RewardedAdsBonusService.h"
#include "services/app/AppConfig.h"
#include "services/core/DomainEvents.h"
#include "services/economy/InventoryEvents.h"
#include "services/economy/InventoryService.h"
#include "services/features/FeatureService.h"
#include "services/network/ServerDateTime.h"
#include "services/sdk/AdsEventsListener.h"
#include "services/sdk/PellidorPlatform.h"
#include "services/sdk/PellidorPlatformConfig.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/startup/RootCanvasInfoService.h"
#include "ui/framework/startup/SafeAreaHelper.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/shell/SceneObjectGates.h"

#include <algorithm>
#include <utility>

namespace ruvo::ads {

namespace {

using Ev = sdk::AdEvent;
using Type = sdk::AdType;

ConfigManagerV2* Settings()
{
    return CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
}

ui::IOnboardingManager* Onboarding()
{
    return CommonServiceFactory::GetSeam<ui::IOnboardingManager>();
}

DateTime Now()
{
    return ServerClock::ApproximateServerTime().UtcNow();
}

// Empty when the service is missing or no user is loaded; callers hand the empty value on to the
// waiting and mute period checks.
std::optional<DateTime> FirstLoginDate()
{
    const auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
    if (!users || !users->User())
        return std::nullopt;
    return users->User()->FirstLoginDate;
}

// The English text serves twice: as the default handed to the lookup and as the result if the
// lookup comes back empty.
std::string Localized(const char* key, const char* english, const char* comment)
{
    return LocalizationManager::GetString(key, std::string(english), std::string(comment)).value_or(english);
}

// Calls a held completion once and forgets it.
template<class F, class... Args> void CompleteOnce(F& handler, Args&&... args)
{
    // The slot is emptied before the call, so a completion that shows the next ad can store its
    // own handler there without having it wiped afterwards.
    if (auto call = std::exchange(handler, nullptr))
        call(std::forward<Args>(args)...);
}

} // namespace

// The initialised flag is tested first, so IsReadyToPlay is not called before the services are up.
bool AdsManager::LoginFlowIsReadyToPlay()
{
    const auto* login = AuthenticationManager::Instance();
    return AppConfig::IsOrvantaServicesInitialized && login && login->IsReadyToPlay();
}

bool AdsManager::InventoryManagerIsLoaded()
{
    const auto* inventory = CommonServiceFactory::GetServiceIfExists<ui::InventoryManager>();
    return inventory && inventory->IsLoaded();
}

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

const std::shared_ptr<ILogger>& AdsManager::Log() const
{
    if (!_log)
        _log = LogManager::Instance().GetLogger("AdsManager");
    return _log;
}

// Only the logging is conditional: callers have already built the string by the time the flag is
// checked.
void AdsManager::Verbose(const std::string& line) const
{
    if (_isVerbose)
        Log()->Info(line);
}

// Guard for SDK calls: true means _sdk may be dereferenced and has reported Initialized. Otherwise
// it logs the caller's warning, so code that polls should test the two members itself, as Facts
// and BannerLogoVisibilityStateRoutine do.
bool AdsManager::SdkReadyOr(const char* warning) const
{
    if (_adsSDKIsReady && _sdk)
        return true;
    Log()->Warn(warning);
    return false;
}

// Pairs the registration with a closure in _unsubscribe that keeps the handle, so OnDestroy can
// remove this very handler. The handlers capture this, which makes that removal necessary before
// the component goes away.
template<class E> void AdsManager::Listen(std::function<void(const E&)> handler)
{
    auto handle = DomainEvents::RegisterDomainEventHandler<E>(std::move(handler));
    _unsubscribe.push_back([handle] { DomainEvents::UnregisterDomainEventHandler<E>(*handle); });
}

void AdsManager::Awake()
{
    // The locator does not own a component: the slots are cleared again when this one goes.
    CommonServiceFactory::Register<AdsManager>(std::shared_ptr<AdsManager>(this, [](AdsManager*) {}));
    // The casts matter: lookups go by interface type, so the stored pointer has to be the one for
    // that base.
    CommonServiceFactory::Register<ui::IBannerAdsManager>(
        std::shared_ptr<ui::IBannerAdsManager>(static_cast<ui::IBannerAdsManager*>(this), [](auto*) {}));
    CommonServiceFactory::Register<shell::IPushOptInInterstitials>(std::shared_ptr<shell::IPushOptInInterstitials>(
        static_cast<shell::IPushOptInInterstitials*>(this), [](auto*) {}));
    // The preference is read once here; changing it later does not by itself change _isVerbose.
    _isVerbose = GetWorld().GetPreferences().GetInt(IsVerbosePref) == 1;
    const auto config = sdk::PellidorPlatformConfig::Load();
    _adUnitId = config.RewardedAdUnitId;
    _adUnitIdTest = config.RewardedAdUnitIdTest;
}

// An SDK object already in _sdk is kept, and the shared one is just the default. It has to be set
// before StartRoutine runs, because OnSdk subscribes nothing while _sdk is null.
void AdsManager::Start()
{
    if (!_sdk)
        _sdk = PellidorPlatform::Instance().SharedAdsManager();
    StartCoroutine(StartRoutine());
}

// Undoes what Awake and StartRoutine registered. The SDK tokens matter as much as the domain
// events, because both kinds of callback capture this.
void AdsManager::OnDestroy()
{
    if (_sdk)
        for (const auto token : _sdkTokens)
            _sdk->Unsubscribe(token);
    _sdkTokens.clear();
    // The list is swapped out before its closures run, so each one runs once even if OnDestroy is
    // entered again.
    for (auto& unsubscribe : std::exchange(_unsubscribe, {}))
        unsubscribe();
    // UnregisterInventoryEventHandler may already have dropped this one. Both places exchange it
    // for an empty function, so whichever comes second does nothing.
    if (auto unsubscribe = std::exchange(_unsubscribeInventory, {}))
        unsubscribe();
    if (_onboardingToken)
        if (auto* onboarding = CommonServiceFactory::GetServiceIfExists<ui::IOnboardingManager>())
            onboarding->UnsubscribePropertyChanged(*_onboardingToken);
    // Each slot is cleared only if it still points at this component, so a newer AdsManager that
    // registered itself in the meantime keeps its place.
    if (CommonServiceFactory::GetServiceIfExists<AdsManager>() == this)
        CommonServiceFactory::Unregister<AdsManager>();
    if (CommonServiceFactory::GetServiceIfExists<ui::IBannerAdsManager>() == this)
        CommonServiceFactory::Unregister<ui::IBannerAdsManager>();
    if (CommonServiceFactory::GetServiceIfExists<shell::IPushOptInInterstitials>() == this)
        CommonServiceFactory::Unregister<shell::IPushOptInInterstitials>();
}

// Subscribe goes by event and not by ad type, so the wrapper filters: a Loaded callback for BANNER
// passes by the handler registered for Loaded and REWARDED. The tokens are collected for
// OnDestroy. With no SDK the call does nothing and is not repeated later.
void AdsManager::OnSdk(Ev event, Type type, std::function<void(const sdk::AdCallback&)> handler)
{
    if (!_sdk)
        return;
    _sdkTokens.push_back(_sdk->Subscribe(event, [type, handler = std::move(handler)](const sdk::AdCallback& callback) {
        if (callback.Type == type)
            handler(callback);
    }));
}

// ---- the start routine

engine::Routine AdsManager::StartRoutine()
{
    _startState = StartState::Configuring;
    _adsSDKIsReady = false;
    // Subscribed before the Init call further down, so the resulting callback finds its handler.
    // It opens the SdkReadyOr guard and then starts the first rewarded load, which that guard
    // would have turned away before.
    OnSdk(Ev::Initialized, Type::NONE, [this](const sdk::AdCallback&) {
        _adsSDKIsReady = true;
        LoadIncentivized(AdPlacement::AdsInitPlacement());
    });
    // Runs alongside this routine, because the banner container height depends on the SDK and the
    // notch data and not on login.
    StartCoroutine(BannerVariablesRoutine());

    if (auto* onboarding = Onboarding())
        _onboardingToken
            = onboarding->SubscribePropertyChanged([this](const std::string&) { OnOnboardingPropertyChanged(); });
    Listen<ui::OnDebugConsoleOpenEvent>([this](const ui::OnDebugConsoleOpenEvent&) { StartBannerForbiddenPeriod(); });
    Listen<ui::OnDebugConsoleClosedEvent>([this](const ui::OnDebugConsoleClosedEvent&) { EndBannerForbiddenPeriod(); });
    Listen<ConfigSettingsUpdatedEvent>([this](const ConfigSettingsUpdatedEvent&) { RefreshSettings(); });
    Listen<RepositionBannerAdToAccommodateButtonEvent>([this](const RepositionBannerAdToAccommodateButtonEvent& event) {
        HandleRepositionBannerAdToAccommodateButtonEvent(event);
    });
    // Just the two states that open and close the message matter here; other transitions leave the
    // banner as it is.
    Listen<ui::InAppMessageTransitionEvent>([this](const ui::InAppMessageTransitionEvent& event) {
        if (event.TransitionState == ui::InAppMessageTransitionEvent::State::OnWillShow)
            StartBannerForbiddenPeriod();
        else if (event.TransitionState == ui::InAppMessageTransitionEvent::State::OnWillDismiss)
            EndBannerForbiddenPeriod();
    });

    _counts.Reset();

    _startState = StartState::WaitingForLogin;
    // Init and SetUserId wait for login because the id sent below may have to come from the
    // signed-in account.
    co_await engine::WaitUntil([] { return IsPlayerReadyToPlay(); });

    if (UseProductionAdIds())
        Log()->Warn("Starting Ads SDK in production mode.");
    sdk::AdsEventsListener::Instance().TouchCountForAdEmailReporting = 5;
    if (_sdk) {
        // The first argument is the inverse of UseProductionAdIds, so it is true exactly when
        // IncentivizedAdUnitId returns the test unit.
        _sdk->Init(!UseProductionAdIds(), "");
        // The platform's own id is preferred. When it is empty, the account's number is sent as
        // text instead.
        auto userId = PellidorPlatform::Instance().UserId();
        if (userId.empty())
            userId = std::to_string(CurrentUserUtils::CurrentUserId());
        _sdk->SetUserId(userId);
    }
    SubscribeSdkEvents();
    _startState = StartState::Subscribed;

    // Until this point RewardedAdsBonusServiceInstance returns null with a warning.
    _rewardedAdsBonusService = std::make_unique<RewardedAdsBonusService>();
    _rewardedAdsBonusService->UpdateConfigs();

    _startState = StartState::WaitingForSettings;
    // ParseEverything reads the mute hours and turn lists from the settings; a first pass made
    // without the settings service would leave the mute hours at 0.
    co_await engine::WaitWhile([] {
        const auto* settings = Settings();
        return !settings || !settings->HasSettings();
    });
    _startState = StartState::WaitingForInventory;
    co_await engine::WaitUntil([] { return IsInventoryLoaded(); });

    {
        // Registered by hand instead of through Listen, so that this one handler can be removed on
        // its own while the others stay until OnDestroy.
        auto handle = DomainEvents::RegisterDomainEventHandler<InventoryUpdatedEvent>(
            std::function<void(const InventoryUpdatedEvent&)>(
                [this](const InventoryUpdatedEvent&) { ParseEverything(); }));
        _unsubscribeInventory
            = [handle] { DomainEvents::UnregisterDomainEventHandler<InventoryUpdatedEvent>(*handle); };
    }
    Listen<PlayedTurnEvent>([this](const PlayedTurnEvent& event) { OnPlayedTurn(event.GameType); });

    // One full pass up front, since the loop makes its first refresh only after
    // TicksPerSettingsRefresh ticks.
    ParseEverything();
    RefreshSettings();
    _tick = 0;
    _startState = StartState::Running;
    // The loop has no exit of its own and lasts as long as the routine is kept running. Each tick
    // is awaited, so two ticks do not overlap.
    while (true) {
        co_await engine::WaitForSeconds {MaintenanceTickSeconds};
        co_await MaintenanceTick();
    }
}

// Retries the offer wall on each tick until it has loaded once, provided the last load request
// reached the SDK. The settings pass runs on each tick that brings the counter to
// TicksPerSettingsRefresh: if that were 3, ticks 1 and 2 would just count, and tick 3 would
// refresh and set the counter back to 0.
engine::Routine AdsManager::MaintenanceTick()
{
    if (!_wasOfferWallEverLoaded && _wasOfferWallLoadAttempted)
        LoadOfferwall(AdPlacement::AdLoadFailedPlacement());
    if (++_tick >= TicksPerSettingsRefresh) {
        ParseEverything();
        RefreshSettings();
        _tick = 0;
    }
    co_return;
}

// Wires the ad types to the state flags and the banner. For full-screen ads, WillShow starts the
// banner's forbidden period and both ShowFailed and Dismissed end it, so the two are not on screen
// together. A new full-screen path that leaves out the ending call would keep the banner away.
void AdsManager::SubscribeSdkEvents()
{
    OnSdk(Ev::LoadFailed, Type::OFFERWALL, [this](const sdk::AdCallback& callback) {
        Verbose("AdsManager: Offerwall has failed to load due to: " + callback.Text);
    });
    // The first flag is cleared by each show, while _wasOfferWallEverLoaded stays set and ends the
    // retries in MaintenanceTick.
    OnSdk(Ev::Loaded, Type::OFFERWALL, [this](const sdk::AdCallback&) {
        _isOfferwallLoaded = true;
        _wasOfferWallEverLoaded = true;
        DomainEvents::Raise(AdsAvailabilityChangedEvent {});
    });
    OnSdk(Ev::WillShow, Type::OFFERWALL, [this](const sdk::AdCallback&) { StartBannerForbiddenPeriod(); });
    // A shown offer wall is used up, so the next one is requested while this one is still on
    // screen.
    OnSdk(Ev::Shown, Type::OFFERWALL, [this](const sdk::AdCallback&) {
        Verbose("AdsManager: Offerwall shown");
        LoadOfferwall(AdPlacement::AdShownPlacement());
    });
    OnSdk(Ev::ShowFailed, Type::OFFERWALL, [this](const sdk::AdCallback& callback) {
        Verbose("AdsManager: Offerwall failed to show: " + callback.Text);
        // The caller is released on failure too; otherwise it would go on waiting for a dismissal.
        CompleteOnce(_currentOfferwallShowCompletionHandler);
        LoadOfferwall(AdPlacement::AdShowFailedPlacement());
        EndBannerForbiddenPeriod();
    });
    OnSdk(Ev::Dismissed, Type::OFFERWALL, [this](const sdk::AdCallback&) {
        Verbose("AdsManager: Offerwall finished");
        // The thanks appear after each dismissal, whether or not an offer was completed, so the
        // wording has to stay conditional.
        ui::AlertEvent thanks;
        thanks.Title = Localized(OffersThanksTitleKey, "Thanks!",
            "The title of the popup message after visiting the offer wall from the store");
        thanks.Message = Localized(OffersThanksBodyKey,
            "Thank you for checking out our special offers. If you completed one, it may take a day to process. Some "
            "special offers take longer.",
            "The body of the popup message after visiting the offer wall from the store");
        DomainEvents::Raise(thanks);
        CompleteOnce(_currentOfferwallShowCompletionHandler);
        EndBannerForbiddenPeriod();
    });

    OnSdk(
        Ev::Loaded, Type::INTERSTITIAL, [this](const sdk::AdCallback&) { Verbose("AdsManager: InterstitialLoaded"); });
    OnSdk(Ev::LoadFailed, Type::INTERSTITIAL, [this](const sdk::AdCallback& callback) {
        Log()->Warn("AdsManager: InterstitialLoadFailed with error: " + callback.Text);
    });
    OnSdk(Ev::WillShow, Type::INTERSTITIAL, [this](const sdk::AdCallback&) { StartBannerForbiddenPeriod(); });
    OnSdk(Ev::Shown, Type::INTERSTITIAL, [this](const sdk::AdCallback&) {
        Verbose("AdsManager: InterstitialShown at " + std::to_string(GetWorld().GetTime().UnscaledTime()));
    });
    OnSdk(Ev::ShowFailed, Type::INTERSTITIAL, [this](const sdk::AdCallback& callback) {
        Verbose("AdsManager: InterstitialShowFailed: " + callback.Text);
        CompleteOnce(_currentInterstitialShowCompletionHandler);
        EndBannerForbiddenPeriod();
    });
    OnSdk(Ev::Dismissed, Type::INTERSTITIAL, [this](const sdk::AdCallback&) { HandleInterstitialFinished(); });

    OnSdk(Ev::Loaded, Type::REWARDED, [this](const sdk::AdCallback&) {
        _isIncentivizedLoaded = true;
        // The retry loop sleeps between requests, so it is stopped here rather than left to wake
        // up and notice the flag.
        if (_loadIncentivizedAdCoroutine)
            StopCoroutine(*_loadIncentivizedAdCoroutine);
        _loadIncentivizedAdCoroutine.reset();
        DomainEvents::Raise(AdsAvailabilityChangedEvent {});
    });
    // While the retry loop is alive a failure needs nothing beyond the log line, because the loop
    // asks again by itself. A second loop beside it would double the requests.
    OnSdk(Ev::LoadFailed, Type::REWARDED, [this](const sdk::AdCallback& callback) {
        Log()->Warn("AdsManager: IncentivizedLoadFailed with error: " + callback.Text);
        // A routine that ended by itself (it found a video loaded) no longer retries.
        if (!_loadIncentivizedAdCoroutine || !_loadIncentivizedAdCoroutine->IsRunning())
            _loadIncentivizedAdCoroutine
                = StartCoroutine(LoadIncentivizedDeferred(AdPlacement::AdLoadFailedPlacement()));
    });
    OnSdk(Ev::WillShow, Type::REWARDED, [this](const sdk::AdCallback&) { StartBannerForbiddenPeriod(); });
    OnSdk(Ev::Shown, Type::REWARDED, [this](const sdk::AdCallback&) { Verbose("AdsManager: IncentivizedShown"); });
    OnSdk(Ev::ShowFailed, Type::REWARDED, [this](const sdk::AdCallback& callback) {
        Log()->Warn("AdsManager: IncentivizedShowFailed with error: " + callback.Text);
        // A failed show completes with false, and a replacement is requested straight away without
        // the retry loop's delay.
        CompleteOnce(_currentIncentivizedShowCompletionHandler, false);
        LoadIncentivizedVideo(AdPlacement::AdShowFailedPlacement());
        _isIncentivizedVideoShowing = false;
        EndBannerForbiddenPeriod();
    });
    OnSdk(Ev::Dismissed, Type::REWARDED, [this](const sdk::AdCallback&) {
        LoadIncentivizedVideo(AdPlacement::AdShownPlacement());
        EndBannerForbiddenPeriod();
    });

    // A load can finish after the player has left the banner's screen or a popup has opened. The
    // conditions are therefore checked again here, and a banner that is no longer wanted is
    // hidden.
    OnSdk(Ev::Loaded, Type::BANNER, [this](const sdk::AdCallback&) {
        Verbose("AdsManager: OnBannerAdLoaded");
        if (!IsShowingSceneSupportingBanner() || _isBannerForbiddenPeriod || _isBannerForbiddenPeriodOnBoarding)
            TryHideBannerAd();
    });
    OnSdk(Ev::LoadFailed, Type::BANNER, [this](const sdk::AdCallback& callback) {
        Verbose("AdsManager - OnBannerAdLoadFailed, reason: " + callback.Text);
        // Passing true makes TryShowBannerAd hide the failed banner and ask again even if the SDK
        // still reports it as being shown.
        TryShowBannerAd(true);
    });

    Listen<ui::ShowPopupEvent>([this](const ui::ShowPopupEvent&) {
        Verbose("AdsManager: ShowPopupEvent");
        StartBannerForbiddenPeriod();
    });
    Listen<ui::HidePopupEvent>([this](const ui::HidePopupEvent&) {
        Verbose("AdsManager: HidePopupEvent");
        EndBannerForbiddenPeriod();
    });

    // The reward is an event of its own, apart from Dismissed. The callback's text and quantity
    // are handed on unchanged.
    OnSdk(Ev::Rewarded, Type::REWARDED,
        [this](const sdk::AdCallback& callback) { HandleIncentivizedReward(callback.Text, callback.Quantity); });
    OnSdk(Ev::Initialized, Type::OFFERWALL,
        [this](const sdk::AdCallback&) { Log()->Info("AdsManager: Offerwall initialized succesfully"); });
}

// Returns before the handler is gone. The routine removes it one frame later, so a caller inside
// the inventory event's own dispatch does not pull out the handler while it is running.
void AdsManager::UnregisterInventoryEventHandler()
{
    StartCoroutine(UnregisterInventoryEventHandlerRoutine());
}

engine::Routine AdsManager::UnregisterInventoryEventHandlerRoutine()
{
    co_await engine::WaitForNextFrame {};
    if (auto unsubscribe = std::exchange(_unsubscribeInventory, {}))
        unsubscribe();
}

// ---- settings, caps and availability

IIncentivizedAdsConfigurator& AdsManager::IncentivizedConfigurator()
{
    // An injected configurator wins; without one a default is built on first use and kept. Use the
    // reference on the spot, since SetIncentivizedConfigurator may release the injected object.
    if (_incentivizedConfigurator)
        return *_incentivizedConfigurator;
    if (!_incentivizedAdsConfigurator)
        _incentivizedAdsConfigurator = std::make_shared<IncentivizedAdsConfigurator>();
    return *_incentivizedAdsConfigurator;
}

// Passing null goes back to the default configurator. The caps are parsed again at once if there
// are settings; if not, a later pass such as StartRoutine's first one picks up the change.
void AdsManager::SetIncentivizedConfigurator(std::shared_ptr<IIncentivizedAdsConfigurator> configurator)
{
    _incentivizedConfigurator = std::move(configurator);
    if (const auto* settings = Settings(); settings && settings->HasSettings())
        ParseEverything();
}

// Rebuilds mute hours, caps and turn lists from the current settings. It runs at the start, on
// inventory updates, at intervals from MaintenanceTick and for a new configurator, so each step
// must bear being repeated. Without a settings service the mute hours become 0.
void AdsManager::ParseEverything()
{
    auto* settings = Settings();
    _adMuteHours[Type::INTERSTITIAL] = settings ? settings->GetIntGameConfig(FirstLoginAdSkipHoursKey, 0) : 0;
    _counts.ParseCaps(IncentivizedConfigurator());
    _turnLists = InterstitialTurnLists::Parse(settings);
    // The flag keeps the repeated passes from asking for a first interstitial again. While the
    // switch is off the flag stays clear, so the first pass after the switch is turned on still
    // makes the request.
    if (_switches.ShouldShowInterstitialAds && !_hasLoadedFirstInterstitial) {
        LoadInterstitial(AdPlacement::AdsInitPlacement());
        _hasLoadedFirstInterstitial = true;
    }
}

// A false from TakeServerCounts ends the pass without an event, so listeners are not made to query
// availability again on each refresh.
void AdsManager::RefreshSettings()
{
    if (!_counts.TakeServerCounts(IncentivizedConfigurator()))
        return;
    DomainEvents::Raise(AdsAvailabilityChangedEvent {});
    if (_isVerbose) {
        std::string line = "AdsManager: local video counts";
        for (const auto context : IncentivizedVideoCounts::ServerCounted)
            line += std::string(" ") + ToString(context) + "=" + std::to_string(_counts.LocalUsed(context));
        Verbose(line + " Global=" + std::to_string(_counts.LocalGlobalUsed()));
    }
}

// The cast is needed because IncentivizedConfigurator may create the default object on first use,
// while this query is const.
bool AdsManager::ShouldShowIncentivizedAds() const
{
    return IsIncentivizedWaitingPeriodOver(Settings() != nullptr, IsPlayerReadyToPlay(), FirstLoginDate(), Now(),
        const_cast<AdsManager*>(this)->IncentivizedConfigurator().MinDaysShowIncentivizedAds(),
        _switches.DisableIncentivizedMutePeriod);
}

// Three separate gates go in: the waiting period, the cap of this context and whether a video is
// loaded. skipReason is there for callers that report why no ad was offered.
bool AdsManager::IsIncentivizedAdAvailable(IncentivizedVideoContext context, std::string& skipReason) const
{
    return DecideIncentivizedAvailability(ShouldShowIncentivizedAds(), _counts.CapsAllow(context, _switches.IgnoreCaps),
        _isIncentivizedLoaded, skipReason);
}

bool AdsManager::IsIncentivizedAdAvailable(IncentivizedVideoContext context) const
{
    std::string reason;
    return IsIncentivizedAdAvailable(context, reason);
}

// Caps are left out here, unlike in IsIncentivizedAdAvailable: a game bonus depends on the waiting
// period and a loaded video.
bool AdsManager::IsIncentivizedAdAvailableForGameBonus(std::string& skipReason) const
{
    return DecideGameBonusAvailability(ShouldShowIncentivizedAds(), _isIncentivizedLoaded, skipReason);
}

bool AdsManager::IsIncentivizedAdAvailableForGameBonus() const
{
    std::string reason;
    return IsIncentivizedAdAvailableForGameBonus(reason);
}

// A type without an entry has 0 hours. INTERSTITIAL is the one type that ParseEverything fills in.
int AdsManager::GetNumHoursToMuteAds(Type adType) const
{
    const auto found = _adMuteHours.find(adType);
    return found == _adMuteHours.end() ? 0 : found->second;
}

// The presence of the user service is passed apart from the date, so the rule can tell a missing
// service from a user whose first login is not known.
bool AdsManager::InterstitialAdsMuted() const
{
    return IsInterstitialMuted(CommonServiceFactory::GetServiceIfExists<UserService>() != nullptr, FirstLoginDate(),
        Now(), GetNumHoursToMuteAds(Type::INTERSTITIAL), _switches.DisableInterstitialMutePeriod);
}

// A missing service or inventory counts as not owning the item, so interstitials are not withheld
// on that ground.
bool AdsManager::HasRemoveAdsCommodity() const
{
    const auto* service = CommonServiceFactory::GetServiceIfExists<InventoryService>();
    const auto inventory = service ? service->Inventory() : nullptr;
    return inventory && inventory->GetQuantity("NoAds") > 0;
}

// Takes one snapshot of what the interstitial rules look at, so that they work on plain values.
// TurnLists points into this object and is no copy: use the facts at once and do not keep them
// past the next ParseEverything. Without an onboarding manager, OnboardingPresent and the three
// fields set with it keep their defaults.
InterstitialFacts AdsManager::Facts() const
{
    InterstitialFacts facts;
    facts.SdkReady = _adsSDKIsReady && _sdk;
    facts.SwitchOn = _switches.ShouldShowInterstitialAds;
    facts.HasRemoveAds = HasRemoveAdsCommodity();
    if (const auto* onboarding = CommonServiceFactory::GetServiceIfExists<ui::IOnboardingManager>()) {
        facts.OnboardingPresent = true;
        facts.CoreLoopCompleted = onboarding->HasCompletedOnboarding(ui::OnboardingPhase::CoreLoop);
        facts.TournamentsUnlocked = onboarding->TournamentsUnlocked();
        facts.DmsUnlocked = onboarding->DmsUnlocked();
    }
    facts.Muted = InterstitialAdsMuted();
    facts.PvpTurnsForInterstitial = PvPTurnsForInterstitial();
    facts.PvpAdsGlobalCount = PvpAdsGlobalCount();
    facts.TurnLists = &_turnLists;
    facts.InterstitialAvailable = _sdk && _sdk->IsInterstitialAvailable();
    return facts;
}

bool AdsManager::ShouldShowInterstitialAds() const
{
    return InterstitialsPermitted(Facts());
}

bool AdsManager::IsRewardedVideoV3FeatureActive()
{
    return FeatureService::Instance().HasFeature(RewardedVideoV3Feature);
}

// Needs the feature, loaded settings and the enabling key together, and a missing key counts as
// off. The methods that start and end the forbidden period ask this first, so they do nothing
// while banners are off.
bool AdsManager::IsBannerAdsFeatureActive()
{
    auto* settings = Settings();
    return FeatureService::Instance().HasFeature(BannerAdsFeature) && settings && settings->HasSettings()
        && settings->GetBoolGameConfig(BannerAdsEnabledKey, false);
}

// Returns -1 when no number is configured, whether the service or the key is missing.
int AdsManager::PvPTurnsForInterstitial() const
{
    auto* settings = Settings();
    return settings ? settings->GetIntGameConfig(PvpTurnsForInterstitialKey, -1) : -1;
}

// Kept in the preferences rather than in a member, so the count outlives this component.
int AdsManager::PvpAdsGlobalCount() const
{
    return GetWorld().GetPreferences().GetInt(PvpAdsGlobalCountPref, 0);
}

void AdsManager::SetPvpAdsGlobalCount(int count)
{
    GetWorld().GetPreferences().SetInt(PvpAdsGlobalCountPref, count);
}

// Outside debug builds the production units are used whatever the preference says. A debug build
// uses the test units unless the preference is 1.
bool AdsManager::UseProductionAdIds() const
{
    return !shell::BuildFlavour::Current().IsDebugBuild
        || GetWorld().GetPreferences().GetInt(UseProductionAdIdsPref) == 1;
}

// Later rewarded loads pick up the new unit, but the mode that StartRoutine handed to Init is not
// changed by this.
void AdsManager::SetUseProductionAdIds(bool use)
{
    GetWorld().GetPreferences().SetInt(UseProductionAdIdsPref, use ? 1 : 0);
}

std::string AdsManager::IncentivizedAdUnitId() const
{
    return UseProductionAdIds() ? _adUnitId : _adUnitIdTest;
}

// The component keeps ownership. The pointer is null until StartRoutine has got past the login
// wait, so callers must check it.
RewardedAdsBonusService* AdsManager::RewardedAdsBonusServiceInstance()
{
    if (!_rewardedAdsBonusService)
        Log()->Warn("You are trying to access RewardedAdsBonusService too early. Ads Manager hasn't instantiated "
                    "RewardedAdsBonusService yet.");
    return _rewardedAdsBonusService.get();
}

bool AdsManager::ShouldUseLeanplumValues(IncentivizedVideoContext context)
{
    using C = IncentivizedVideoContext;
    return context == C::BonusRoll || context == C::TournamentEntry || context == C::DmsResurrection
        || context == C::Scratcher;
}

// ---- rewarded videos

void AdsManager::LoadIncentivized(const Placement& placement)
{
    // Keeps a repeated Initialized callback from starting another retry loop next to the first.
    // Later loops are started by the LoadFailed handler, which does not go through here.
    if (_hasStartedLoadIncentivizedAds)
        return;
    _hasStartedLoadIncentivizedAds = true;
    _loadIncentivizedAdCoroutine = StartCoroutine(LoadIncentivizedDeferred(placement));
}

engine::Routine AdsManager::LoadIncentivizedDeferred(Placement placement)
{
    // Requests at once, then sleeps for a growing interval. The limit is tested before
    // multiplying, so the last value may pass it: if the limit were 60 and the factor 2, an
    // interval of 40 would become 80 and stay there. The interval is a member and carries over to
    // the next routine until a pass finds a video loaded and resets it.
    while (true) {
        if (_isIncentivizedLoaded) {
            _adLoadInterval = InitialAdLoadInterval;
            co_return;
        }
        LoadIncentivizedVideo(placement);
        co_await engine::WaitForSeconds {_adLoadInterval};
        if (_adLoadInterval < MaxAdLoadInterval)
            _adLoadInterval *= AdLoadIntervalFailureMultiplier;
    }
}

void AdsManager::LoadIncentivizedVideo(const Placement& placement)
{
    if (SdkReadyOr("Trying to load incentivized videos, but Ads SDK isn't ready"))
        _sdk->LoadRewarded(placement, IncentivizedAdUnitId());
}

// Like the skipped and expired reports below, this tells the SDK about a chance to show a video
// and changes no state here. Before the SDK is ready the report is dropped with a warning.
void AdsManager::ReachedShowIncentivizedAdOpportunity(const Placement& placement)
{
    if (SdkReadyOr("Trying to report incentivized ad opportunity, but Ads SDK isn't ready"))
        _sdk->ShowRewardedOpportunityReached(placement);
}

void AdsManager::SkipShowIncentivizedAdOpportunity(const Placement& placement, const std::string& reason)
{
    if (SdkReadyOr("Trying to report skipping incentivized ad opportunity, but Ads SDK isn't ready"))
        _sdk->SkipShowRewardedOpportunity(placement, reason);
}

void AdsManager::ExpiredShowIncentivizedAdOpportunity(const Placement& placement)
{
    if (SdkReadyOr("Trying to report expired incentivized ad opportunity, but Ads SDK isn't ready"))
        _sdk->ShowRewardedOpportunityExpired(placement);
}

// ---- interstitials and the offer wall

bool AdsManager::ShouldShowInterstitialAd(
    InterstitialAdContext context, int zeroIndexedTurnNumber, std::string& skipReason) const
{
    if (!_adsSDKIsReady || !_sdk)
        Log()->Warn("Seeing if the game can show an interstitial, but Ads SDK isn't ready");
    // The facts are gathered once and used for both the decision and the log, so the log shows the
    // values that decided. What follows the decision is logging and does not change the result.
    const auto facts = Facts();
    const bool show = DecideInterstitial(facts, context, zeroIndexedTurnNumber, skipReason);
    if (facts.SdkReady && !InterstitialsPermitted(facts))
        Verbose("AdsManger: ShouldShowInterstitialAd -> User will not see interstitials either because user is in a "
                "mute period, owns 'NoAds' commodity, or is in onboarding");
    else if (facts.SdkReady && _isVerbose) {
        const auto list = _turnLists.find(context);
        if (list == _turnLists.end())
            Log()->Warn(
                std::string("AdsManager: No turns entry for context ") + ToString(context) + " so won't show any ads");
        // The turn number comes in counted from zero and is logged from one, so index 0 appears as
        // turn 1.
        Verbose(std::string("AdsManager: ShouldShowInterstitialAd ") + ToString(context) + " turn "
            + std::to_string(zeroIndexedTurnNumber + 1) + " P " + std::to_string(facts.PvpTurnsForInterstitial)
            + " count " + std::to_string(facts.PvpAdsGlobalCount) + " -> " + (show ? "show" : skipReason));
    }
    return show;
}

bool AdsManager::ShouldShowInterstitialAd(InterstitialAdContext context, int zeroIndexedTurnNumber) const
{
    std::string reason;
    return ShouldShowInterstitialAd(context, zeroIndexedTurnNumber, reason);
}

// With the switch off this returns silently; the warning is kept for the case where an
// interstitial is wanted but the SDK is not ready.
void AdsManager::LoadInterstitial(const Placement& placement)
{
    if (!_switches.ShouldShowInterstitialAds)
        return;
    if (SdkReadyOr("Trying to load interstitials, but Ads SDK isn't ready"))
        _sdk->LoadInterstitial(placement);
}

void AdsManager::ShowInterstitial(const Placement& placement, std::function<void()> onComplete)
{
    Verbose(std::string("AdsManager: ShowInterstitial, switch ") + (_switches.ShouldShowInterstitialAds ? "on" : "off")
        + " at " + PlacementExtensions::ToFormattedString(placement));
    // With interstitials switched off the caller is told at once that the ad is over, so the flow
    // waiting behind it goes on.
    if (!_switches.ShouldShowInterstitialAds) {
        if (onComplete)
            onComplete();
        return;
    }
    // Stored ahead of both ways of showing, because the SDK callbacks and the popup alike finish
    // through this slot.
    _currentInterstitialShowCompletionHandler = std::move(onComplete);
    // Dismissing the popup runs the same finishing steps as a real ad, so the turn count, the
    // completion and the banner are handled alike.
    if (_switches.ReplaceInterstitialWithPopup) {
        SimulateWatchInterstitial([this] { HandleInterstitialFinished(); });
        return;
    }
    if (!SdkReadyOr("Trying to show an interstitial, but Ads SDK isn't ready"))
        return;
    _sdk->ShowInterstitial(placement);
    DomainEvents::Raise(AdsAvailabilityChangedEvent {});
}

void AdsManager::SkipShowInterstitial(const Placement& placement, const std::string& reason)
{
    if (SdkReadyOr("Trying to skip an interstitial, but Ads SDK isn't ready"))
        _sdk->SkipInterstitialShowOpportunity(placement, reason);
}

void AdsManager::HandleInterstitialFinished()
{
    Verbose("AdsManager: InterstitialFinished");
    // Starts the turn count afresh once it has reached the configured number: with a setting of 3,
    // a count of 3 is reset and a count of 2 is kept. Without a setting the comparison is against
    // -1, which a count of 0 already passes.
    if (PvpAdsGlobalCount() >= PvPTurnsForInterstitial())
        ResetPvpAdsGlobalCount();
    CompleteOnce(_currentInterstitialShowCompletionHandler);
    EndBannerForbiddenPeriod();
}

void AdsManager::SimulateWatchInterstitial(std::function<void()> dismissHandler)
{
    if (SuppressInterstitialSimulation)
        return;
    ui::AlertEvent alert;
    alert.Title = "AD INTERSTITIAL";
    alert.Message = "Pretend this is an ad interstitial!";
    alert.ActionLabel = "Dismiss";
    alert.OnDismiss = std::move(dismissHandler);
    DomainEvents::Raise(alert);
}

// Counts turns towards the next interstitial for the two listed game types. Turns played while
// interstitials are not permitted are left out, so they do not bring one closer later.
void AdsManager::OnPlayedTurn(GameType gameType)
{
    if ((gameType == GameType::PvP || gameType == GameType::PvPWagering) && ShouldShowInterstitialAds())
        SetPvpAdsGlobalCount(PvpAdsGlobalCount() + 1);
}

// The event decides first, and the game type is consulted only when the event has no context of
// its own. A PvPWagering game in a TournamentsX event gives TournamentX, while the same game with
// an unlisted event gives Wagering. Unlisted game types fall back to Pvp.
InterstitialAdContext AdsManager::GetInterstitialAdContextFromGameType(GameType gameType, GameEventType eventType)
{
    switch (eventType) {
    case GameEventType::TournamentsX:
        return InterstitialAdContext::TournamentX;
    case GameEventType::VictoryRush:
        return InterstitialAdContext::VictoryRush;
    case GameEventType::ZaveVirerLobby:
    case GameEventType::ZaveVirerPtr:
        return InterstitialAdContext::ZaveVirer;
    case GameEventType::FamilyGames:
        return InterstitialAdContext::GameNight;
    default:
        break;
    }
    switch (gameType) {
    case GameType::FamilyFeast:
        return InterstitialAdContext::Feast;
    case GameType::PvPWagering:
        return InterstitialAdContext::Wagering;
    case GameType::PvPRanked:
        return InterstitialAdContext::RankedPlay;
    case GameType::DMS:
        return InterstitialAdContext::Dms;
    case GameType::TreeClimb:
        return InterstitialAdContext::TreeClimb;
    default:
        return InterstitialAdContext::Pvp;
    }
}

// The first match wins, so the order of the tests is part of the result: a ranked tournament game
// that is not a DMS game counts as RankedPlay and not as Tournament.
InterstitialAdContext AdsManager::GetInterstitialAdContextFromGame(const Game& game)
{
    if (game.IsDms())
        return InterstitialAdContext::Dms;
    if (game.IsRanked)
        return InterstitialAdContext::RankedPlay;
    if (game.IsTournament())
        return InterstitialAdContext::Tournament;
    if (game.IsFastPlay())
        return InterstitialAdContext::FastPlay;
    if (game.IsTreeClimb())
        return InterstitialAdContext::TreeClimb;
    if (game.IsWagering())
        return InterstitialAdContext::Wagering;
    return InterstitialAdContext::Pvp;
}

// The attempted flag records whether the request got as far as the SDK. MaintenanceTick retries on
// the strength of it, so a call made too early does not set off retries.
void AdsManager::LoadOfferwall(const Placement& placement)
{
    if (!SdkReadyOr("Trying to load an offerwall, but Ads SDK isn't ready")) {
        _wasOfferWallLoadAttempted = false;
        return;
    }
    Verbose("AdsManager: LoadOfferwall at " + PlacementExtensions::ToFormattedString(placement));
    _sdk->LoadOfferWall(placement);
    _wasOfferWallLoadAttempted = true;
}

void AdsManager::ShowOfferwall(const Placement& placement, std::function<void()> onComplete)
{
    Verbose("AdsManager: ShowOfferwall at " + PlacementExtensions::ToFormattedString(placement));
    // Nothing to show: the caller hears at once that the offer wall is done, rather than never.
    if (!_isOfferwallLoaded || !SdkReadyOr("Trying to show an offerwall, but Ads SDK isn't ready")) {
        if (onComplete)
            onComplete();
        return;
    }
    // The handler is stored before the SDK call so that a callback raised during the call finds
    // it. The forbidden period is started here already, and the SDK's WillShow then has nothing
    // left to change.
    _currentOfferwallShowCompletionHandler = std::move(onComplete);
    StartBannerForbiddenPeriod();
    _sdk->ShowOfferWall(placement);
    // One load covers one show: until the SDK reports Loaded again, further calls complete at once
    // without an offer wall.
    _isOfferwallLoaded = false;
    DomainEvents::Raise(AdsAvailabilityChangedEvent {});
}

void AdsManager::ReachedShowOfferwallOpportunity(const Placement& placement)
{
    if (SdkReadyOr("Trying to report offerwall opportunity, but Ads SDK isn't ready"))
        _sdk->ShowOfferWallOpportunityReached(placement);
}

void AdsManager::ExpiredShowOfferwallOpportunity(const Placement& placement)
{
    if (SdkReadyOr("Trying to report expired offerwall opportunity, but Ads SDK isn't ready"))
        _sdk->ShowOfferWallOpportunityExpired(placement);
}

void AdsManager::SkipShowOfferwallOpportunity(const Placement& placement, const std::string& reason)
{
    if (SdkReadyOr("Trying to report skipping offerwall opportunity, but Ads SDK isn't ready"))
        _sdk->SkipShowOfferWallOpportunity(placement, reason);
}

// ---- the banner

bool AdsManager::ShouldShowBannerAds() const
{
    // A missing onboarding manager does not hold the banner back, whereas a missing user further
    // down does, because the account's age has to be known.
    const auto* onboarding = CommonServiceFactory::GetServiceIfExists<ui::IOnboardingManager>();
    if (onboarding && !onboarding->HasCompletedOnboarding(ui::OnboardingPhase::CoreLoop))
        return false;
    if (!IsBannerAdsFeatureActive() || !ui::StorefrontsManager::PlayerHasAds())
        return false;
    const auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
    if (!users || !users->User())
        return false;
    auto* settings = Settings();
    // The account's age is tested against this number of days, with 120 when the key is missing.
    const int days = settings ? settings->GetIntGameConfig(BannerAdsDisplayDayKey, 120) : 120;
    return DeviceUserExtensions::IsAccountDaysOld(*users->User(), days, Now());
}

// Keeps the list of screens that may carry the banner, newest last, which GetPlacement relies on.
// A screen that announces itself again is neither added twice nor moved to the end.
void AdsManager::ShowingSceneSupportingBanner(ui::ViewModel& screen)
{
    // Screens that went away without saying so are forgotten.
    std::erase_if(_activeScenesSupportingBanner, [](const auto& held) { return !held.Get(); });
    // Tested after the dead entries are gone and before the new one goes in, so the first live
    // screen starts the watcher.
    if (_activeScenesSupportingBanner.empty())
        TryStartBannerLogoVisibilityStateCoroutine();
    const bool known = std::any_of(_activeScenesSupportingBanner.begin(), _activeScenesSupportingBanner.end(),
        [&screen](const auto& held) { return held.Get() == &screen; });
    if (!known)
        _activeScenesSupportingBanner.emplace_back(&screen);
}

// A screen that is not in the list is ignored. Removing the last entry also stops the visibility
// watcher, which has nobody left to serve.
void AdsManager::HidingSceneSupportingBanner(ui::ViewModel& screen)
{
    const auto found = std::find_if(_activeScenesSupportingBanner.begin(), _activeScenesSupportingBanner.end(),
        [&screen](const auto& held) { return held.Get() == &screen; });
    if (found == _activeScenesSupportingBanner.end())
        return;
    _activeScenesSupportingBanner.erase(found);
    if (_activeScenesSupportingBanner.empty())
        TryStopBannerLogoVisibilityStateCoroutine();
}

// Stricter than a non-empty list: the screen on top of the stack has to be an announced one, so a
// supporting screen buried under another does not count.
bool AdsManager::IsTopSceneOnSupportedScenes() const
{
    const auto* stack = CommonServiceFactory::GetServiceIfExists<ui::RootViewStack>();
    const auto* top = stack ? stack->GetViewModelOnTop() : nullptr;
    return top
        && std::any_of(_activeScenesSupportingBanner.begin(), _activeScenesSupportingBanner.end(),
            [top](const auto& held) { return held.Get() == top; });
}

// The event goes out on a real change and after the flag is stored, so a listener that reads the
// flag sees the new value.
void AdsManager::SetIsBannerForbiddenPeriod(bool forbidden)
{
    if (forbidden == _isBannerForbiddenPeriod)
        return;
    _isBannerForbiddenPeriod = forbidden;
    DomainEvents::Raise(BannerForbiddenPeriodChangedEvent::Instance());
}

// The period is one flag and not a counter: a further start during a running period does nothing,
// and a single end closes it.
void AdsManager::StartBannerForbiddenPeriod()
{
    if (!IsBannerAdsFeatureActive() || _isBannerForbiddenPeriod)
        return;
    SetIsBannerForbiddenPeriod(true);
    if (IsShowingSceneSupportingBanner())
        TryHideBannerAd();
}

void AdsManager::EndBannerForbiddenPeriod()
{
    if (!IsBannerAdsFeatureActive() || !_isBannerForbiddenPeriod)
        return;
    // The flag has to be cleared first, since TryShowBannerAd refuses while it is set.
    SetIsBannerForbiddenPeriod(false);
    if (IsTopSceneOnSupportedScenes())
        TryShowBannerAd(false);
}

// One listed phase in progress is enough, and the task list introduction step is asked about last.
// Without an onboarding manager the banner is not held back.
bool AdsManager::ShouldDisableBannerDuringOnboarding() const
{
    using P = ui::OnboardingPhase;
    const auto* onboarding = CommonServiceFactory::GetServiceIfExists<ui::IOnboardingManager>();
    if (!onboarding)
        return false;
    for (const auto phase : {P::EventLobbyUnlock, P::Rewards, P::PallosMessages, P::PallosFavourites, P::DailyGifting,
             P::FamilyLobby, P::TaskListNewGame, P::TaskListShowdown, P::TaskListTournament, P::TaskListCollection})
        if (onboarding->OnboardingIsInProgress(phase, true))
            return true;
    return onboarding->IsInActiveParticipationTaskListIntroductionOnBoardingStep();
}

// The onboarding flag is separate from the shared one, so when a popup closes during onboarding
// the shared period ends but TryShowBannerAd still refuses. It is cleared before
// EndBannerForbiddenPeriod, whose attempt to show the banner would otherwise be turned away.
void AdsManager::OnOnboardingPropertyChanged()
{
    if (ShouldDisableBannerDuringOnboarding()) {
        _isBannerForbiddenPeriodOnBoarding = true;
        StartBannerForbiddenPeriod();
    } else {
        _isBannerForbiddenPeriodOnBoarding = false;
        EndBannerForbiddenPeriod();
    }
}

// Checks the conditions afresh on each call, so callers need not do so. wasFromAdFailure skips the
// test for a banner already on its way, because a failed one may still be reported as such, and
// hides it before asking again.
void AdsManager::TryShowBannerAd(bool wasFromAdFailure)
{
    if (!ShouldShowBannerAds() || !IsShowingSceneSupportingBanner() || _isBannerForbiddenPeriod
        || _isBannerForbiddenPeriodOnBoarding)
        return;
    if (IsBannerInShowingProcess() && !wasFromAdFailure)
        return;
    if (wasFromAdFailure)
        TryHideBannerAd();
    // The layout goes to the SDK before the show, so the banner comes up in its place. Later
    // changes to the margins need another pass through here.
    PositionAd();
    if (SdkReadyOr("Trying to show a banner, but Ads SDK isn't ready"))
        _sdk->ShowBanner();
}

void AdsManager::TryHideBannerAd()
{
    if (SdkReadyOr("Trying to hide a banner, but Ads SDK isn't ready"))
        _sdk->HideBanner();
}

void AdsManager::PositionAd()
{
    if (SdkReadyOr("Trying to position a banner, but Ads SDK isn't ready"))
        _sdk->SetBannerLayout(GetPlacement(), BannerLeftMargin(), BannerTopMargin());
}

AdsManager::Placement AdsManager::GetPlacement() const
{
    using Page = ui::RootScreens;
    // Stays empty for screens other than the root view model and for root pages not listed below.
    // The newest announced screen decides; if it is gone, the cast of a null pointer yields null
    // and the name stays empty too.
    std::optional<std::string> name;
    const auto* last = _activeScenesSupportingBanner.empty() ? nullptr : _activeScenesSupportingBanner.back().Get();
    if (const auto* root = dynamic_cast<const ui::ApplicationRootViewModelVeo*>(last)) {
        switch (root->ActivePage()) {
        case Page::MainLobby:
            name = AdPlacementScreens::MainLobby;
            break;
        case Page::Goals:
            name = AdPlacementScreens::RewardsLobby;
            break;
        case Page::Lobbies:
            name = AdPlacementScreens::EventsLobby;
            break;
        case Page::Pallos:
            name = AdPlacementScreens::SocialLobby;
            break;
        case Page::Store:
            name = AdPlacementScreens::MainStore;
            break;
        default:
            break;
        }
    }
    return AdPlacement::BannerAdsPlacement(name);
}

int AdsManager::BannerVerticalPadding() const
{
    // Before the SDK is ready the padding is 0, so margins and heights worked out by then do not
    // include it.
    if (!SdkReadyOr("Trying to convert from density independent pixels, but Ads SDK isn't ready"))
        return 0;
    return _sdk->ConvertFromDensityIndependentPixels(_bannerAdVerticalPaddingDP);
}

int AdsManager::BannerTopMargin() const
{
    return BannerLayout::TopMargin(
        BannerVerticalPadding(), shell::SafeAreaHelper::TopNotchProportion(), CurrentScreenHeight());
}

// Takes in the shift stored by the last reposition event, so each PositionAd applies it until
// another event changes it.
int AdsManager::BannerLeftMargin() const
{
    return BannerLayout::LeftMargin(_bannerDismissButtonMarginOffset, CurrentScreenWidth(), GetBannerWidth());
}

// Needs an SDK object but not its readiness. Without one the width is 0, and the margin and
// world-space methods calculate with that.
int AdsManager::GetBannerWidth() const
{
    return _sdk ? _sdk->GetBannerWidth() : 0;
}

int AdsManager::GetBannerHeight() const
{
    return _sdk ? _sdk->GetBannerHeight() : 0;
}

int AdsManager::CurrentScreenWidth()
{
    return uikit::Screen::Width();
}

int AdsManager::CurrentScreenHeight()
{
    return uikit::Screen::Height();
}

namespace {
float ScreenWorldWidth()
{
    const auto* screen = shell::ScreenManager::Instance();
    return screen ? screen->ScreenWorldSpaceWidth() : 0;
}
} // namespace

// This overload takes the width from the screen manager, or 0 if there is none; the other lets the
// caller supply it.
float AdsManager::BannerAdWidthWorld() const
{
    return BannerAdWidthWorld(ScreenWorldWidth());
}

float AdsManager::BannerAdWidthWorld(float screenWorldWidth) const
{
    return BannerLayout::WidthWorld(GetBannerWidth(), CurrentScreenWidth(), screenWorldWidth);
}

float AdsManager::BannerAdRightEdgePositionWorld() const
{
    return BannerAdRightEdgePositionWorld(ScreenWorldWidth());
}

float AdsManager::BannerAdRightEdgePositionWorld(float screenWorldWidth) const
{
    return BannerLayout::RightEdgeWorld(
        _bannerDismissButtonMarginOffset, CurrentScreenWidth(), GetBannerWidth(), screenWorldWidth);
}

// The event goes out after the new height is stored, so a listener that reads it back gets the
// current value. Without the canvas service the reference height passed on is 0.
void AdsManager::CalculateBannerAdContainerHeight()
{
    const auto* canvas = CommonServiceFactory::GetServiceIfExists<shell::RootCanvasInfoService>();
    const float referenceHeight = canvas ? canvas->ReferenceResolution().Y : 0;
    _bannerAdContainerHeight = BannerLayout::ContainerHeight(
        GetBannerHeight(), BannerVerticalPadding(), CurrentScreenHeight(), referenceHeight);
    DomainEvents::Raise(ui::BannerLayoutChangedEvent {});
}

void AdsManager::HandleRepositionBannerAdToAccommodateButtonEvent(
    const RepositionBannerAdToAccommodateButtonEvent& event)
{
    // The shift is stored for BannerLeftMargin before the banner is hidden and shown again. The
    // second step is needed because the margins reach the SDK through PositionAd, on the way to a
    // show.
    _bannerDismissButtonMarginOffset
        = BannerLayout::ShiftFromWorld(event.CanvasSpaceHorizontalOffset, ScreenWorldWidth(), CurrentScreenWidth());
    TryHideBannerAd();
    TryShowBannerAd(false);
}

bool AdsManager::IsBannerShowing() const
{
    if (!SdkReadyOr("Seeing if a banner is shown, but Ads SDK isn't ready"))
        return false;
    return _sdk->IsBannerShowing();
}

bool AdsManager::IsBannerInShowingProcess() const
{
    if (!SdkReadyOr("Seeing if a banner is in showing process, but Ads SDK isn't ready"))
        return false;
    return _sdk->IsBannerInShowingProcess();
}

// A start while the watcher is running is ignored, so repeated calls do not leave several watchers
// raising the same event.
void AdsManager::TryStartBannerLogoVisibilityStateCoroutine()
{
    if (!_bannerLogoVisibilityStateCoroutine.IsRunning())
        _bannerLogoVisibilityStateCoroutine = StartCoroutine(BannerLogoVisibilityStateRoutine());
}

void AdsManager::TryStopBannerLogoVisibilityStateCoroutine()
{
    if (_bannerLogoVisibilityStateCoroutine.IsRunning())
        StopCoroutine(_bannerLogoVisibilityStateCoroutine);
    _bannerLogoVisibilityStateCoroutine = {};
}

// Polls once a frame and raises the event when the state has changed. The last state is a member,
// so a watcher started again compares with what the previous one saw.
engine::Routine AdsManager::BannerLogoVisibilityStateRoutine()
{
    while (true) {
        // Only a ready SDK is asked: the watcher runs every frame and would otherwise warn every frame.
        const bool showing = _adsSDKIsReady && _sdk && _sdk->IsBannerShowing();
        if (showing != _isNativeBannerAdShowing) {
            _isNativeBannerAdShowing = showing;
            DomainEvents::Raise(BannerAdVisibilityChangedEvent::Instance());
        }
        co_await engine::WaitForNextFrame {};
    }
}

engine::Routine AdsManager::BannerVariablesRoutine()
{
    // Set ahead of the waits, because PositionAd may read the padding while this routine is still
    // waiting.
    _bannerAdVerticalPaddingDP = BannerAdVerticalPaddingDP;
    // The container height is worked out once, after both waits; before the first has passed, the
    // SDK may have no banner manager to give a height. _sdk is tested each time because it may be
    // null.
    co_await engine::WaitUntil([this] { return _sdk && _sdk->HasBannerAdsManager(); });
    co_await engine::WaitUntil([] { return shell::SafeAreaHelper::HasNotchInformation; });
    CalculateBannerAdContainerHeight();
}

} // namespace ruvo::ads
