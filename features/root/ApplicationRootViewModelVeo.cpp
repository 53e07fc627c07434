/*
 * Runs the root screen from its scene's load to its destruction: login at start-up, page switches,
 * navigation back to a page and the onboarding steps these set off. OnLoaded comes first; it finds
 * the services, subscribes the event handlers and collects the page containers. The ActivePage
 * property, deep links and pop-to methods meet in SetActivePage, which runs the onboarding and
 * storefront checks, prepares the slide, changes _activePage and then raises the events.
 * _isTransitioning holds off further switches until a delayed routine clears it. OnDestroy undoes
 * the registrations, because the handlers capture a raw pointer to this object.
 */
#include "features/root/ApplicationRootViewModelVeo.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/games/DataTransferObjectShims.h"
#include "features/events/IEventsLobbyContainer.h"
#include "features/events/IInboxManager.h"
#include "features/friends/PallosOnboarding.h"
#include "features/giftgrab/IDailyGiftingManager.h"
#include "features/goals/GoalsViewModelVeo.h"
#include "features/store/IStorefrontsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "services/account/AuthenticationManager.h"
#include "services/account/UserService.h"
#include "services/analytics/AnalyticStringVariable.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/app/AppConfig.h"
#include "services/content/AssetBundleManager.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "services/core/UriExtensions.h"
#include "services/features/FeatureEvents.h"
#include "services/notifications/DeepLinkEvents.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/framework/startup/PreloaderFinishedEvent.h"
#include "ui/framework/startup/ServiceUtility.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/shell/Preloader.h"
#include "ui/shell/SceneLoader.h"
#include "ui/shell/StartupSeams.h"
#include "ui/transitions/ConcreteSegues.h"
#include "ui/widgets/layout/CanvasOrdering.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

