/*
 * Turns domain events into analytics events and profile properties that leave through
 * PellidorPlatform. Awake publishes the service and subscribes the first group of handlers; Start
 * launches a coroutine that subscribes the second group, waits frame by frame until the player is
 * ready, sets the profile's identity and then subscribes the rest. Listen<T> ties an event type to
 * the catalogue's Track overload for it and hands that overload this service to send through. The
 * preloader's end and the pause callbacks share _isApplicationActive and _whenAppClosed, which
 * decide when app_active goes out.
 */
#include "features/analytics/VavoDidoduzoz.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/messages/users/DeviceUserDto.h"
#include "features/analytics/VavoDidoduzozCatalogue.h"
#include "features/feast/IFeastManager.h"
#include "features/friends/ISocialNetworkManager.h"
#include "features/messaging/ClientInAppMessagingService.h"
#include "features/messaging/UserDataService.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/survivor/ISurvivorManager.h"
#include "features/tournaments/ITournamentsXManager.h"
#include "features/tournaments/IVictoryRushManager.h"
#include "features/world/IZaveVirerManager.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"
#include "services/account/AuthenticationManager.h"
#include "services/account/UserService.h"
#include "services/app/AppConfig.h"
#include "services/app/PreferenceStoreExtras.h"
#include "services/core/OrvantaServices.h"
#include "services/sdk/PellidorPlatform.h"

#include <algorithm>
#include <map>
#include <utility>

namespace ruvo::ui {

namespace {

// Asked for at each use: the installed logger factory may change (tests install their own).
std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("VavoDidoduzoz");
}

bool PlayerIsReadyToPlay()
{
    // An installed hook replaces the whole test below; its answer is not combined with the default
    // one.
    if (VavoDidoduzoz::IsReadyToPlay)
        return VavoDidoduzoz::IsReadyToPlay();
    const auto* authentication = AuthenticationManager::Instance();
    // A missing AuthenticationManager counts as not ready, so StartRoutine simply keeps waiting
    // for it.
    return AppConfig::IsOrvantaServicesInitialized && authentication && authentication->IsReadyToPlay();
}

} // namespace

const std::map<RootScreens, std::string>& VavoDidoduzoz::RootScreensEventTable()
{
    // Built on the first call and kept for the rest of the process, so callers may hold the
    // returned reference.
    static const std::map<RootScreens, std::string> table {
        {RootScreens::Goals, "Goals"}, {RootScreens::Lobbies, "EventsLobby"}};
    return table;
}

const std::map<std::string, std::string, std::less<>>& VavoDidoduzoz::LobbyShownEventTable()
{
    // By registered class name: the exact class of the pushed screen, never one derived from it.
    static const std::map<std::string, std::string, std::less<>> table {
        {"DailyTeamGoalLobbyViewModel", "DailyTeamGoal"},
        {"WeeklyChallengeLobbyViewModel", "WeeklyChallenge"},
        {"EventsDMSViewmodel", "Dms"},
        {"TreeClimbV2LobbyContainerViewModel", "TreeClimb"},
        {"WageringLobbyViewModel", "PvpWageringV2"},
    };
    return table;
}

int VavoDidoduzoz::LastTriggeredOnboardingAnalyticsStepIndex()
{
    return PreferenceStoreExtras::Store().GetInt(LastTriggeredOnboardingAnalyticsStepKey, 0);
}

void VavoDidoduzoz::SetLastTriggeredOnboardingAnalyticsStepIndex(int value)
{
    PreferenceStoreExtras::Store().SetInt(LastTriggeredOnboardingAnalyticsStepKey, value);
}

int VavoDidoduzoz::LastTriggeredOnboardingAnalyticsSubStepIndex()
{
    return PreferenceStoreExtras::Store().GetInt(LastTriggeredOnboardingAnalyticsSubStepKey, 0);
}

void VavoDidoduzoz::SetLastTriggeredOnboardingAnalyticsSubStepIndex(int value)
{
    PreferenceStoreExtras::Store().SetInt(LastTriggeredOnboardingAnalyticsSubStepKey, value);
}

int VavoDidoduzoz::NumAppSuccessfulLaunches()
{
    return PreferenceStoreExtras::Store().GetInt(AppSuccessfulLaunchesKey, 0);
}

void VavoDidoduzoz::SetNumAppSuccessfulLaunches(int value)
{
    auto& store = PreferenceStoreExtras::Store();
    store.SetInt(AppSuccessfulLaunchesKey, value);
    store.Save();
}

bool VavoDidoduzoz::IsLeanplumTrackingEnabled()
{
    // Without an onboarding manager the answer is false, so events that take their marketing flag
    // from here go out as plain events.
    const auto* onboarding = CommonServiceFactory::GetSeam<IOnboardingManager>();
    return onboarding && onboarding->HasCompletedOnboarding(OnboardingPhase::CoreLoop);
}

