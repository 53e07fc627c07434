/*
 * Runs the overlay from which the player starts a new game, from the push on the root view stack
 * to the hand-over to a manager or a deep link. Open takes the registered overlay or loads its
 * scene; Show then stores the origin, reads the event data and pushes. The origin in _invokedFrom
 * later decides the start contexts and the analytics. _removeAllViewsBelow is set by a command and
 * consumed when the way out has ended. One-second ticks run while an event is held and stop when
 * the overlay is disabled. Start makes the subscriptions that OnDestroy undoes.
 */
#include "features/lobby/NewGameOverlayViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/games/GameGetResponse.h"
#include "core/games/StartContext.h"
#include "features/ads/BannerAds.h"
#include "features/friends/FacebookConnectedEvent.h"
#include "features/friends/ISocialNetworkManager.h"
#include "features/highrollers/IPVPWageringManager.h"
#include "features/lobby/TurnCardEvents.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/showdown/ITowersManager.h"
#include "features/world/IZaveVirerManager.h"
#include "game/manager/GamesManager.h"
#include "game/manager/RematchListManager.h"
#include "services/analytics/FtueV2Event.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/app/AppConfig.h"
#include "services/core/DomainEvents.h"
#include "services/network/ServerDateTime.h"
#include "services/notifications/DeepLinkManager.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/overlays/BusySpinner.h"
#include "ui/widgets/CentralTimer.h"

#include <cstdio>