namespace ruvo::ui {

namespace {

using R = ApplicationRootViewModelVeo;

// The logger is looked up on the first call and kept in a function-local static, so nothing here
// needs LogManager during static initialisation.
ILogger& Log()
{
    static const auto logger = LogManager::Instance().GetLogger("ApplicationRootViewModelVeo");
    return *logger;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // The size check must come first: the three-iterator std::equal reads as many characters from
    // b as a has. The casts to unsigned char are needed because std::tolower is undefined for
    // negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Accepts null and answers false, so callers can pass either view of a RootViewChangedEvent
// unchecked. The class name must match exactly, including case.
bool IsViewOfClass(const ViewModel* view, std::string_view className)
{
    return view && IViewModelSceneLoader::ViewModelName(*view) == className;
}

// Looked up afresh on each call and may be null, so callers test the result before they use it.
RootViewStack* Stack()
{
    return CommonServiceFactory::GetServiceIfExists<RootViewStack>();
}

} // namespace

void ApplicationRootViewModelVeo::Register(engine::TypeRegistry& registry)
{
    // Each helper type is registered only if the registry does not know it yet, so another
    // registration may have come first. ViewModelBannerSupport has to be there before the Define
    // below, which names it as the base.
    if (!registry.Find(typeid(ViewModelBannerSupport)))
        ViewModelBannerSupport::Register(registry);
    if (!registry.Find(typeid(ApplicationRootContentViewModel)))
        ApplicationRootContentViewModel::Register(registry);
    if (!registry.Find(typeid(OnboardingDialogViewModel)))
        OnboardingDialogViewModel::Register(registry);
    if (!registry.Find(typeid(OnboardingStepHighlight)))
        OnboardingStepHighlight::Register(registry);
    auto type = registry.Define<R, ViewModelBannerSupport>("ApplicationRootViewModelVeo");
    type.Creatable()
        .Method("OnLoaded", &R::OnLoaded)
        .Method("FadeIn", &R::FadeIn)
        .Method("FadeOut", &R::FadeOut)
        .Method("PopToEventsLobby", &R::PopToEventsLobby)
        .Method("PopToGoals", &R::PopToGoals)
        .Method("PopToPallos", &R::PopToPallos)
        .Method("PopToStore", &R::PopToStore)
        .Property("ActivePage", &R::ActivePageNumber, &R::SetActivePageNumber);
    // Guidance properties get a getter but no setter: bindings can read them, and changes reach
    // the scene by re-announcing the name.
    for (const auto& property : GuidancePropertyTable())
        type.Property(std::string(property.Name), property.Getter);
}

// --- Analytics names

std::string ApplicationRootViewModelVeo::ScreenTypeOf(RootScreens page)
{
    switch (page) {
    case RootScreens::MainLobby:
        return "main_lobby";
    case RootScreens::Goals: {
        // The goals page is the one page whose name depends on a tab. A goals screen that is not
        // registered, or is of another class, counts as "goals_general".
        const auto* goals
            = dynamic_cast<const GoalsViewModelVeo*>(CommonServiceFactory::GetServiceIfExists<IGoalsScreen>());
        return goals && goals->ActiveTab() == GoalsViewModelVeo::Tabs::Achievements ? "goals_achievements"
                                                                                    : "goals_general";
    }
    case RootScreens::Lobbies:
        return "events_lobby";
    case RootScreens::Pallos:
        return "pallo_list";
    case RootScreens::Store:
        return "store";
    }
    // Reached only by a value outside the five pages, which SetActivePageNumber can produce since
    // it casts a plain integer.
    return "";
}

std::string ApplicationRootViewModelVeo::CardTypeOf(RootScreens page)
{
    // Names the page a tap leads to, where ScreenTypeOf names the page it came from. The two
    // differ for Lobbies ("events" against "events_lobby") and Pallos ("friend_list" against
    // "pallo_list"), and an unknown value falls back to "main_lobby" instead of an empty string.
    switch (page) {
    case RootScreens::MainLobby:
        return "main_lobby";
    case RootScreens::Goals:
        return ScreenTypeOf(page);
    case RootScreens::Lobbies:
        return "events";
    case RootScreens::Pallos:
        return "friend_list";
    case RootScreens::Store:
        return "store";
    }
    return "main_lobby";
}

std::string ApplicationRootViewModelVeo::CurrentActiveScreenType()
{
    const auto* root = Instance();
    return root ? ScreenTypeOf(root->ActivePage()) : std::string();
}

// --- Loading

template<class T> void ApplicationRootViewModelVeo::Listen(std::function<void(const T&)> handler)
{
    // The closure keeps its own copy of the registration result, so OnDestroy can hand exactly
    // this handler back without knowing the event type T. Handlers added through Listen need no
    // further clean-up code.
    auto registered = DomainEvents::RegisterDomainEventHandler<T>(std::move(handler));
    _unregister.push_back([registered] { DomainEvents::UnregisterDomainEventHandler<T>(*registered); });
}

void ApplicationRootViewModelVeo::OnLoaded()
{
    // A repeated "OnLoaded" message is ignored; a second pass would subscribe all handlers again
    // and start a second login routine.
    if (_loaded)
        return;
    _loaded = true;
    _instance = engine::Handle<engine::Component>(this);
    // The shared_ptr aliases an empty owner: it points at this object but has no reference count
    // and never deletes it. The service entries therefore do not keep the root alive, and
    // OnDestroy has to remove them.
    CommonServiceFactory::Register<ApplicationRootViewModelVeo>(
        std::shared_ptr<ApplicationRootViewModelVeo>(std::shared_ptr<void>(), this));
    CommonServiceFactory::Register<IMainMenuViewModel>(
        std::shared_ptr<IMainMenuViewModel>(std::shared_ptr<void>(), this));
    _onboardingManager = CommonServiceFactory::GetSeam<IOnboardingManager>();
    _storefrontsManager = CommonServiceFactory::GetSeam<IStorefrontsManager>();
    // The manager is optional. This subscription and the one further down have separate tokens,
    // and both are given back in OnDestroy.
    if (_onboardingManager)
        _phaseSubscription = _onboardingManager->SubscribePropertyChanged(
            [this](const std::string& name) { OnOnboardingPhaseNextStep(name); });
    // The root's own object runs the routine: it stays active for the life of the main scene.
    StartCoroutine(PresentLogin());

    Listen<DeepLinkRequestedEvent>([this](const DeepLinkRequestedEvent& link) { OnDeepLinkRequested(link); });
    Listen<RootViewChangedEvent>([this](const RootViewChangedEvent& change) { OnRootViewChanged(change); });
    Listen<shell::PreloaderFinishedEvent>([this](const shell::PreloaderFinishedEvent&) { CheckStartCoreOnboarding(); });
    Listen<PallosMessagesRefreshedFTUEEvent>(
        [this](const PallosMessagesRefreshedFTUEEvent&) { Reannounce({"ShowOnboardingPallosMessagesPrompt"}); });
    Listen<FeaturesUpdatedEvent>([this](const FeaturesUpdatedEvent&) { OnFeaturesUpdated(); });
    // The two Pallos prompts and the dimmer are re-announced only when Pallos is the page being
    // left or entered; a switch from Store to Goals leaves them alone.
    Listen<RootViewActivePageChangedEvent>([this](const RootViewActivePageChangedEvent& changed) {
        if (changed.ActiveScreen == RootScreens::Pallos || changed.PrevScreen == RootScreens::Pallos)
            Reannounce({"ShowOnboardingPallosMessagesPrompt", "ShowOnboardingPallosFavouritesPrompt",
                "DisableDimmerOnboardingPallosMessagesPrompt"});
    });
    Listen<PallosContentChangedEvent>(
        [this](const PallosContentChangedEvent& changed) { OnPallosContentChanged(changed); });
    Listen<OnboardingCompletedEvent>(
        [this](const OnboardingCompletedEvent& completed) { OnOnboardingCompleted(completed); });
    Listen<FavoritesChangedEvent>(
        [this](const FavoritesChangedEvent&) { Reannounce({"ShowOnboardingPallosFavouritesPrompt"}); });
    if (_onboardingManager)
        _propertySubscription = _onboardingManager->SubscribePropertyChanged(
            [this](const std::string& name) { OnOnboardingManagerPropertyChanged(name); });

    CollectContentViewModels();
    if (_onboardingManager && (ShouldShowTaskListAfterClose() || ShouldShowTaskListOrNewsfeedReminders()))
        Advance(OnboardingPhase::TaskListIntroduction);
    // The banner routine starts here only for players who have already completed the core loop
    // onboarding.
    if (_onboardingManager && _onboardingManager->HasCompletedOnboarding(OnboardingPhase::CoreLoop))
        StartCoroutine(WaitTillReadyToPlayThenTryShowBannerAd());
}

// Waits for the services, then takes one of two ways. With a logged-in user it sets
// HasCompletedLogin and ends, leaving the canvas order as it is; otherwise it lowers the canvas,
// loads the login scene, waits for readiness and calls the PresentLoginScreen hook.
engine::Routine ApplicationRootViewModelVeo::PresentLogin()
{
    while (!OrvantaServices::IsInitialized)
        co_await engine::WaitForNextFrame {};
    auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
    if (users && users->IsLoggedIn()) {
        if (auto* authentication = AuthenticationManager::Instance())
            authentication->HasCompletedLogin = true;
        co_return;
    }
    // Puts the root at -100 before the login scene is loaded, so the root lies behind it. FadeIn
    // later raises the order to 1.
    SetCanvasSortingOrder(BehindBackgroundSortingOrder);
    auto* loader = CommonServiceFactory::GetServiceIfExists<shell::SceneLoader>();
    // Without a loader or a registered scene the routine only logs and carries on, so the hook
    // below is still called.
    if (loader && GetWorld().IsSceneRegistered(LoginSceneName))
        loader->LoadSceneImmediate(LoginSceneName);
    else
        Log().Info(std::string("There is no login scene \"") + LoginSceneName + "\" to load");
    co_await engine::WaitForNextFrame {};
    // The result of the wait is not looked at: readiness and the 5 second timeout both lead on to
    // the login screen, so a login that never reports ready cannot hold up start-up for good.
    engine::WaitWhile notReady([] { return !shell::StartupSeams::LoginReadyToShow(); }, LoginReadyTimeoutSeconds);
    co_await notReady;
    if (auto* preloader = CommonServiceFactory::GetServiceIfExists<shell::PreloaderViewModel>())
        StartCoroutine(preloader->TweenOutTipForNewOrReturningUser());
    PresentLoginScreen(*this);
}

void ApplicationRootViewModelVeo::SetCanvasSortingOrder(int order)
{
    // Does nothing when no parent carries a ChangeCanvasSortingOrder.
    if (auto* sorting = GetComponentInParent<ChangeCanvasSortingOrder>(true))
        sorting->SetCanvasSortOrder(order);
}

// Rebuilds the container list and the page-to-index map together. An index is a position in the
// order the child search returns, not the page's enum number, and PrepareTransitionForPage takes
// the slide direction from it.
void ApplicationRootViewModelVeo::CollectContentViewModels()
{
    _contentViewModels.clear();
    _indexOrderForContentViewModels.clear();
    for (auto* container : GetComponentsInChildren<ApplicationRootContentViewModel>(true)) {
        container->SegueFinished = [this] { OnPageSegueFinished(); };
        // The size is read before the container is appended, so the first container gets index 0.
        // A second container for the same page overwrites the map entry, which leaves the map
        // smaller than the list.
        _indexOrderForContentViewModels[container->RootScreen()] = static_cast<int>(_contentViewModels.size());
        _contentViewModels.emplace_back(container);
    }
}

// Polls once a frame in two stages and then tries to show the banner. Neither stage has a timeout.
engine::Routine ApplicationRootViewModelVeo::WaitTillReadyToPlayThenTryShowBannerAd()
{
    const auto notReady = [] {
        const auto* authentication = AuthenticationManager::Instance();
        return !(AppConfig::IsOrvantaServicesInitialized && authentication && authentication->IsReadyToPlay());
    };
    // The start-up's critical section: the first-run flow holds everything back while it lasts.
    const auto critical
        = [] { return AssetBundleManager::IsCriticalSection && AssetBundleManager::IsCriticalSection(); };
    // This stage ends as soon as one of the two conditions is false: the player is ready to play,
    // or no critical section is running. An unset IsCriticalSection hook counts as not running.
    while (notReady() && critical())
        co_await engine::WaitForNextFrame {};
    // Services are looked up again on each poll, so a loader or config manager that is registered
    // late is still found.
    const auto settled = [] {
        const auto* loader = CommonServiceFactory::GetServiceIfExists<shell::SceneLoader>();
        const auto* config = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
        return loader && loader->MainScenesLoaded && config && config->DownloadSettingsComplete();
    };
    while (!settled())
        co_await engine::WaitForNextFrame {};
    TryShowBanner();
}

// --- Pages

void ApplicationRootViewModelVeo::SetActivePage(RootScreens value)
{
    // Choosing the current page again, or any page during a slide, has no effect: no event, no
    // analytics and no onboarding check.
    if (value == _activePage || _isTransitioning)
        return;
    // Has to run before the two steps below. It compares the new page with the old _activePage, to
    // notice that Store is being left for instance, and it returns at once when _isTransitioning
    // is set, which PrepareTransitionForPage does.
    ChecksRootScreenChange(value, false);
    const auto previous = _activePage;
    // Reads _activePage as the page to slide away from, so the field may change only afterwards.
    PrepareTransitionForPage(value);
    _activePage = value;
    // Going from the main lobby to the events page reports screen type "main_lobby" and card type
    // "events". Pop-to calls and deep links come through here too and are reported in the same
    // way.
    UXV5AnalyticsEvent tap;
    tap.ScreenType = ScreenTypeOf(previous);
    tap.ModuleName = UXV5AnalyticsEvent::ModuleNameBottomTabBar;
    tap.CardType = CardTypeOf(value);
    tap.ActionButton = UXV5AnalyticsEvent::ActionButtonNavBarButton;
    tap.ActionType = UXV5AnalyticsEvent::ActionTypeClick;
    DomainEvents::Raise(tap);
    // Listeners see a fixed order: will change, the bound property, changed, entered. _activePage
    // already holds the new page during the first of them, so a handler that needs the old one
    // must take it from the event.
    DomainEvents::Raise(RootViewActivePageWillChangeEvent {value, previous});
    RaisePropertyChanged("ActivePage", engine::Value(static_cast<std::int32_t>(value)));
    DomainEvents::Raise(RootViewActivePageChangedEvent {value, previous});
    DomainEvents::Raise(RootViewPageEnteredEvent {value});
    if (_defaultScreenType)
        _defaultScreenType->Value = ScreenTypeOf(_activePage);
}

// Returns null for a page without a container and for a container that has since been destroyed,
// as the list holds handles and not owning pointers.
ApplicationRootContentViewModel* ApplicationRootViewModelVeo::ContainerOf(RootScreens page) const
{
    const auto index = _indexOrderForContentViewModels.find(page);
    if (index == _indexOrderForContentViewModels.end() || index->second >= static_cast<int>(_contentViewModels.size()))
        return nullptr;
    return _contentViewModels[static_cast<std::size_t>(index->second)].Get();
}

void ApplicationRootViewModelVeo::PrepareTransitionForPage(RootScreens destination)
{
    // The sizes differ when two containers claim the same page. The indexes are then no reliable
    // order, so no edge or page lock is set, while SetActivePage still switches the page.
    if (destination == _activePage || _contentViewModels.size() != _indexOrderForContentViewModels.size())
        return;
    const auto from = _indexOrderForContentViewModels.find(_activePage);
    const auto to = _indexOrderForContentViewModels.find(destination);
    if (from == _indexOrderForContentViewModels.end() || to == _indexOrderForContentViewModels.end())
        return;
    // With containers at indexes 0 to 4, going from 1 to 3 gives Right and going from 3 to 1 gives
    // Left.
    const auto edge = from->second <= to->second ? TransitionEdge::Right : TransitionEdge::Left;
    double segueTime = 0;
    // Both pages get the same edge, so that they move as a pair. The length of the lock comes from
    // the page being left; if that page has no SlideSegue it stays 0.
    for (auto* container : {ContainerOf(_activePage), ContainerOf(destination)}) {
        auto* segue = container ? container->GetGameObject().GetComponent<SlideSegue>() : nullptr;
        if (!segue)
            continue;
        segue->edge = edge;
        if (container == ContainerOf(_activePage))
            segueTime = segue->segueTime;
    }
    _isTransitioning = true;
    // On the framework host, so that a root hidden or switched off mid-slide still lets go of its page lock.
    TandriApplication::StartApplicationCoroutine(
        EndTransitionAfter(engine::Handle<ApplicationRootViewModelVeo>(this), segueTime), "EndTransition");
}

// Static and given a handle instead of this, because the routine runs on the application host and
// can outlive the root. If the root is gone after the wait, nothing is touched.
engine::Routine ApplicationRootViewModelVeo::EndTransitionAfter(
    engine::Handle<ApplicationRootViewModelVeo> root, double seconds)
{
    co_await engine::WaitForSeconds {seconds};
    if (auto* alive = root.Get())
        alive->_isTransitioning = false;
}

// Runs what entering a page sets off: first the onboarding for that page, if there is a manager,
// then the storefront refreshes. It does not change the page itself. OnRootViewChanged passes true
// for ignoreEqualCheckTab to repeat the checks for the page that is already active.
void ApplicationRootViewModelVeo::ChecksRootScreenChange(RootScreens tab, bool ignoreEqualCheckTab)
{
    if ((tab == _activePage && !ignoreEqualCheckTab) || _isTransitioning)
        return;
    if (auto* manager = _onboardingManager) {
        // The events container is requested only when the events page is entered at unlock step 1;
        // in other cases lobby is null and the per-page rules in the else branch apply.
        const auto* lobby = tab == RootScreens::Lobbies && manager->CurrentEventLobbyUnlockStep() == 1
            ? CommonServiceFactory::GetSeam<IEventsLobbyContainer>()
            : nullptr;
        if (lobby && lobby->IsLobbyInitialized()) {
            bool inProgress = false;
            // The unlock step waits while any of these five task-list phases is in progress. In
            // that case nothing else starts either, since the daily gifting check belongs to the
            // else branch.
            for (auto phase : {OnboardingPhase::TaskListTournament, OnboardingPhase::TaskListShowdown,
                     OnboardingPhase::TaskListIntroduction, OnboardingPhase::TaskListCollection,
                     OnboardingPhase::TaskListNewGame})
                inProgress = inProgress || manager->OnboardingIsInProgress(phase, true);
            if (!inProgress)
                Advance(OnboardingPhase::EventLobbyUnlock);
        } else {
            const auto checkDailyGifting = [](RootScreens page) {
                if (auto* gifting = CommonServiceFactory::GetSeam<IDailyGiftingManager>())
                    gifting->CheckIfShouldStartOnboardingAndStart(page);
            };
            switch (tab) {
            case RootScreens::MainLobby:
            case RootScreens::Lobbies:
                checkDailyGifting(tab);
                break;
            case RootScreens::Goals: {
                // Three choices in order of priority: a welcome pack at rewards step 0 starts the
                // Rewards phase; otherwise daily gifting that waits for this tab moves on;
                // otherwise daily gifting is asked whether it should start. The inbox is not
                // requested once the rewards step is past 0.
                const auto* inbox = manager->CurrentRewardsOnboardingStep() == 0
                    ? CommonServiceFactory::GetSeam<IInboxManager>()
                    : nullptr;
                if (inbox && inbox->GetWelcomePack())
                    manager->StartOnboarding(OnboardingPhase::Rewards);
                else if (manager->CurrentDailyGiftingOnboardingStep() == DailyGiftingOnboardingStep::EnterRewardsTab)
                    Advance(OnboardingPhase::DailyGifting);
                else
                    checkDailyGifting(tab);
                break;
            }
            case RootScreens::Pallos:
                // A phase that has begun is advanced; one that has not is started.
                if (manager->CurrentPallosMessagesOnboardingStep() != PallosMessagesOnboardingStep::NotStarted)
                    Advance(OnboardingPhase::PallosMessages);
                else
                    manager->StartOnboarding(OnboardingPhase::PallosMessages);
                break;
            case RootScreens::Store:
                break;
            }
        }
    }
    // True only on a real switch away from Store. A repeated check of the active page has tab
    // equal to _activePage and cannot get here.
    if (tab != RootScreens::Store && _activePage == RootScreens::Store) {
        if (_storefrontsManager)
            _storefrontsManager->RequestUpdateStoreListingsListings();
    }
    // Requests an update only if the mappings are not ready and no update is running, so entering
    // Store during an update does not queue another.
    if (tab == RootScreens::Store && _storefrontsManager && !_storefrontsManager->AreStorefrontMappingsReady()
        && !_storefrontsManager->IsUpdatingStoreListings()) {
        Log().Warn("Tried to enter Store without store fronts being ready or being updated. Retrying to update.");
        _storefrontsManager->RequestUpdateStoreListingsListings();
    }
}

void ApplicationRootViewModelVeo::OnPageSegueFinished()
{
    // The tab bar's callback runs before the event goes out. The event names the destination,
    // because _activePage was changed when the slide began.
    if (PageSegueFinishedCallback)
        PageSegueFinishedCallback();
    DomainEvents::Raise(RootViewPageTransitionFinished {_activePage});
}

bool ApplicationRootViewModelVeo::IsContentViewModelLoaded(RootScreens screen) const
{
    // A page's content sits as children under its container, so a container without children
    // counts as not loaded.
    const auto* container = ContainerOf(screen);
    return container && container->GetGameObject().ChildCount() > 0;
}

std::uint64_t ApplicationRootViewModelVeo::RegisterToContentViewModelVisibility(
    int contentIndex, std::function<void(bool)> listener)
{
    // The index is a position in ContentViewModels(), not a page number. An index out of range or
    // a destroyed container returns 0 without subscribing.
    if (contentIndex < 0 || contentIndex >= static_cast<int>(_contentViewModels.size()))
        return 0;
    auto* container = _contentViewModels[static_cast<std::size_t>(contentIndex)].Get();
    return container ? container->OnVisibilityChanged.Subscribe(std::move(listener)) : 0;
}

void ApplicationRootViewModelVeo::DeregisterToContentViewModelVisibility(int contentIndex, std::uint64_t token)
{
    if (contentIndex < 0 || contentIndex >= static_cast<int>(_contentViewModels.size()))
        return;
    // The token belongs to one container's own callback list, so the index must be the one used to
    // register. A destroyed container needs no removal.
    if (auto* container = _contentViewModels[static_cast<std::size_t>(contentIndex)].Get())
        container->OnVisibilityChanged.Unsubscribe(token);
}

// --- Pop-to operations

void ApplicationRootViewModelVeo::PopToPage(RootScreens page)
{
    // The pop happens even if SetActivePage then does nothing, because the page is already active
    // or a slide is running. Without a stack only the page is switched.
    if (auto* stack = Stack())
        stack->Pop(this);
    SetActivePage(page);
}

void ApplicationRootViewModelVeo::PopToMainLobby(std::function<void()> segueCompleteHandler)
{
    // Queued before the pop, so that a segue completing during the pop already finds the handler.
    // An empty function is not queued, since HandleSegueComplete calls the entries without testing
    // them.
    if (segueCompleteHandler)
        _pendingActionAfterSegueCompletesIn.push_back(std::move(segueCompleteHandler));
    PopToPage(RootScreens::MainLobby);
}

void ApplicationRootViewModelVeo::PopToEventsLobby()
{
    PopToPage(RootScreens::Lobbies);
}

void ApplicationRootViewModelVeo::PopToGoals()
{
    PopToPage(RootScreens::Goals);
}

void ApplicationRootViewModelVeo::PopToPallos()
{
    PopToPage(RootScreens::Pallos);
}

void ApplicationRootViewModelVeo::PopToStore()
{
    PopToPage(RootScreens::Store);
}

// Goes to the main lobby, loads the awards menu and the profile side by side, pushes the awards on
// top and then slips the profile in between awards and root. Any wait that times out ends the
// routine at the point reached.
engine::Routine ApplicationRootViewModelVeo::PopToMainLobbyThenAchievements()
{
    PopToMainLobby();
    const auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
    const auto player
        = DataTransferObjectShims::DeviceUserInfoToPlayerDto(users ? users->User().get() : nullptr, std::nullopt);
    struct Arrived {
        engine::Handle<ViewModel> Awards;
        engine::Handle<ViewModel> Profile;
    };
    // Shared with the load callbacks, which may fire after this routine has given up; a local
    // variable would be gone by then. The handles inside turn null if a view is destroyed before
    // it is used.
    auto arrived = std::make_shared<Arrived>();
    if (auto* loader = CommonServiceFactory::GetServiceIfExists<shell::SceneLoader>()) {
        loader->LoadSceneForViewModel(
            "AwardsMenuViewModelVeo",
            [arrived](ViewModel& view) { arrived->Awards = engine::Handle<ViewModel>(&view); },
            IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim);
        loader->LoadSceneForViewModel(
            "PlayerProfileViewModel",
            [arrived](ViewModel& view) { arrived->Profile = engine::Handle<ViewModel>(&view); },
            IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim);
    }
    // Waits for the root to be on top and visible, for the page slide to end and for both views to
    // arrive, in whichever order. Without a loader the views never arrive, so the wait runs into
    // its timeout.
    engine::WaitUntil ready(
        [this, arrived] {
            return IsActiveAndOnTopOfViewStack() && IsVisible() && !_isTransitioning && arrived->Awards.Get()
                && arrived->Profile.Get();
        },
        shell::ServiceUtility::DefaultTimeoutSeconds);
    if (!co_await ready) {
        Log().Warn("The awards menu or the profile did not arrive; staying on the main lobby");
        co_return;
    }
    auto* stack = Stack();
    if (!stack)
        co_return;
    stack->Push(arrived->Awards.Get(), false, true);
    // The profile is placed relative to the awards menu, so it is added only once that menu is on
    // top of the stack.
    engine::WaitUntil awardsOnTop(
        [arrived] {
            auto* awards = arrived->Awards.Get();
            return awards && awards->IsActiveAndOnTopOfViewStack();
        },
        shell::ServiceUtility::DefaultTimeoutSeconds);
    if (!co_await awardsOnTop || !arrived->Profile.Get())
        co_return;
    stack->AddViewBehindView(arrived->Profile.Get(), arrived->Awards.Get(), false, true, engine::Value::Boxed(player));
}

// The name is taken by value because the routine reads it after its wait, when the caller's string
// may no longer exist. The store's slide gets the delay for this one switch and its own value back
// at the end.
engine::Routine ApplicationRootViewModelVeo::PopToStoreWithDelay(float delay, std::string storeFrontName)
{
    if (auto* stack = Stack())
        stack->Pop(this);
    auto* container = ContainerOf(RootScreens::Store);
    engine::Handle<SlideSegue> segue(container ? container->GetGameObject().GetComponent<SlideSegue>() : nullptr);
    const float rememberedDelay = segue.Get() ? segue.Get()->segueInDelay : 0;
    // Has to be set before SetActivePage, which starts the slide that uses it.
    if (auto* slide = segue.Get())
        slide->segueInDelay = delay;
    SetActivePage(RootScreens::Store);
    co_await engine::WaitForSeconds {delay};
    if (_storefrontsManager)
        _storefrontsManager->ShowMainStorefront(storeFrontName);
    // The handle is read again because the store's container may have been destroyed during the
    // wait.
    if (auto* slide = segue.Get())
        slide->segueInDelay = rememberedDelay;
}

// --- Deep links and navigation

void ApplicationRootViewModelVeo::OnDeepLinkRequested(const DeepLinkRequestedEvent& link)
{
    const auto uri = UriExtensions::TryParseAbsoluteUri(link.Uri);
    // The host must be exactly "game", while the paths below ignore case, so "/REWARDS/open" also
    // opens the goals page.
    if (!uri || uri->Host != "game")
        return;
    if (EqualsIgnoringCase(uri->Path, "/eventLobby/open"))
        PopToEventsLobby();
    else if (EqualsIgnoringCase(uri->Path, "/rewards/open"))
        PopToGoals();
    else if (EqualsIgnoringCase(uri->Path, "/pallos/open"))
        PopToPallos();
    else
        return;
    // Raised only after one of the three paths has matched; for other hosts and paths no answer is
    // sent.
    DomainEvents::Raise(DeepLinkAnsweredEvent {link, true});
}

void ApplicationRootViewModelVeo::OnRootViewChanged(const RootViewChangedEvent& change)
{
    // A one-time flag: the first return to the root hides the turns dialog and clears it, so later
    // returns skip this step.
    if (_showRecommendedGamesCardTutorialPointer && change.NewView == this) {
        Show(_onboardingTurnsModuleDialog, false);
        _showRecommendedGamesCardTutorialPointer = false;
    }
    // Checks the view that appeared as well as the one that went; either may be null. The break
    // keeps the prompts from being announced twice when both match.
    for (const auto* view : {change.NewView, change.PoppedView}) {
        if (IsViewOfClass(view, "PallosInviteMilestoneViewModel")
            || IsViewOfClass(view, "PallosInviteFlowConnectFbViewModel")) {
            Reannounce({"ShowOnboardingPallosMessagesPrompt", "ShowOnboardingPallosFavouritesPrompt"});
            break;
        }
    }
    if (change.NewView == this) {
        // The page has not changed here, so the equality check must be bypassed; without true the
        // call would return at once.
        ChecksRootScreenChange(_activePage, true);
        if (IsViewOfClass(change.PoppedView, "NewGameOverlayViewModel"))
            Reannounce({"ShouldShowTaskListOnboardingDialog"});
    }
}

// --- Transitions and fades

void ApplicationRootViewModelVeo::OnWillTransitionIn()
{
    ViewModelBannerSupport::OnWillTransitionIn();
    DomainEvents::Raise(RootViewDidTransitionEvent(true));
    // Coming back to the root counts as entering its current page, so listeners get this event
    // here as well as from SetActivePage.
    DomainEvents::Raise(RootViewPageEnteredEvent {_activePage});
    if (_onboardingManager && ShouldShowTaskListOrNewsfeedReminders())
        Advance(OnboardingPhase::TaskListIntroduction);
}

void ApplicationRootViewModelVeo::OnWillTransitionOut()
{
    ViewModelBannerSupport::OnWillTransitionOut();
    DomainEvents::Raise(RootViewDidTransitionEvent(false));
}

void ApplicationRootViewModelVeo::FadeOut()
{
    RaiseTrigger("FadeOut");
    DomainEvents::Raise(RootViewDidTransitionEvent(false));
}

void ApplicationRootViewModelVeo::FadeIn()
{
    // Lifts the canvas from the -100 that PresentLogin gave it before the fade trigger is raised.
    SetCanvasSortingOrder(1);
    RaiseTrigger("FadeIn");
    DomainEvents::Raise(RootViewDidTransitionEvent(true));
}

void ApplicationRootViewModelVeo::HandleSegueComplete()
{
    ViewModelBannerSupport::HandleSegueComplete();
    // Tried after each completed segue and also when the preloader finishes, so the onboarding can
    // start whichever of the two comes last.
    CheckStartCoreOnboarding();
    // Only a segue into the root: the pop that the handlers wait for has then ended.
    if (!IsActiveAndOnTopOfViewStack())
        return;
    // The list is moved out before the actions run, because an action may call PopToMainLobby and
    // append to it, which would invalidate the loop. Handlers added that way wait for the next
    // segue.
    auto pending = std::move(_pendingActionAfterSegueCompletesIn);
    _pendingActionAfterSegueCompletesIn.clear();
    for (auto& action : pending)
        action();
}

void ApplicationRootViewModelVeo::CheckStartCoreOnboarding()
{
    // NeedsOnboarding is asked last, after the root is known to be active and visible, the login
    // screen has not disabled onboarding and a manager exists.
    if (IsActiveAndEnabled() && IsVisible() && !DisableOnBoarding && _onboardingManager
        && _onboardingManager->NeedsOnboarding(OnboardingPhase::CoreLoop))
        _onboardingManager->StartOnboarding(OnboardingPhase::CoreLoop);
}

// Does nothing without a manager, so callers need no check of their own. A fixedStep of -1, the
// default, is passed on unchanged.
void ApplicationRootViewModelVeo::Advance(OnboardingPhase phase, int fixedStep)
{
    if (_onboardingManager)
        _onboardingManager->AdvanceToNextStep(phase, true, false, fixedStep);
}

void ApplicationRootViewModelVeo::OnDestroy()
{
    // Both subscriptions capture this and must go before the object does. Clearing the pointer
    // turns any later Advance into a no-op.
    if (_onboardingManager) {
        _onboardingManager->UnsubscribePropertyChanged(_phaseSubscription);
        _onboardingManager->UnsubscribePropertyChanged(_propertySubscription);
        _onboardingManager = nullptr;
    }
    for (auto& unregister : _unregister)
        unregister();
    _unregister.clear();
    // The handle and the two service entries are cleared only if they still refer to this object,
    // so a root that has since taken its place keeps its registration.
    if (_instance.Get() == this)
        _instance = nullptr;
    if (CommonServiceFactory::GetServiceIfExists<ApplicationRootViewModelVeo>() == this)
        CommonServiceFactory::Unregister<ApplicationRootViewModelVeo>();
    if (CommonServiceFactory::GetServiceIfExists<IMainMenuViewModel>() == this)
        CommonServiceFactory::Unregister<IMainMenuViewModel>();
    ViewModelBannerSupport::OnDestroy();
}

} // namespace ruvo::ui