std::int32_t VavoDidoduzoz::TournamentTicketBalance()
{
    const auto* tournaments = CommonServiceFactory::GetSeam<ITournamentsXManager>();
    return tournaments ? tournaments->GetInventoryTournamentTickets(true) : 0;
}

std::int32_t VavoDidoduzoz::FeastTicketBalance()
{
    const auto* feast = CommonServiceFactory::GetSeam<IFeastManager>();
    return feast ? feast->FeastTicketBalance() : 0;
}

std::int32_t VavoDidoduzoz::DMSFreePassBalance()
{
    const auto* world = CommonServiceFactory::GetSeam<IZaveVirerManager>();
    return world ? world->DMSFreePassBalance() : 0;
}

std::int32_t VavoDidoduzoz::SurvivorTicketBalance()
{
    const auto* survivor = CommonServiceFactory::GetSeam<ISurvivorManager>();
    return survivor ? survivor->SurvivorTicketBalance() : 0;
}

std::int32_t VavoDidoduzoz::VictoryRushTicketBalance()
{
    const auto* victoryRush = CommonServiceFactory::GetSeam<IVictoryRushManager>();
    return victoryRush ? victoryRush->VictoryRushTicketBalance() : 0;
}

void VavoDidoduzoz::TrackEvent(const std::string& name, bool isMarketing, const Parms& parms)
{
    // Keys at even positions, each with the value after it; a repeated key keeps the last value. The list keeps
    // the caller's order for the user data below (and for the Tracked listeners).
    std::vector<std::pair<std::string, engine::Value>> pairs;
    analytics::AnalyticsParameters extras;
    // The bound i + 1 < size drops a last key that has no value and also holds for an empty list.
    // For example {"a", 1, "b", 2, "a", 3} leaves a=3, b=2: the second "a" overwrites the value
    // but keeps the first position.
    for (std::size_t i = 0; i + 1 < parms.size(); i += 2) {
        // A key that is not a text is skipped together with its value, so the pairs after it stay
        // aligned.
        const auto* key = parms[i].TryGet<std::string>();
        if (!key)
            continue;
        extras.insert_or_assign(*key, parms[i + 1]);
        const auto same
            = std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.first == *key; });
        if (same != pairs.end())
            same->second = parms[i + 1];
        else
            pairs.emplace_back(*key, parms[i + 1]);
    }
    PellidorPlatform::Instance().TrackCustomEvent(name, extras, isMarketing);
    // Rebuilt from the pairs and not copied from parms, so listeners see the list without skipped
    // or repeated keys.
    Parms sent;
    for (const auto& [key, value] : pairs) {
        sent.emplace_back(key);
        sent.push_back(value);
    }
    Tracked.Invoke(name, isMarketing, sent);
    // Plain events end here; user data and placements belong to marketing events alone.
    if (!isMarketing)
        return;

    // Stored before the placement is triggered, so the values are already in place at that moment.
    // The event "lobby_shown" with the parameter "context" writes "lobby_shown_context".
    for (const auto& [key, value] : pairs)
        UserDataService::Instance().SetUserData(name + "_" + key, value);
    // A missing or uninitialized messaging service costs only the placement: the event and the
    // user data have already gone out, and the trigger is not repeated later. The warning constant
    // begins with the bracket that closes the one opened before the name.
    auto* messaging = CommonServiceFactory::GetServiceIfExists<ClientInAppMessagingService>();
    if (messaging && messaging->IsInitialized())
        messaging->TriggerPlacement(name);
    else
        Log()->Warn("Tried to trigger a placement [" + name + PlacementNotInitializedWarning);
}

void VavoDidoduzoz::SetProfileProperty(const std::string& name, const engine::Value& val, bool)
{
    PellidorPlatform::Instance().SetProfileCustomProperty(name, val);
}

void VavoDidoduzoz::TrackAppActive()
{
    // Until OnPreloaderFinished sets the flag, a resume during loading sends nothing.
    if (!_isApplicationActive)
        return;
    TrackEvent("app_active", IsLeanplumTrackingEnabled());
}

void VavoDidoduzoz::TrackAppOpenFromImessage()
{
    TrackEvent("app_open_from_imessage", IsLeanplumTrackingEnabled());
}

void VavoDidoduzoz::SetPellidorPlatformEmailAndName(const DeviceUserDto* user)
{
    if (!user)
        return;
    auto& platform = PellidorPlatform::Instance();
    if (user->Email)
        platform.SetProfileUserEmail(*user->Email);
    if (user->Name)
        platform.SetProfileUserName(*user->Name);
}