namespace ruvo::ui {

namespace {

ILogger& Log()
{
    static const auto logger = LogManager::Instance().GetLogger("NewGameOverlayViewModel");
    return *logger;
}

// A handle and not a raw pointer, so that an overlay destroyed with its scene reads as none. Open
// relies on this to choose between showing the overlay and loading it.
engine::Handle<engine::Component> g_registered;

// Looked up on each call and null while no stack is registered, so callers test the result before
// they push or pop.
RootViewStack* Stack()
{
    return CommonServiceFactory::GetServiceIfExists<RootViewStack>();
}

IZaveVirerManager* World()
{
    return CommonServiceFactory::GetServiceIfExists<IZaveVirerManager>();
}

// Server time and not the device's clock: event starts and ends are compared with it, and a
// wrongly set device would otherwise shift the countdown.
DateTime Now()
{
    return ServerClock::ApproximateServerTime().UtcNow();
}

} // namespace

NewGameOverlayViewModel::NewGameOverlayViewModel() = default;
NewGameOverlayViewModel::~NewGameOverlayViewModel() = default;

// The strings are the names the scene binds to, and RaisePropertyChanged further down announces
// changes under the same names. A rename has to be made in both places, as the compiler does not
// compare them.
void NewGameOverlayViewModel::Register(engine::TypeRegistry& registry)
{
    using N = NewGameOverlayViewModel;
    registry.Define<N, ViewModel>("NewGameOverlayViewModel")
        .Creatable()
        .Property("MatchMeFTUEIsActive", &N::MatchMeFTUEIsActive)
        .Property("HomeLobbyV2IsCoreOnboarding", &N::HomeLobbyV2IsCoreOnboarding)
        .Property("HomeLobbyV2IsTaskListNewGameOnboarding", &N::HomeLobbyV2IsTaskListNewGameOnboarding)
        .Property("HomeLobbyV2OnboardingAnyType", &N::HomeLobbyV2OnboardingAnyType)
        .Property("ShouldHighlightSmartMatch", &N::ShouldHighlightSmartMatch)
        .Property("ShouldBlockHighRollersButton", &N::ShouldBlockHighRollersButton)
        .Property("IsHighRollersUnlocked", &N::IsHighRollersUnlocked)
        .Property("ShowNewGameOverlayPrompt", &N::ShowNewGameOverlayPrompt)
        .Property("ShouldBlockInvitePallos", &N::ShouldBlockInvitePallos)
        .Property("ShowSmartMatchInactivityIndicator", &N::ShowSmartMatchInactivityIndicator)
        .Property("IsSimpleUx", &N::IsSimpleUx)
        .Property("IsBannerActive", &N::IsBannerActive)
        .Property("SegueOutLeft", &N::SegueOutLeft)
        .Property("SegueInLeft", &N::SegueInLeft)
        .Property("DMSText", &N::DMSText)
        .Property("ZaveVirerEntryActive", &N::ZaveVirerEntryActive)
        .Property("ZaveVirerPTRIsActive", &N::ZaveVirerPTRIsActive)
        .Property("PTRRewardsWaiting", &N::PTRRewardsWaiting)
        .Property("ZaveVirerComingSoon", &N::ZaveVirerComingSoon)
        .Property("NoAvailableZaveVirerEvent", &N::NoAvailableZaveVirerEvent)
        .Property("ZaveVirerLockedOverlayActive", &N::ZaveVirerLockedOverlayActive)
        .Property("ZaveVirerIsBlocked", &N::ZaveVirerIsBlocked)
        .Property("ShowZaveVirerEventTime", &N::ShowZaveVirerEventTime)
        .Property("NextZaveVirerEventCountdown", &N::NextZaveVirerEventCountdown)
        .Method("CreateSmartMatch", &N::CreateSmartMatch)
        .Method("OnClickPlayWithPallos", &N::OnClickPlayWithPallos)
        .Method("ShowRematch", &N::ShowRematch)
        .Method("ShowUsernamePrompt", &N::ShowUsernamePrompt)
        .Method("CreateLocalGame", &N::CreateLocalGame)
        .Method("ShowInvite", &N::ShowInvite)
        .Method("ShowHighRollers", &N::ShowHighRollers)
        .Method("OpenHighRollersLobby", &N::OpenHighRollersLobby)
        .Method("OnClickTournaments", &N::OnClickTournaments)
        .Method("OnClickDMS", &N::OnClickDMS)
        .Method("Dismiss", &N::Dismiss);
}

// An empty handle gives null here, since dynamic_cast of a null pointer is null.
NewGameOverlayViewModel* NewGameOverlayViewModel::Registered()
{
    return dynamic_cast<NewGameOverlayViewModel*>(g_registered.Get());
}

// Replaces whatever is registered, unlike Show, which fills the registration when it is empty.
void NewGameOverlayViewModel::SetRegistered(NewGameOverlayViewModel* overlay)
{
    g_registered = engine::Handle<engine::Component>(overlay);
}

IOnboardingManager* NewGameOverlayViewModel::Onboarding() const
{
    return CommonServiceFactory::GetServiceIfExists<IOnboardingManager>();
}

// ---- showing and hiding

void NewGameOverlayViewModel::Show(const std::function<void(NewGameOverlayViewModel&)>& beforePush)
{
    // Covers an overlay shown before its Start has registered it; one that is registered already
    // keeps its place.
    if (!Registered())
        g_registered = engine::Handle<engine::Component>(this);
    // Runs before everything that follows, so the origin Open sets here is known by the time the
    // overlay can be tapped.
    if (beforePush)
        beforePush(*this);
    RefreshZaveVirerData();
    auto* stack = Stack();
    bool banner = false;
    // Has to be read before the push: afterwards the overlay itself is on top and the cast to the
    // root view model fails. Without a stack, or with another screen on top, the banner counts as
    // inactive.
    if (auto* root = dynamic_cast<ApplicationRootViewModelVeo*>(stack ? stack->GetViewModelOnTop() : nullptr)) {
        const auto* ads = CommonServiceFactory::GetServiceIfExists<IBannerAdsManager>();
        banner = ads && ads->ShouldShowBannerAds() && root->IsBannerActive();
    }
    if (banner != _isBannerActive) {
        _isBannerActive = banner;
        RaisePropertyChanged("IsBannerActive", banner);
    }
    // Without a stack the overlay is prepared but not shown, and the caller is not told.
    if (stack)
        stack->Push(this, true, false);
}

void NewGameOverlayViewModel::Open(const std::string& origin, std::function<void(NewGameOverlayViewModel&)> beforePush)
{
    // Origin and callback are captured by value because the scene loader may call this after Open
    // has returned. The inner lambda can capture by reference, as Show runs it before returning.
    // The origin is set first, so the caller's callback may still change it.
    auto show = [origin, beforePush = std::move(beforePush)](NewGameOverlayViewModel& overlay) {
        overlay.Show([&](NewGameOverlayViewModel& shown) {
            shown.SetInvokedFrom(origin);
            if (beforePush)
                beforePush(shown);
        });
    };
    // An overlay that exists is shown within this call; otherwise the showing waits for the scene,
    // so callers cannot count on it being up when Open returns.
    if (auto* overlay = Registered()) {
        show(*overlay);
        return;
    }
    auto* loader = CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>();
    if (!loader) {
        Log().Warn("No scene loader: the new-game overlay cannot be loaded");
        return;
    }
    loader->LoadSceneForViewModel<NewGameOverlayViewModel>(std::function<void(NewGameOverlayViewModel&)>(show),
        IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim,
        [] { Log().Warn("The new-game overlay's scene could not be loaded"); });
}

// Asks for the type on top and not for this object, so it pops whichever new-game overlay is there
// and leaves other screens alone.
void NewGameOverlayViewModel::HideIfOnTop()
{
    auto* stack = Stack();
    if (stack && dynamic_cast<NewGameOverlayViewModel*>(stack->GetViewModelOnTop()))
        stack->Pop();
}

// Does nothing unless this overlay is the one on top. A second call after the pop therefore cannot
// take the screen below with it, which lets commands call it without checking first.
void NewGameOverlayViewModel::Hide()
{
    auto* stack = Stack();
    if (stack && IsActiveAndOnTopOfViewStack())
        stack->Pop();
}

// Refuses taps while the overlay slides in or out, so a double tap on an entry does not start two
// games.
bool NewGameOverlayViewModel::CanUseEntry() const
{
    return IsActiveAndOnTopOfViewStack() && !IsTransitioning();
}

// Leaving counts as finishing the onboarding step that pointed here, so the step is advanced
// before the overlay goes. The second condition is read after the first advance, and both can
// apply in one dismissal. Outside the onboarding this equals Hide.
void NewGameOverlayViewModel::Dismiss()
{
    if (auto* onboarding = Onboarding()) {
        if (MatchMeFTUEIsActive()) {
            onboarding->AdvanceToNextStep(OnboardingPhase::TaskListNewGame, true, false, -1);
            AnnounceOnboardingProperties();
        }
        if (HomeLobbyV2IsCoreOnboarding()) {
            onboarding->AdvanceToNextStep(OnboardingPhase::CoreLoop, true, false, -1);
            AnnounceOnboardingProperties();
        }
    }
    Hide();
}

void NewGameOverlayViewModel::HandleSegueComplete()
{
    ViewModel::HandleSegueComplete();
    // A segue in ends here as well, but then the overlay is active and the request is kept. The
    // screens below go once the overlay itself is out of sight, so the player does not see them
    // vanish. The flag is cleared so that the next showing does not inherit it.
    if (!IsActiveAndEnabled() && _removeAllViewsBelow) {
        if (auto* stack = Stack())
            stack->RemoveAllViewsBelowTopNonIsolated();
        _removeAllViewsBelow = false;
    }
}

// ---- origins

ruvo::StartContext NewGameOverlayViewModel::ByOrigin(
    ruvo::StartContext eoto, ruvo::StartContext lobby, ruvo::StartContext deeplink) const
{
    // Picks one of three contexts by origin. The recommended games and the big start button share
    // the lobby's: for a smart match both give MainLobbyNewGameMatchMe, while a deep link gives
    // DeeplinkNewGameMatchMe. An origin not listed gives Unknown.
    if (_invokedFrom == InvokedFromEoto)
        return eoto;
    if (_invokedFrom == InvokedFromRecommendedGamesModule || _invokedFrom == InvokedFromBigStartGameButton)
        return lobby;
    if (_invokedFrom == InvokedFromDeeplink)
        return deeplink;
    return StartContext::Unknown;
}

ruvo::StartContext NewGameOverlayViewModel::SmartMatchStartContext() const
{
    return ByOrigin(
        StartContext::EotoNewGameMatchMe, StartContext::MainLobbyNewGameMatchMe, StartContext::DeeplinkNewGameMatchMe);
}

ruvo::StartContext NewGameOverlayViewModel::UsernameStartContext() const
{
    return ByOrigin(StartContext::EotoNewGameUsername, StartContext::MainLobbyNewGameUsername,
        StartContext::DeeplinkNewGameUsername);
}

ruvo::StartContext NewGameOverlayViewModel::FacebookInviteStartContext() const
{
    return ByOrigin(StartContext::EotoNewGamePhantomFacebook, StartContext::MainLobbyNewGamePhantomFacebook,
        StartContext::DeeplinkNewGamePhantomFacebook);
}

// The card and action fields are fixed, the sub-type names the entry, and screen and module follow
// the origin. With an origin not listed here the last two keep the event's defaults and the event
// is still raised.
void NewGameOverlayViewModel::RaiseAnalyticsEventForNewGameOverlay(const std::string& subType) const
{
    UXV5AnalyticsEvent event;
    event.CardType = "new_game_overlay";
    event.CardSubType = subType;
    event.ActionType = "click";
    if (_invokedFrom == InvokedFromEoto) {
        event.ScreenType = "gameboard";
        event.ModuleName = "eoto";
    } else if (_invokedFrom == InvokedFromRecommendedGamesModule) {
        event.ScreenType = "main_lobby";
        event.ModuleName = "start_games";
    } else if (_invokedFrom == InvokedFromBigStartGameButton) {
        event.ScreenType = "main_lobby";
        event.ModuleName = "start_context";
    } else if (_invokedFrom == InvokedFromDeeplink) {
        // A deep link can open the overlay over different screens, so the screen type is asked
        // from the root here instead of being fixed as in the other branches. It is empty without
        // a root.
        const auto* root = ApplicationRootViewModelVeo::Instance();
        event.ScreenType = root ? root->CurrentActiveScreenType() : std::string();
        event.ModuleName = "deeplink";
    }
    DomainEvents::Raise(event);
}

void NewGameOverlayViewModel::RaiseDeepLink(const std::string& link, ruvo::StartContext context) const
{
    if (auto* links = DeepLinkManager::Instance())
        links->RaiseDeepLink(link, context);
    else
        Log().Warn("No deep-link manager to open " + link);
}

// Announces real changes and nothing else. Commands set it before the overlay leaves, since the
// direction must be known when the segue starts; OnEnable sets it back.
void NewGameOverlayViewModel::SetSegueOutLeft(bool value)
{
    if (_segueOutLeft == value)
        return;
    _segueOutLeft = value;
    RaisePropertyChanged("SegueOutLeft", value);
}

// ---- entries

void NewGameOverlayViewModel::CreateSmartMatch()
{
    // Checked before the click is reported, so a refused tap leaves no event. ShowRematch and
    // CreateLocalGame report first and check afterwards, so their numbers include refused taps.
    if (!CanUseEntry())
        return;
    RaiseAnalyticsEventForNewGameOverlay("smart_match");
    auto* games = CommonServiceFactory::GetServiceIfExists<GamesManager>();
    if (!games)
        return;
    auto busy = std::make_shared<IndeterminateOperationPopup>(
        LocalizationManager::GetString("SearchingPalloUsername", std::string("Searching..."),
            std::string("Shown in indeterminate progress spinner popup while searching for an opponent by username"))
            .value_or("Searching..."),
        true);
    // The reply may come after the overlay is destroyed. The callback therefore holds a handle and
    // the shared popup instead of this.
    engine::Handle<NewGameOverlayViewModel> overlay(this);
    games->CreateRandomGame(SmartMatchStartContext(), AppConfig::PreferBots, false,
        [busy, overlay](const ErrorPtr&, const std::shared_ptr<GameGetResponse>& reply) {
            // Released before the reply is looked at, so the spinner goes on failure too.
            busy->ReleaseReservation();
            if (!reply || !reply->Game)
                return; // the games manager showed its create-game alert; the overlay stays
            // The overlay is hidden before the game opens, as Hide works on the top of the stack
            // and would do nothing with a board above it. If it was destroyed meanwhile, the game
            // is opened all the same.
            if (auto* alive = overlay.Get())
                alive->Hide();
            if (auto* manager = CommonServiceFactory::GetServiceIfExists<GamesManager>())
                manager->TryToOpenGame(reply, {}, false);
        });
}

void NewGameOverlayViewModel::OnClickPlayWithPallos()
{
    // Asked before ShowRematch, whose callback dismisses the overlay and can so advance the
    // onboarding this answer depends on.
    if (ShowNewGameOverlayPrompt())
        DomainEvents::Raise(FtueV2Event {"core_onboarding", "play_with_pallos", std::nullopt, false});
    SetSegueOutLeft(true);
    ShowRematch();
    _removeAllViewsBelow = true;
    RaiseAnalyticsEventForNewGameOverlay("MainLobbyNewGamePlayWithPallos");
}

void NewGameOverlayViewModel::ShowRematch()
{
    RaiseAnalyticsEventForNewGameOverlay("match_with_pallos");
    if (!CanUseEntry())
        return;
    auto* rematches = CommonServiceFactory::GetServiceIfExists<RematchListManager>();
    if (!rematches)
        return;
    engine::Handle<NewGameOverlayViewModel> overlay(this);
    // The overlay stays until the rematch list calls back. Dismiss is used and not Hide, so that a
    // running onboarding step advances as well.
    rematches->OpenRematchPallos(
        [overlay] {
            if (auto* alive = overlay.Get())
                alive->Dismiss();
        },
        false);
}

void NewGameOverlayViewModel::ShowUsernamePrompt()
{
    RaiseAnalyticsEventForNewGameOverlay("match_by_username");
    if (!CanUseEntry())
        return;
    // The user-name search belongs to the friends screens, which are not built yet.
    Log().Warn("The user-name search screen is not built: the entry opens nothing");
}

void NewGameOverlayViewModel::CreateLocalGame()
{
    RaiseAnalyticsEventForNewGameOverlay("local_pass_play");
    if (!CanUseEntry())
        return;
    auto* games = CommonServiceFactory::GetServiceIfExists<GamesManager>();
    if (!games)
        return;
    // Hidden first, for the same reason as in CreateSmartMatch. If the game then fails to open,
    // the player is left on the screen below and no started event is raised.
    Hide();
    // A new pass-and-play game: the games manager takes the next local id and opens its board.
    if (games->TryToOpenGame(std::string()))
        DomainEvents::Raise(LocalPassAndPlayGameStartedEvent {});
}

void NewGameOverlayViewModel::ShowInvite()
{
    RaiseAnalyticsEventForNewGameOverlay("invite_friends");
    if (!CanUseEntry())
        return;
    Dismiss();
    // The invite window belongs to the social network's SDK, which this client does not carry.
    Log().Warn("There is no social-network SDK: no invite window opens");
}

void NewGameOverlayViewModel::ShowHighRollers()
{
    RaiseAnalyticsEventForNewGameOverlay("high_rollers");
    auto* wagering = CommonServiceFactory::GetSeam<IPVPWageringManager>();
    // Leaves before Hide, so with high rollers unavailable the overlay stays up and the tap has no
    // effect beyond the reported click.
    if (!wagering || !wagering->IsLobbyAvailable())
        return;
    Hide();
    // Set before the lobby opens, so that it is in place for whatever the opening does with it.
    wagering->SetStartContext(StartContext::NewGamePopup);
    wagering->OnWageringLobbyOpen(std::nullopt);
}

void NewGameOverlayViewModel::OpenHighRollersLobby()
{
    RaiseAnalyticsEventForNewGameOverlay("high_rollers");
    Hide();
    if (auto* wagering = CommonServiceFactory::GetSeam<IPVPWageringManager>())
        wagering->OnWageringLobbyOpen(std::nullopt);
}

void NewGameOverlayViewModel::OnClickTournaments()
{
    SetSegueOutLeft(true);
    RaiseAnalyticsEventForNewGameOverlay("tournaments");
    // The direction is set before this and the link raised after it: the overlay must be popped
    // while it is still on top, before the link can bring up another screen.
    Hide();
    RaiseDeepLink(TournamentsLobbyLink, StartContext::MainLobbyNewGameTournaments);
    // Consumed by HandleSegueComplete when the overlay is out, which then removes the views below
    // the new top.
    _removeAllViewsBelow = true;
    RaiseAnalyticsEventForNewGameOverlay("MainLobbyNewGameTournaments");
}

void NewGameOverlayViewModel::OnClickDMS()
{
    SetSegueOutLeft(true);
    if (CanUseEntry()) {
        RaiseAnalyticsEventForNewGameOverlay("dms");
        // On the framework's host: the overlay leaves the screen while the routine waits.
        TandriApplication::StartApplicationCoroutine(
            OpenShowdownLobbyWhenTowersAreLoaded(), "NewGameOverlayViewModel.OpenShowdownLobby");
    }
    _removeAllViewsBelow = true;
    RaiseAnalyticsEventForNewGameOverlay("MainLobbyNewGameDazuMasterShowdown");
}

engine::Routine NewGameOverlayViewModel::OpenShowdownLobbyWhenTowersAreLoaded()
{
    if (ZaveVirerEntryActive()) {
        // Not tested for null because ZaveVirerEntryActive has just found the manager, and nothing
        // is awaited in between. The id stays empty while no current event is held, and the link
        // is then built without one.
        const auto* world = World();
        std::optional<std::string> id;
        if (_zaveVirerEvent)
            id = _zaveVirerEvent->EventId;
        RaiseDeepLink(world->GenerateZaveVirerLobbyDeeplink(id), StartContext::MainLobbyNewGameDazuMasterShowdown);
        co_return;
    }
    // Bounded: towers that never load leave the player on the screen below, not waiting for good.
    const auto ready = [] {
        const auto* towers = CommonServiceFactory::GetServiceIfExists<ITowersManager>();
        return towers && !towers->IsUpdating() && towers->TowersLoaded();
    };
    // Checks before waiting, so towers that are loaded already cost no delay. The time is counted
    // in poll steps and not measured, so slow frames can stretch the real wait a little beyond the
    // limit.
    for (double waited = 0; !ready() && waited < TowersWaitTimeoutSeconds; waited += TowersPollSeconds)
        co_await engine::WaitForSeconds {static_cast<float>(TowersPollSeconds)};
    // Looked up again because the service may have changed during the wait. The loop ends both on
    // success and on timeout, and this test tells the two apart.
    auto* towers = CommonServiceFactory::GetServiceIfExists<ITowersManager>();
    if (!towers || towers->IsUpdating() || !towers->TowersLoaded()) {
        Log().Warn("The towers did not load in time: the Showdown lobby is not opened");
        co_return;
    }
    // Set before the link is raised, so that the flag stands when the link leads to the lobby.
    towers->SetPopBeforePushingLobby(true);
    RaiseDeepLink(ShowdownLobbyLink, StartContext::MainLobbyNewGameDazuMasterShowdown);
}

// ---- properties

bool NewGameOverlayViewModel::MatchMeFTUEIsActive() const
{
    const auto* onboarding = Onboarding();
    return onboarding
        && onboarding->CurrentTaskListNewGameOnboardingStep() == TaskListNewGameOnboardingStep::MatchMeButton;
}

// Without an onboarding manager the answer is false, that is, the onboarding counts as over and
// the overlay is fully usable.
bool NewGameOverlayViewModel::HomeLobbyV2IsCoreOnboarding() const
{
    const auto* onboarding = Onboarding();
    return onboarding && !onboarding->IsCoreOnboardingComplete();
}

bool NewGameOverlayViewModel::HomeLobbyV2IsTaskListNewGameOnboarding() const
{
    const auto* onboarding = Onboarding();
    return onboarding && onboarding->TaskListIsInProgress(OnboardingPhase::TaskListNewGame, false);
}

bool NewGameOverlayViewModel::HomeLobbyV2OnboardingAnyType() const
{
    return HomeLobbyV2IsCoreOnboarding() || HomeLobbyV2IsTaskListNewGameOnboarding();
}

bool NewGameOverlayViewModel::ShouldHighlightSmartMatch() const
{
    const auto* onboarding = Onboarding();
    return onboarding && onboarding->ShouldHighlightSmartMatch();
}

// High rollers are blocked for two independent reasons: the guidance points at the smart match, or
// no tier is unlocked. Without a wagering manager no tier counts as unlocked, so the button is
// blocked.
bool NewGameOverlayViewModel::ShouldBlockHighRollersButton() const
{
    return ShouldHighlightSmartMatch() || !IsHighRollersUnlocked();
}

bool NewGameOverlayViewModel::IsHighRollersUnlocked() const
{
    const auto* wagering = CommonServiceFactory::GetServiceIfExists<IPVPWageringManager>();
    return wagering && wagering->IsAnyTierUnlocked();
}

bool NewGameOverlayViewModel::ShowNewGameOverlayPrompt() const
{
    const auto* onboarding = Onboarding();
    return onboarding && onboarding->ShowNewGameOverlayPrompt();
}

std::string NewGameOverlayViewModel::DMSText() const
{
    return LocalizationManager::GetString("EventsLobbyDazuMasterShowdown", std::string("Showdown"))
        .value_or("Showdown");
}

bool NewGameOverlayViewModel::ZaveVirerEntryActive() const
{
    const auto* world = World();
    return world && world->IsFeatureActive();
}

// The event must offer it and the player must have unlocked it. A current event whose player data
// was not found gives false.
bool NewGameOverlayViewModel::ZaveVirerPTRIsActive() const
{
    return _zaveVirerEvent && _zaveVirerPlayerEvent && _zaveVirerEvent->PtrEnabled
        && _zaveVirerPlayerEvent->PtrUnlocked;
}

// The first condition has tested both pointers, so the order of the operands matters. An event
// that ends exactly now counts as ended.
bool NewGameOverlayViewModel::PTRRewardsWaiting() const
{
    return ZaveVirerPTRIsActive() && _zaveVirerPlayerEvent->PtrHasRanked && _zaveVirerEvent->EndTime <= Now();
}

bool NewGameOverlayViewModel::ZaveVirerComingSoon() const
{
    return ZaveVirerEntryActive() && !_zaveVirerEvent && !_zaveVirerNextEvent;
}

// With a current event the entry is open. With just a coming one it is locked and shows the
// countdown. With neither it is locked as coming soon, provided the feature is active; when it is
// not, there is no overlay.
bool NewGameOverlayViewModel::ZaveVirerLockedOverlayActive() const
{
    return !_zaveVirerEvent && (ZaveVirerComingSoon() || _zaveVirerNextEvent);
}

bool NewGameOverlayViewModel::ZaveVirerIsBlocked() const
{
    return HomeLobbyV2IsCoreOnboarding() || HomeLobbyV2IsTaskListNewGameOnboarding() || ZaveVirerLockedOverlayActive();
}

std::string NewGameOverlayViewModel::NextZaveVirerEventCountdown() const
{
    if (!_nextZaveVirerEventTimer)
        return {};
    auto left = _nextZaveVirerEventTimer->EndTime - Now();
    // A start that has passed is held at zero, and fractions are cut. Hours are not turned into
    // days: 93784 seconds left give 26:03:04, and 59.9 seconds give 00:00:59.
    const auto seconds = left.Ticks() > 0 ? static_cast<long long>(left.TotalSeconds()) : 0LL;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

// ---- the dice world entry

void NewGameOverlayViewModel::RefreshZaveVirerData()
{
    auto* world = World();
    if (!world || !world->IsFeatureActive())
        return;
    // Everything is cleared first, so that at most one of current and next event is set
    // afterwards; the locked and coming-soon answers build on that. When the feature is inactive
    // the method has already left and the old data stays.
    _nextZaveVirerEventTimer.reset();
    _zaveVirerEvent.reset();
    _zaveVirerNextEvent.reset();
    _zaveVirerPlayerEvent.reset();
    // An event from TryGetNextPTREventToEnd goes before the one with the highest priority. The
    // next event is looked for when both give nothing, and its start becomes the end of the
    // countdown.
    _zaveVirerEvent = world->TryGetNextPTREventToEnd(std::nullopt);
    if (!_zaveVirerEvent)
        _zaveVirerEvent = world->GetHighestPriorityEvent(true, false);
    if (_zaveVirerEvent) {
        _zaveVirerPlayerEvent = world->GetPlayerEventDtoFromEventId(_zaveVirerEvent->EventId);
    } else {
        _zaveVirerNextEvent = world->GetHighestPriorityEvent(false, false);
        if (_zaveVirerNextEvent)
            _nextZaveVirerEventTimer
                = std::make_shared<ClockTimerData>(Now(), _zaveVirerNextEvent->StartTime, nullptr, false);
    }
    // Show can run this again while ticks are on, and the flag then prevents a second
    // subscription. Without an event there is nothing to wait for. If the timer service is absent
    // the flag stays false, so the next refresh tries again.
    if ((_zaveVirerEvent || _zaveVirerNextEvent) && !_centralTimerRunning) {
        if (auto* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>()) {
            // Kept so that unsubscribing reaches the timer that was subscribed to, even if the
            // service locator holds another by then.
            _timer = engine::Handle<engine::Component>(timer);
            timer->OnOneSecondTick.Subscribe(this, [this] { UpdateTick(); });
            _centralTimerRunning = true;
        }
    }
}

void NewGameOverlayViewModel::UpdateTick()
{
    const auto now = Now();
    // A current event is over once its end has passed, a coming one once it has started. Both
    // comparisons are strict: with a start at 12:00:00, a tick at exactly that time still shows
    // 00:00:00 and a later one refreshes.
    const bool ended = _zaveVirerEvent ? _zaveVirerEvent->EndTime < now
                                       : (_zaveVirerNextEvent && _zaveVirerNextEvent->StartTime < now);
    if (!ended) {
        RaisePropertyChanged("NextZaveVirerEventCountdown", NextZaveVirerEventCountdown());
        return;
    }
    // The subscription is given up and the flag cleared before the refresh, which then subscribes
    // again if another event follows. With the flag left set, the refresh would skip that and the
    // new countdown would stand still.
    if (auto* timer = dynamic_cast<CentralTimer*>(_timer.Get()))
        timer->OnOneSecondTick.Unsubscribe(this);
    _centralTimerRunning = false;
    RefreshZaveVirerData();
    AnnounceZaveVirerProperties();
}

// These answers derive from the same few event pointers, so they are raised together after a
// refresh. Raised before it, the bindings would get the old values.
void NewGameOverlayViewModel::AnnounceZaveVirerProperties()
{
    RaisePropertyChanged("ZaveVirerEntryActive", ZaveVirerEntryActive());
    RaisePropertyChanged("ZaveVirerPTRIsActive", ZaveVirerPTRIsActive());
    RaisePropertyChanged("PTRRewardsWaiting", PTRRewardsWaiting());
    RaisePropertyChanged("ZaveVirerLockedOverlayActive", ZaveVirerLockedOverlayActive());
    RaisePropertyChanged("ShowZaveVirerEventTime", ShowZaveVirerEventTime());
    RaisePropertyChanged("NextZaveVirerEventCountdown", NextZaveVirerEventCountdown());
    RaisePropertyChanged("ZaveVirerIsBlocked", ZaveVirerIsBlocked());
    RaisePropertyChanged("ZaveVirerComingSoon", ZaveVirerComingSoon());
}

void NewGameOverlayViewModel::AnnounceOnboardingProperties()
{
    RaisePropertyChanged("HomeLobbyV2IsCoreOnboarding", HomeLobbyV2IsCoreOnboarding());
    RaisePropertyChanged("HomeLobbyV2IsTaskListNewGameOnboarding", HomeLobbyV2IsTaskListNewGameOnboarding());
    RaisePropertyChanged("HomeLobbyV2OnboardingAnyType", HomeLobbyV2OnboardingAnyType());
}

// ---- life cycle

void NewGameOverlayViewModel::Start()
{
    ViewModel::Start();
    g_registered = engine::Handle<engine::Component>(this);
    if (auto* onboarding = Onboarding()) {
        _onboardingToken = onboarding->SubscribePropertyChanged([this](const std::string& name) {
            // The manager announces property names, and this table turns a name back into its
            // phase. Names that belong to no phase match nothing and are ignored.
            for (const auto& [phase, property] : IOnboardingManager::PropertyStartNextStepNames()) {
                if (property != name)
                    continue;
                if (phase == OnboardingPhase::CoreLoop) {
                    // Both are raised because the blocked state of high rollers is computed from
                    // the highlight.
                    RaisePropertyChanged("ShouldHighlightSmartMatch", ShouldHighlightSmartMatch());
                    RaisePropertyChanged("ShouldBlockHighRollersButton", ShouldBlockHighRollersButton());
                } else if (phase == OnboardingPhase::TaskListNewGame && Onboarding()
                    && Onboarding()->CurrentTaskListNewGameOnboardingStep()
                        >= TaskListNewGameOnboardingStep::FindPallo) {
                    RaisePropertyChanged("MatchMeFTUEIsActive", MatchMeFTUEIsActive());
                }
            }
        });
        // Tells OnDestroy whether there is a token to give back, without treating some token value
        // as none.
        _onboardingSubscribed = true;
    }
    auto facebook = DomainEvents::RegisterDomainEventHandler<FacebookConnectedEvent>(
        std::function<void(const FacebookConnectedEvent&)>([this](const FacebookConnectedEvent&) {
            RaisePropertyChanged("ShouldBlockInvitePallos", ShouldBlockInvitePallos());
        }));
    // Any popup closes the overlay at once, without a transition.
    auto popup = DomainEvents::RegisterDomainEventHandler<PopupEvent>(
        std::function<void(const PopupEvent&)>([this](const PopupEvent&) {
            auto* stack = Stack();
            // Acts when this very overlay is on the stack and visible, so a hidden one leaves the
            // stack alone. As no transition runs, the object has to be deactivated by hand on the
            // next line.
            if (stack && stack->GetViewModelTypeInStack<NewGameOverlayViewModel>() == this && IsActiveAndEnabled()) {
                stack->Remove(this, false);
                GetGameObject().SetActive(false);
            }
        }));
    auto back = DomainEvents::RegisterDomainEventHandler<HardwareBackEvent>(
        std::function<void(const HardwareBackEvent&)>([this](const HardwareBackEvent&) {
            // The back key is ignored during both onboardings, so the player cannot leave the
            // guided step that way. Dismiss, in contrast, leaves and advances the step.
            if (!IsActiveAndOnTopOfViewStack() || HomeLobbyV2IsCoreOnboarding()
                || HomeLobbyV2IsTaskListNewGameOnboarding())
                return;
            if (auto* stack = Stack())
                stack->PopV2(this);
        }));
    auto banner = DomainEvents::RegisterDomainEventHandler<BannerLayoutChangedEvent>(
        std::function<void(const BannerLayoutChangedEvent&)>([this](const BannerLayoutChangedEvent&) {
            const auto* ads = CommonServiceFactory::GetServiceIfExists<IBannerAdsManager>();
            _bannerAdLayout = LayoutElementModel(0, 0, 0, ads ? ads->BannerAdContainerHeight() : 0, 0, 0, true, true);
        }));
    // Each entry wraps its own event type and holds its handler, so OnDestroy can undo the four
    // registrations in one loop without knowing the types.
    _unregister.push_back(
        [facebook] { DomainEvents::UnregisterDomainEventHandler<FacebookConnectedEvent>(*facebook); });
    _unregister.push_back([popup] { DomainEvents::UnregisterDomainEventHandler<PopupEvent>(*popup); });
    _unregister.push_back([back] { DomainEvents::UnregisterDomainEventHandler<HardwareBackEvent>(*back); });
    _unregister.push_back([banner] { DomainEvents::UnregisterDomainEventHandler<BannerLayoutChangedEvent>(*banner); });
    const auto* ads = CommonServiceFactory::GetServiceIfExists<IBannerAdsManager>();
    // Done once here as well, because the handler above runs on changes and the banner may have
    // its height already. Without an ads manager the height is 0.
    _bannerAdLayout = LayoutElementModel(0, 0, 0, ads ? ads->BannerAdContainerHeight() : 0, 0, 0, true, true);
    RaisePropertyChanged("MatchMeFTUEIsActive", MatchMeFTUEIsActive());
    AnnounceOnboardingProperties();
}

void NewGameOverlayViewModel::OnEnable()
{
    ViewModel::OnEnable();
    // An entry may have sent the overlay out to the left last time; the next showing starts from
    // the default direction again.
    SetSegueOutLeft(false);
    RaisePropertyChanged("MatchMeFTUEIsActive", MatchMeFTUEIsActive());
    AnnounceOnboardingProperties();
    AnnounceZaveVirerProperties();
}

void NewGameOverlayViewModel::OnDisable()
{
    // Ticks stop while the overlay is hidden, and the refresh in Show starts them again. Clearing
    // the flag is what allows that; the cast gives null if the timer is gone.
    if (_centralTimerRunning)
        if (auto* timer = dynamic_cast<CentralTimer*>(_timer.Get()))
            timer->OnOneSecondTick.Unsubscribe(this);
    _centralTimerRunning = false;
    ViewModel::OnDisable();
}

void NewGameOverlayViewModel::OnDestroy()
{
    ViewModel::OnDestroy();
    for (auto& unregister : _unregister)
        unregister();
    _unregister.clear();
    // The onboarding manager may have been unregistered before the overlay is destroyed, so it is
    // looked up again and skipped when absent.
    if (_onboardingSubscribed)
        if (auto* onboarding = Onboarding())
            onboarding->UnsubscribePropertyChanged(_onboardingToken);
    _onboardingSubscribed = false;
    if (auto* timer = dynamic_cast<CentralTimer*>(_timer.Get()))
        timer->OnOneSecondTick.Unsubscribe(this);
    // Clears its own registration and no other: if a second overlay has registered meanwhile, Open
    // must still find that one.
    if (Registered() == this)
        g_registered = {};
}

} // namespace ruvo::ui