bool VavoDidoduzoz::ShouldTriggerOnboardingAnalytics(int stepIndex, int subStepIndex)
{
    // A step without sub-step passes only above the stored step: with 3 stored, 4 passes and 3
    // does not. A sub-step has to exceed the stored sub-step and its step may equal the stored
    // one: with step 3 and sub-step 1 stored, 3/2 passes, and once 2 is stored the same call fails
    // on 2 < 2. This method only reads; storing the new indices is up to the caller.
    const int last = LastTriggeredOnboardingAnalyticsStepIndex();
    const int lastSub = LastTriggeredOnboardingAnalyticsSubStepIndex();
    if (subStepIndex == -1)
        return last < stepIndex;
    return lastSub < subStepIndex && last <= stepIndex;
}

void VavoDidoduzoz::Awake()
{
    // The pointer is built on an empty shared_ptr, so it owns nothing and never deletes the
    // component. The locator therefore does not keep this object alive, and OnDestroy must take
    // both registrations back.
    CommonServiceFactory::Register<VavoDidoduzoz>(std::shared_ptr<VavoDidoduzoz>(std::shared_ptr<void>(), this));
    CommonServiceFactory::Register<IMessengerAppOpenTracker>(
        std::shared_ptr<IMessengerAppOpenTracker>(std::shared_ptr<void>(), this));
    RegisterWakeHandlers();
}

void VavoDidoduzoz::Start()
{
    StartCoroutine(StartRoutine());
}

void VavoDidoduzoz::OnDestroy()
{
    // The service lives for the process; a world torn down (tests, a restart) takes its handlers with it.
    _handlers.Clear();
    // Compared with this so that a service registered later by another instance is not removed by
    // the old one's destruction.
    if (CommonServiceFactory::GetServiceIfExists<VavoDidoduzoz>() == this)
        CommonServiceFactory::Unregister<VavoDidoduzoz>();
    if (CommonServiceFactory::GetServiceIfExists<IMessengerAppOpenTracker>() == this)
        CommonServiceFactory::Unregister<IMessengerAppOpenTracker>();
}

template<class T> void VavoDidoduzoz::Listen()
{
    // The Track overload is chosen at compile time from T, so listening to a type without a
    // catalogue entry does not build. The lambda keeps a bare this, which is why OnDestroy clears
    // _handlers.
    _handlers.Listen<T>([this](const T& event) { catalogue::Track(*this, event); });
}

void VavoDidoduzoz::RegisterWakeHandlers()
{
    Listen<analytics::LoginFlowEvent>();
    Listen<shell::ConnectivityViewChangedEvent>();
    Listen<analytics::UsernameSelectionAnalyticsEvent>();
    // This event goes to a method of the service because it changes the service's own state, the
    // active flag and the launch count, before anything is sent.
    _handlers.Listen<shell::PreloaderFinishedEvent>(
        [this](const shell::PreloaderFinishedEvent&) { OnPreloaderFinished(); });
    Listen<RootViewChangedEvent>();
    Listen<RootViewActivePageChangedEvent>();
}

void VavoDidoduzoz::RegisterStartHandlers()
{
    Listen<FtueEvent>();
    Listen<FtueV2Event>();
    Listen<shell::GdprConsentEvent>();
    Listen<PushMessageReceivedEvent>();
    Listen<FacebookUserInfoAddedEvent>();
}

void VavoDidoduzoz::RegisterReadyHandlers()
{
    Listen<UserInfoUpdatedEvent>();
    Listen<TutorialCompletedEvent>();
    Listen<AchievementClaimedEvent>();
    Listen<PvPGameStartedEvent>();
    Listen<PurchaseCreditedEvent>();
    Listen<PurchaseAttemptedEvent>();
    Listen<AwardClaimedEvent>();
    Listen<MarqueeRaiseDeeplinkEvent>();
    Listen<LeftStoreWithoutPurchasingEvent>();
    Listen<LeveledUpEvent>();
    Listen<LevelUpOverlayAcceptedEvent>();
    Listen<PlayedTurnEvent>();
    Listen<EventNeedsInventoryEvent>();
    Listen<GamesListUpdatedEvent>();
    Listen<GameOverEvent>();
    Listen<DMSGameOverEvent>();
    Listen<GameOverAcceptedEvent>();
    Listen<shell::PushPermissionRequestEvent>();
    Listen<FtueLessonPresentedEvent>();
    Listen<InventoryUpdatedEvent>();
    Listen<MyFamilyUpdatedEvent>();
    Listen<FacebookConnectedEvent>();
    Listen<UserLoggedInEvent>();
    Listen<StoreShownEvent>();
    Listen<VanityItemEquippedEvent>();
    Listen<UXV5AnalyticsEvent>();
    Listen<FamilyLobbyAnalyticsEvent>();
    Listen<WeeklyChallengeRewardReceivedEvent>();
    Listen<WeeklyChallengeGoalEarnedEvent>();
    Listen<FamilyBundleDetailEvent>();
    Listen<GameStartedEvent>();
    Listen<PopupActionEvent>();
    Listen<DailyGiftingEarlyExitEvent>();
    Listen<DailyGiftingGiveUpEvent>();
    Listen<DailyGiftingStageSuccessEvent>();
    Listen<FavoriteEvent>();
    Listen<StoreSaleEntryPointTappedEvent>();
    Listen<RewardFlowDismissedEvent>();
    Listen<BannerAdsAnalyticsEvent>();
    Listen<LeaguePromotionCompletedEvent>();
    Listen<UnableToSubmitTurnEvent>();
    Listen<GameLoadErrorEvent>();
    // The classic gameboard's fast-play entry, beside the catalogue's game rows.
    Listen<FastPlayEnteredEvent>();
}

engine::Routine VavoDidoduzoz::StartRoutine()
{
    // Subscribed ahead of the wait below, since onboarding, consent and push events can be raised
    // before the player is ready.
    RegisterStartHandlers();
    // Runs as a coroutine of its own, so a device token that comes late or not at all does not
    // hold up the ready stage.
    StartCoroutine(LogDeviceToken());
    // Asks once per frame with no time limit; if the player is ready at once the loop never
    // suspends.
    while (!PlayerIsReadyToPlay())
        co_await engine::WaitForNextFrame {};
    // Comes before the ready handlers, so a known user's id has been handed to the platform before
    // the first event of that stage.
    SetProfileIdentity();
    StartCoroutine(SetPlayerXpLevel());
    // Covers a connection that already exists at this point; one made later arrives as a
    // FacebookConnectedEvent, whose handler is registered just below.
    if (const auto* social = CommonServiceFactory::GetSeam<ISocialNetworkManager>(); social && social->IsConnected())
        SetProfileProperty("fb_connected", true);
    RegisterReadyHandlers();
}

void VavoDidoduzoz::SetProfileIdentity()
{
    auto& platform = PellidorPlatform::Instance();
    const auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
    const DeviceUserDto* user = users ? users->User().get() : nullptr;
    // Without a user the id, e-mail and name are left out, while the store and the app name below
    // are still set.
    if (user) {
        platform.SetProfileUserId(std::to_string(user->Id), true);
        SetPellidorPlatformEmailAndName(user);
    }
    platform.SetProfileStore(PellidorPlatformEnums::Store::Google);
    SetProfileProperty("shorthand_app_name", std::string(AppConfig::ShorthandAppName));
}

engine::Routine VavoDidoduzoz::LogDeviceToken()
{
    for (;;) {
        auto token = PellidorPlatform::Instance().DeviceToken();
        // An empty token means none is available yet. The first one found is handed over and ends
        // the routine, so later changes are not followed here.
        if (!token.empty()) {
            OrvantaServices::SetTessarinToken(std::move(token));
            co_return;
        }
        co_await engine::WaitForNextFrame {};
    }
}

engine::Routine VavoDidoduzoz::SetPlayerXpLevel()
{
    for (;;) {
        // Waits for the loaded cache so that no level is sent before the real one is known. The
        // value is sent once; later levels reach the profile through LeveledUpEvent.
        if (const auto* awards = CommonServiceFactory::GetSeam<IAwardsLevel>(); awards && awards->CacheLoaded()) {
            SetProfileProperty("player_level", awards->Level());
            co_return;
        }
        co_await engine::WaitForNextFrame {};
    }
}

void VavoDidoduzoz::OnPreloaderFinished()
{
    // Must be set before TrackAppActive, which returns without sending while the flag is false.
    _isApplicationActive = true;
    SetNumAppSuccessfulLaunches(NumAppSuccessfulLaunches() + 1);
    TrackAppActive();
}

void VavoDidoduzoz::OnApplicationPause(bool paused)
{
    const auto now = GetWorld().GetTime().Clock().Monotonic();
    auto& platform = PellidorPlatform::Instance();
    if (paused) {
        platform.LeaveErrorReportingBreadcrumb("App paused");
        _whenAppClosed = now;
        return;
    }
    // A resume without a recorded pause or after a short one is ignored. Paused at 100 s, a resume
    // at 150 s gives 50 s and returns, while one at 190 s gives exactly 90 s and counts.
    if (!_whenAppClosed || now - *_whenAppClosed < ResumeThreshold)
        return;
    platform.LeaveErrorReportingBreadcrumb("App unpaused");
    platform.TrackAppOpen();
    // Still subject to the active flag: a long pause before the preloader has finished reports the
    // app open above but no app_active.
    TrackAppActive();
}

} // namespace ruvo::ui
