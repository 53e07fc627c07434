/*
 * Feeds the bar's bound view and carries out its tab commands. Awake and Start subscribe to
 * feature managers, domain events and the root; those callbacks call the Refresh methods, which
 * recompute the badge getters and push the results out through RaisePropertyChanged. Tab commands
 * go through SwitchTo, which needs the root that Start's wait stores in _root and shares
 * _blockInteraction and _blockerRaises with the time-out routine. FlashTabBar waits on
 * _finishFlashPop, which HandleSegueComplete sets once the bar has gone. The undo steps collect in
 * _unsubscribe and _unregister, and OnDestroy runs them while the bar is still valid.
 */
#include "features/root/TabBarViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/events/IInboxManager.h"
#include "features/friends/PallosOnboarding.h"
#include "features/gacha/IGachaManager.h"
#include "features/giftgrab/IDailyGiftingManager.h"
#include "features/giftgrab/IGiftGrabManager.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "features/root/AnnounceProperty.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/showdown/ITowersManager.h"
#include "features/store/IStorefrontsManager.h"
#include "features/survivor/ISurvivorManager.h"
#include "features/tournaments/ITournamentsXManager.h"
#include "features/world/IZaveVirerManager.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "services/core/DomainEvents.h"
#include "services/features/FeatureService.h"
#include "ui/framework/startup/PrefabPrunerUtility.h"
#include "ui/framework/startup/ServiceUtility.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/popups/IndeterminateOperation.h"

#include <algorithm>

namespace ruvo::ui {

namespace {

// Looked up at each call instead of being cached, so callers get null while no stack is registered
// and have to test for it.
RootViewStack* Stack()
{
    return CommonServiceFactory::GetServiceIfExists<RootViewStack>();
}

// Null when the service is not registered. The badge getters rely on that to count a missing
// manager as 0, and the unsubscribe closures rely on it to skip a manager that went before the
// bar.
template<class T> T* Manager()
{
    return CommonServiceFactory::GetServiceIfExists<T>();
}

// Limits the number without marking that it was cut: 7 gives "7", 99 gives "99" and 140 gives "99"
// as well.
std::string Capped(std::int32_t count)
{
    return std::to_string(std::min(count, TabBarViewModel::QUANTITY_CAP));
}

} // namespace

// The strings registered here are the names the rest of the code passes to RaisePropertyChanged,
// for example "BlockInteraction". Renaming one means changing both places, because the compiler
// cannot see a mismatch.
void TabBarViewModel::Register(engine::TypeRegistry& registry)
{
    using T = TabBarViewModel;
    registry.Define<T, ViewModel>("TabBarViewModel")
        .Creatable()
        .Property("ActivePage", &T::ActivePageNumber)
        .Property("BlockInteraction", &T::BlockInteraction)
        .Property("ShouldShowRewardsBadge", &T::ShouldShowRewardsBadge)
        .Property("RewardsBadgeText", &T::RewardsBadgeText)
        .Property("ShouldShowPallosBadge", &T::ShouldShowPallosBadge)
        .Property("PallosBadgeText", &T::PallosBadgeText)
        .Property("ShouldShowLobbiesBadge", &T::ShouldShowLobbiesBadge)
        .Property("LobbiesBadgeText", &T::LobbiesBadgeText)
        .Property("ShouldShowDailyTeamGoalBadge", &T::ShouldShowDailyTeamGoalBadge)
        .Property("PallosTabText", &T::PallosTabText)
        .Property("ShouldHighlightPallosTab", &T::ShouldHighlightPallosTab)
        .Property("ShouldBlockTabBar", &T::ShouldBlockTabBar)
        .Property("FinishedFlashPop", &T::FinishedFlashPop)
        .Method("ShowMainLobby", &T::ShowMainLobby)
        .Method("ShowGoals", &T::ShowGoals)
        .Method("ShowLobbies", &T::ShowLobbies)
        .Method("ShowPallos", &T::ShowPallos)
        .Method("ShowStore", &T::ShowStore)
        .Method("ShowGoalsAndExit", &T::ShowGoalsAndExit)
        .Method("ShowLobbiesAndExit", &T::ShowLobbiesAndExit)
        .Method("ShowMainLobbyAndExit", &T::ShowMainLobbyAndExit)
        .Method("ShowPallosAndExit", &T::ShowPallosAndExit)
        .Method("ShowStoreAndExit", &T::ShowStoreAndExit)
        .Method("NavigateBack", &T::NavigateBack)
        .Method("EnableBlocker", &T::EnableBlocker)
        .Method("DisableBlocker", &T::DisableBlocker)
        .Method("RefreshAllNotificationPips", &T::RefreshAllNotificationPips)
        .Method("RefreshRewardsNotificationPip", &T::RefreshRewardsNotificationPip);
}

// Registers a handler and stores the step that removes it, so a new event needs no code of its own
// in OnDestroy. The handlers capture the bar as a plain pointer, which is why they must be gone
// before the bar is.
template<class T> void TabBarViewModel::Listen(std::function<void(const T&)> handler)
{
    auto registered = DomainEvents::RegisterDomainEventHandler<T>(std::move(handler));
    _unregister.push_back([registered] { DomainEvents::UnregisterDomainEventHandler<T>(*registered); });
}

// Null until Start's wait has stored the root, and again once the handle no longer resolves;
// dynamic_cast passes a null pointer through as null. Callers test the result each time.
ApplicationRootViewModelVeo* TabBarViewModel::Root() const
{
    return dynamic_cast<ApplicationRootViewModelVeo*>(_root.Get());
}

IOnboardingManager* TabBarViewModel::Onboarding() const
{
    return Manager<IOnboardingManager>();
}

// --- Lifecycle

void TabBarViewModel::Awake()
{
    ViewModel::Awake();
    // The aliasing constructor with an empty owner makes a shared_ptr that points at the bar but
    // holds no reference count. The locator therefore cannot delete the bar or keep it alive, so
    // OnDestroy has to take the entry out.
    CommonServiceFactory::Register<TabBarViewModel>(std::shared_ptr<TabBarViewModel>(std::shared_ptr<void>(), this));
    shell::PrefabPrunerUtility::StripParticleSystemsForCrippledDevices(GetGameObject());
    _onboardingManager = CommonServiceFactory::GetSeam<IOnboardingManager>();
    if (_onboardingManager)
        _onboardingSubscription = _onboardingManager->SubscribePropertyChanged([this](const std::string& name) {
            // A core-loop step can change the highlight, the block and the goal badge together,
            // since their getters all ask the onboarding manager; the rewards badge is gated by it
            // too.
            if (name == "CoreLoopOnboardingStartNextStep") {
                AnnounceProperty(*this, "ShouldHighlightPallosTab");
                AnnounceProperty(*this, "ShouldBlockTabBar");
                AnnounceProperty(*this, "ShouldShowDailyTeamGoalBadge");
                RefreshRewardsNotificationPip();
            } else if (name == "EventLobbyUnlockStartNextStep") {
                RefreshEventsNotificationPips();
            }
            // Outside the name checks, so the friends badge is recomputed for any onboarding
            // property that changes.
            RefreshPallosNotificationPip();
        });
    DeactivateOverlays();
    if (auto* gacha = CommonServiceFactory::GetSeam<IGachaManager>()) {
        const auto token = gacha->SubscribePropertyChanged([this](const std::string& name) {
            if (name == IGachaManager::NumGachaTokensOwnedProperty)
                RefreshRewardsNotificationPip();
        });
        // The closure keeps the token and not the manager's pointer. It looks the manager up again
        // when it runs, so a manager that is no longer registered is skipped instead of being
        // called through a stale pointer.
        _unsubscribe.push_back([token] {
            if (auto* current = Manager<IGachaManager>())
                current->UnsubscribePropertyChanged(token);
        });
    }
    if (auto* awards = CommonServiceFactory::GetSeam<IAwardsManager>()) {
        const auto token = awards->SubscribePropertyChanged([this](const std::string& name) {
            if (name == "Awards")
                RefreshRewardsNotificationPip();
        });
        _unsubscribe.push_back([token] {
            if (auto* current = Manager<IAwardsManager>())
                current->UnsubscribePropertyChanged(token);
        });
    }
    if (auto* inbox = CommonServiceFactory::GetSeam<IInboxManager>()) {
        const auto token = inbox->SubscribePropertyChanged([this](const std::string& name) {
            if (name == "InboxContents")
                RefreshRewardsNotificationPip();
        });
        _unsubscribe.push_back([token] {
            if (auto* current = Manager<IInboxManager>())
                current->UnsubscribePropertyChanged(token);
        });
    }
}

// Used at creation, so that overlays left active in the scene do not show, and again on disable.
// An overlay handle that is not set resolves to null and is passed over.
void TabBarViewModel::DeactivateOverlays()
{
    for (ViewModel* overlay : std::initializer_list<ViewModel*> {
             _dailyTeamGoalChallengeViewModel.Get(), _dailyTeamGoalViewModel.Get(), _gameConsumablesViewModel.Get()})
        if (overlay)
            overlay->GetGameObject().SetActive(false);
}

void TabBarViewModel::Start()
{
    ViewModel::Start();
    // The root and the tab bar live in one scene, so the root is there when the bar starts; the wait covers a bar
    // placed elsewhere. The callbacks left with the root capture the bar itself: the bar takes them back when it
    // goes before the root, and a root that goes first never calls them again.
    engine::Handle<TabBarViewModel> self(this);
    // The callback may run long after Start, so it holds a handle and gives up if the bar has gone
    // in the meantime.
    shell::ServiceUtility::WaitForService<ApplicationRootViewModelVeo>([self](ApplicationRootViewModelVeo& root) {
        auto* bar = self.Get();
        if (!bar)
            return;
        bar->_root = engine::Handle<engine::Component>(&root);
        root.PageSegueFinishedCallback = [bar] { bar->DisableBlocker(); };
        // Until now ActivePage() had no root to ask and answered MainLobby. Announcing it here
        // corrects a view that has already read that value.
        bar->RaisePropertyChanged("ActivePage", engine::Value(bar->ActivePageNumber()));
        auto listener = MakePropertyChangedListener([bar](bool, const engine::Value&) {
            bar->RaisePropertyChanged("ActivePage", engine::Value(bar->ActivePageNumber()));
            // Leaving for any page but Goals starts a new tooltip run, which presents the oldest
            // queued completion. Arriving at Goals starts none, and completions stay queued for a
            // later page change.
            if (bar->ActivePage() != RootScreens::Goals)
                bar->RestartTooltips();
        });
        root.AddOnPropertyChangedListener(listener, "ActivePage");
        // Capturing the bar directly holds because OnDestroy runs this closure before the bar is
        // gone. Root() is asked again here, so a root that went first is left alone.
        bar->_unsubscribe.push_back([bar, listener] {
            if (auto* liveRoot = bar->Root()) {
                liveRoot->RemoveOnPropertyChangedListener(listener, "ActivePage");
                liveRoot->PageSegueFinishedCallback = nullptr;
            }
        });
    });
    if (auto* scratchers = CommonServiceFactory::GetSeam<IScratchersV2Manager>()) {
        const auto token = scratchers->SubscribeScratchersCountChanged([this] { RefreshRewardsNotificationPip(); });
        _unsubscribe.push_back([token] {
            if (auto* current = Manager<IScratchersV2Manager>())
                current->UnsubscribeScratchersCountChanged(token);
        });
    }
    if (auto* goal = CommonServiceFactory::GetSeam<IDailyTeamGoalManager>()) {
        const auto token = goal->SubscribePropertyChanged([this](const std::string& name) {
            if (name == IDailyTeamGoalManager::HaveShownTodayProperty)
                AnnounceProperty(*this, "ShouldShowDailyTeamGoalBadge");
        });
        _unsubscribe.push_back([token] {
            if (auto* current = Manager<IDailyTeamGoalManager>())
                current->UnsubscribePropertyChanged(token);
        });
    }
    // This only queues. A completion is presented when a page change or the end of the previous
    // tooltip calls RestartTooltips, so one that arrives while the player stays on a page waits
    // for either of these.
    Listen<DailyTeamGoalChallengeCompletedEvent>([this](const DailyTeamGoalChallengeCompletedEvent& completed) {
        if (!completed.IsEmpty())
            _dailyTeamGoalCompletionEvents.push_back(completed);
    });
    Listen<PallosV2TabActiveChangedEvent>([this](const PallosV2TabActiveChangedEvent&) {
        RefreshRewardsNotificationPip();
        RefreshPallosNotificationPip();
        AnnounceProperty(*this, "PallosTabText");
    });
    // The cast fails for other views and for a null NewView, so the full recount is done just when
    // the root screen becomes the current view.
    Listen<RootViewChangedEvent>([this](const RootViewChangedEvent& change) {
        if (dynamic_cast<ApplicationRootViewModelVeo*>(change.NewView))
            RefreshAllNotificationPips();
    });
    Listen<RootViewBlockInputEvent>([this](const RootViewBlockInputEvent& block) {
        if (block.BlockInput)
            EnableBlocker();
        else
            DisableBlocker();
    });
    Listen<LeveledUpEvent>([this](const LeveledUpEvent&) { RefreshRewardsNotificationPip(); });
    Listen<DailyGiftingCompleteEvent>([this](const DailyGiftingCompleteEvent&) { RefreshRewardsNotificationPip(); });
    Listen<PallosMessagesRefreshedEvent>(
        [this](const PallosMessagesRefreshedEvent&) { RefreshPallosNotificationPip(); });
    Listen<RootViewActivePageChangedEvent>([this](const RootViewActivePageChangedEvent&) {
        RaisePropertyChanged("ActivePage", engine::Value(ActivePageNumber()));
    });
    Listen<RootViewDidTransitionEvent>(
        [this](const RootViewDidTransitionEvent& e) { OnRootViewDidTransition(e.TransitionedIn); });
    Listen<PreGameOverlayEvent>([this](const PreGameOverlayEvent& e) {
        if (e.IsIn)
            TransitionOut(false);
    });
    // Updates are ignored while the bar is hidden; OnWillTransitionIn recounts the events badges
    // before it shows again, so nothing is lost.
    Listen<FreeEntryUpdatedEvent>([this](const FreeEntryUpdatedEvent&) {
        if (IsActiveAndEnabled())
            RefreshEventsNotificationPips();
    });
}

// StopTooltips ends a run that is still waiting to present. A DeferredHide already under way does
// not look at the generation: it finishes and calls RestartTooltips, whose new run then waits
// until the bar is active in the hierarchy.
void TabBarViewModel::OnDisable()
{
    DeactivateOverlays();
    StopTooltips();
    ViewModel::OnDisable();
}

// Callbacks are removed before the base class tears down, because they hold plain pointers to this
// bar. Both lists are cleared after running so that no closure can run twice.
void TabBarViewModel::OnDestroy()
{
    if (_onboardingManager)
        _onboardingManager->UnsubscribePropertyChanged(_onboardingSubscription);
    _onboardingManager = nullptr;
    for (auto& unsubscribe : _unsubscribe)
        unsubscribe();
    _unsubscribe.clear();
    for (auto& unregister : _unregister)
        unregister();
    _unregister.clear();
    // Another bar may have registered itself since; comparing with this keeps a dying bar from
    // removing its successor's entry.
    if (CommonServiceFactory::GetServiceIfExists<TabBarViewModel>() == this)
        CommonServiceFactory::Unregister<TabBarViewModel>();
    ViewModel::OnDestroy();
}

// Catches up on what may have changed while the bar was away: a blocker left raised would make the
// returning bar unusable, and the events counts were not refreshed while it was inactive.
void TabBarViewModel::OnWillTransitionIn()
{
    ViewModel::OnWillTransitionIn();
    DisableBlocker();
    RefreshEventsNotificationPips();
}

// A segue that ends with the bar inactive was an out-transition. The flag ends the polling loop in
// FlashTabBar; a finished in-transition leaves the bar active and does not set it.
void TabBarViewModel::HandleSegueComplete()
{
    ViewModel::HandleSegueComplete();
    if (!IsActiveAndEnabled())
        _finishFlashPop = true;
}

void TabBarViewModel::OnRootViewDidTransition(bool transitionedIn)
{
    // The bar follows the root view in and out. Neither direction starts while a transition is
    // running, and a request skipped for that reason is not repeated here.
    if (transitionedIn) {
        if (!IsActiveAndEnabled() && !IsTransitioning())
            Transition(nullptr, false);
    } else if (IsActiveAndEnabled() && !IsTransitioning()) {
        TransitionOut(false);
    }
}

// --- Badges

std::int32_t TabBarViewModel::RewardsTotal() const
{
    // Adds up what the player could collect or use now. A manager that is missing adds nothing, so
    // the total is usable while services are still arriving.
    std::int32_t total = 0;
    if (const auto* awards = Manager<IAwardsManager>())
        total += awards->CountReadyForCompletion();
    if (const auto* gacha = Manager<IGachaManager>())
        if (const auto standard = gacha->StandardGatchas())
            for (const auto& entry : *standard) {
                // Without a commodity key there is no token balance to look up, so the entry is
                // skipped before either pointer is dereferenced.
                if (!entry || !entry->ExchangeCost || !entry->ExchangeCost->CommodityKey)
                    continue;
                // Integer division counts the whole exchanges the player can afford: 25 tokens at
                // a cost of 10 add 2. The max keeps a cost of 0 from dividing by zero, making it
                // count as 1. Entries that share a commodity are each counted against the full
                // balance, so two such gachas at 10 add 4.
                total += gacha->NumCommodityTokensOwned(*entry->ExchangeCost->CommodityKey)
                    / std::max(1, gacha->GachaExchangeCost(*entry));
            }
    // The legacy manager is asked only when the V2 manager is absent. A V2 manager that reports 0
    // still hides the legacy count, so the two are not added together.
    if (const auto* scratchers = Manager<IScratchersV2Manager>())
        total += scratchers->ScratchersCount();
    else if (const auto* legacy = Manager<IScratchersManager>())
        total += legacy->NumScratchersOwned();
    if (const auto* inbox = Manager<IInboxManager>())
        total += inbox->NumberOfRewards();
    const auto* gifting = Manager<IDailyGiftingManager>();
    const auto* giftGrab = Manager<IGiftGrabManager>();
    // Adds one at most, and needs both managers: one says whether daily gifting is enabled, the
    // other whether the gift grab can be played.
    if (gifting && gifting->IsDailyGiftingEnabled() && giftGrab && giftGrab->IsStandardGiftGrabReadyToPlay())
        ++total;
    return total;
}

// Without an onboarding manager the badge stays hidden whatever the total is. RewardsBadgeText
// does not apply this gate, so its text can hold a number while the badge is off.
bool TabBarViewModel::ShouldShowRewardsBadge() const
{
    const auto* onboarding = Onboarding();
    return onboarding && onboarding->ShowRewardsBadge() && RewardsTotal() > 0;
}

std::string TabBarViewModel::RewardsBadgeText() const
{
    return Capped(RewardsTotal());
}

std::int32_t TabBarViewModel::FriendsMessageCount() const
{
    const auto* pallos = Manager<IPallosManager>();
    return pallos ? pallos->GetNewMessagesCount() : 0;
}

bool TabBarViewModel::ShouldShowPallosBadge() const
{
    const auto* onboarding = Onboarding();
    return onboarding && onboarding->ShouldShowPallosTabBadge() && FriendsMessageCount() > 0;
}

std::string TabBarViewModel::PallosBadgeText() const
{
    return Capped(FriendsMessageCount());
}

std::int32_t TabBarViewModel::EventsTotal() const
{
    // The onboarding hint counts as one event on top of the free entries. For example the hint, 2
    // tournament entries, 3 tower entries with the world feature inactive, and a free tree climb
    // give 1 + 2 + 3 + 1 = 7.
    const auto* onboarding = Onboarding();
    std::int32_t total = onboarding && onboarding->ShouldShowEventsTabBadge() ? 1 : 0;
    if (const auto* tournaments = Manager<ITournamentsXManager>())
        total += tournaments->GetFreeEntriesCount(true);
    const auto* world = Manager<IZaveVirerManager>();
    // World entries replace tower entries and are not added to them. A world manager that exists
    // but whose feature is inactive falls through to the towers.
    if (world && world->IsFeatureActive())
        total += world->GetTotalFreeEntries();
    else if (const auto* towers = Manager<ITowersManager>())
        total += towers->GetFreeEntriesCount();
    if (const auto* treeClimb = Manager<ITreeClimbManager>(); treeClimb && treeClimb->FreeGameAvailable())
        ++total;
    if (const auto* survivor = Manager<ISurvivorManager>())
        total += survivor->GetTotalFreeEntries();
    return total;
}

bool TabBarViewModel::ShouldShowLobbiesBadge() const
{
    // With TournamentsX the badge follows the real count and waits for the core-loop onboarding;
    // without it, the onboarding hint alone decides and free entries play no part.
    const auto* onboarding = Onboarding();
    if (FeatureService::Instance().HasFeature("TournamentsX"))
        return EventsTotal() >= 1 && onboarding && onboarding->HasCompletedOnboarding(OnboardingPhase::CoreLoop);
    return onboarding && onboarding->ShouldShowEventsTabBadge();
}

std::string TabBarViewModel::LobbiesBadgeText() const
{
    // Must branch on the same feature as ShouldShowLobbiesBadge, or the badge and its text would
    // disagree. The total is written out in full here, while without the feature the text is "1"
    // or empty.
    if (FeatureService::Instance().HasFeature("TournamentsX"))
        return std::to_string(EventsTotal());
    const auto* onboarding = Onboarding();
    return onboarding && onboarding->ShouldShowEventsTabBadge() ? "1" : "";
}

// Gives way to the events badge, so the two are not shown together. Because it depends on
// ShouldShowLobbiesBadge, anything that changes that badge must announce this one too, as
// RefreshEventsNotificationPips does.
bool TabBarViewModel::ShouldShowDailyTeamGoalBadge() const
{
    const auto* onboarding = Onboarding();
    const auto* goal = Manager<IDailyTeamGoalManager>();
    return onboarding && onboarding->HasCompletedOnboarding(OnboardingPhase::CoreLoop)
        && onboarding->HasCompletedOnboarding(OnboardingPhase::EventLobbyUnlock)
        && !FeatureService::Instance().HasFeature("TournamentsX") && !ShouldShowLobbiesBadge() && goal
        && !goal->HaveShownToday();
}

std::string TabBarViewModel::PallosTabText() const
{
    // value_or covers a lookup that yields no string, so the tab does not end up without a label.
    return LocalizationManager::GetString("TabBarSocial", std::string("SOCIAL"), std::string("Tab bar"))
        .value_or("SOCIAL");
}

bool TabBarViewModel::ShouldHighlightPallosTab() const
{
    const auto* onboarding = Onboarding();
    return onboarding && onboarding->ShouldHighlightPallosTab();
}

bool TabBarViewModel::ShouldBlockTabBar() const
{
    const auto* onboarding = Onboarding();
    return onboarding && onboarding->ShouldBlockTabBar();
}

// Visibility and text come from the same total and are announced as a pair; raising just one could
// leave a visible badge with an old number. Nothing is cached, so each call asks the managers
// again.
void TabBarViewModel::RefreshRewardsNotificationPip()
{
    RaisePropertyChanged("ShouldShowRewardsBadge", engine::Value(ShouldShowRewardsBadge()));
    RaisePropertyChanged("RewardsBadgeText", engine::Value(RewardsBadgeText()));
}

void TabBarViewModel::RefreshPallosNotificationPip()
{
    RaisePropertyChanged("ShouldShowPallosBadge", engine::Value(ShouldShowPallosBadge()));
    RaisePropertyChanged("PallosBadgeText", engine::Value(PallosBadgeText()));
}

void TabBarViewModel::RefreshEventsNotificationPips()
{
    RaisePropertyChanged("ShouldShowLobbiesBadge", engine::Value(ShouldShowLobbiesBadge()));
    RaisePropertyChanged("ShouldShowDailyTeamGoalBadge", engine::Value(ShouldShowDailyTeamGoalBadge()));
    RaisePropertyChanged("LobbiesBadgeText", engine::Value(LobbiesBadgeText()));
}

void TabBarViewModel::RefreshAllNotificationPips()
{
    RefreshEventsNotificationPips();
    RefreshRewardsNotificationPip();
    RefreshPallosNotificationPip();
}

// --- Tabs and the blocker

RootScreens TabBarViewModel::ActivePage() const
{
    const auto* root = Root();
    // MainLobby stands in while there is no root. A tab command given that early still changes
    // nothing, because SwitchTo returns without a root.
    return root ? root->ActivePage() : RootScreens::MainLobby;
}

void TabBarViewModel::EnableBlocker()
{
    _blockInteraction = true;
    // Numbers this raise so that an older time-out can tell it is out of date. If raise 1 comes at
    // 0 s and raise 2 at 1.5 s, the routine of raise 1 wakes at 2 s, compares 1 with 2 and leaves
    // the blocker up; raise 2's own routine wakes at 3.5 s.
    ++_blockerRaises;
    RaisePropertyChanged("BlockInteraction", engine::Value(true));
}

// Leaves the raise count alone. A time-out still pending finds _blockInteraction false and does
// nothing, so lowering early needs no cancelling.
void TabBarViewModel::DisableBlocker()
{
    _blockInteraction = false;
    RaisePropertyChanged("BlockInteraction", engine::Value(false));
}

engine::Routine TabBarViewModel::LowerBlockerAfterTimeout(engine::Handle<TabBarViewModel> bar, std::uint64_t raise)
{
    // Measured in real time, so a game paused or slowed through its time scale does not hold the
    // blocker up longer.
    co_await engine::WaitForSecondsRealtime {BlockerTimeoutSeconds};
    // Only the raise this routine belongs to: a later switch keeps its own blocker and time-out.
    if (auto* current = bar.Get(); current && current->_blockInteraction && current->_blockerRaises == raise)
        current->DisableBlocker();
}

void TabBarViewModel::SwitchTo(RootScreens page, bool raiseBlocker)
{
    auto* root = Root();
    if (!root)
        return;
    // Raised before the page is set: should the slide end within SetActivePage, its callback has a
    // blocker to lower. Raising afterwards would put it up again with that callback already spent.
    if (raiseBlocker)
        EnableBlocker();
    // Also called when the tab's page is already active; the root then gets the request without a
    // blocker being raised for it.
    root->SetActivePage(page);
    if (!raiseBlocker)
        return;
    // The slide's end lowers the blocker through the root's callback; a switch the root dropped (a slide was
    // running) or made without a slide never reports one, and a slide cut short may not either.
    if (root->ActivePage() != page || !root->IsTransitioningPage())
        DisableBlocker();
    else
        TandriApplication::StartApplicationCoroutine(
            LowerBlockerAfterTimeout(engine::Handle<TabBarViewModel>(this), _blockerRaises), "TabBarBlocker");
}

void TabBarViewModel::Advance(int phase)
{
    if (auto* onboarding = Onboarding())
        onboarding->AdvanceToNextStep(static_cast<OnboardingPhase>(phase), true, false, -1);
}

void TabBarViewModel::ShowMainLobby()
{
    // Read before SwitchTo, since afterwards the comparison would see the new page. The onboarding
    // step below does not depend on it: pressing the tab while already in the main lobby still
    // advances the step.
    const bool changes = ActivePage() != RootScreens::MainLobby;
    if (const auto* onboarding = Onboarding();
        onboarding && onboarding->CurrentTaskListNewGameOnboardingStep() == TaskListNewGameOnboardingStep::MainLobby)
        Advance(static_cast<int>(OnboardingPhase::TaskListNewGame));
    SwitchTo(RootScreens::MainLobby, changes);
}

void TabBarViewModel::ShowGoals()
{
    SwitchTo(RootScreens::Goals, ActivePage() != RootScreens::Goals);
}

void TabBarViewModel::ShowLobbies()
{
    // A press is dropped while the view on top of the stack is in transition, before onboarding is
    // touched, so an ignored press does not use up a step.
    const auto* stack = Stack();
    if (stack && stack->Current() && stack->Current()->IsTransitioning())
        return;
    const bool changes = ActivePage() != RootScreens::Lobbies;
    if (changes) {
        if (const auto* onboarding = Onboarding()) {
            // At most one phase advances per press, with the showdown list checked first. If both
            // lists wait for the events lobby, the tournament one needs another press that changes
            // the page.
            if (onboarding->CurrentTaskListShowdownOnboardingStep() == TaskListShowdownOnboardingStep::EnterEventLobby)
                Advance(static_cast<int>(OnboardingPhase::TaskListShowdown));
            else if (onboarding->CurrentTaskListTournamentOnboardingStep()
                == TaskListTournamentOnboardingStep::EnterEventLobby)
                Advance(static_cast<int>(OnboardingPhase::TaskListTournament));
        }
    }
    SwitchTo(RootScreens::Lobbies, changes);
}

void TabBarViewModel::ShowPallos()
{
    const bool changes = ActivePage() != RootScreens::Pallos;
    // Started even when the friends page is already showing, so pressing the tab again reopens the
    // list. It runs as an application coroutine on its own, and the page switch does not wait for
    // it.
    TandriApplication::StartApplicationCoroutine(OpenFriendsList(), "OpenFriendsList");
    SwitchTo(RootScreens::Pallos, changes);
}

// Static and without a handle to the bar, so it can finish after the bar has gone. Start and End
// share the same busy pointer, and both outcomes of the wait reach End.
engine::Routine TabBarViewModel::OpenFriendsList()
{
    std::shared_ptr<IndeterminateOperation> busy;
    IndeterminateOperation::Start(busy);
    if (auto* pallos = Manager<IPallosManager>(); pallos && !pallos->HasPallosSceneBeenLoaded())
        pallos->LoadPallosScreen();
    // Bounded: a friends screen that never arrives must not leave the busy indication up.
    const bool arrived = co_await engine::WaitUntil(
        [] { return CommonServiceFactory::ServiceExists<IPallosLobby>(); }, WaitLimitSeconds);
    // The lobby is looked up and tested again instead of relying on the wait's result alone. After
    // a time-out the list is simply not opened.
    if (arrived)
        if (auto* lobby = Manager<IPallosLobby>())
            lobby->OpenPalloList();
    IndeterminateOperation::End(busy);
}

// The store is not one of the root's pages: the storefront manager shows it, the active page stays
// as it was and no blocker is raised.
void TabBarViewModel::ShowStore()
{
    if (auto* storefronts = CommonServiceFactory::GetSeam<IStorefrontsManager>())
        storefronts->ShowMainStorefront(IStorefrontsManager::MainStoreFrontName);
}

void TabBarViewModel::NavigateBack()
{
    if (auto* stack = Stack())
        stack->Pop();
}

// The pop comes first so that it removes the screen the player is leaving, and the tab command
// then acts on the stack as the pop left it. The other AndExit commands keep the same order.
void TabBarViewModel::ShowGoalsAndExit()
{
    NavigateBack();
    ShowGoals();
}

void TabBarViewModel::ShowLobbiesAndExit()
{
    NavigateBack();
    ShowLobbies();
}

void TabBarViewModel::ShowMainLobbyAndExit()
{
    NavigateBack();
    ShowMainLobby();
}

void TabBarViewModel::ShowPallosAndExit()
{
    NavigateBack();
    ShowPallos();
}

void TabBarViewModel::ShowStoreAndExit()
{
    NavigateBack();
    ShowStore();
}

// --- Flash

engine::Routine TabBarViewModel::FlashTabBar(engine::Routine wait)
{
    // The bar may be destroyed during any of the waits below. After the first co_await the code
    // goes through this handle and not through this.
    engine::Handle<TabBarViewModel> self(this);
    // Cleared before the push, because a value left from an earlier out-transition would end the
    // removal wait at its first check.
    _finishFlashPop = false;
    if (auto* stack = Stack())
        stack->Push(this, true, false);
    auto* rect = GetGameObject().GetComponent<uikit::RectTransform>();
    if (rect) {
        auto position = rect->LocalPosition();
        // Shifts relative to the current depth: a bar at Z 0 goes to -130, and the matching
        // addition at the end brings it back to 0. The two must stay paired, or each flash would
        // leave the bar displaced.
        position.Z -= FlashDepth;
        rect->SetLocalPosition(position);
    }
    // The caller's routine runs as an application coroutine of its own, and the flash resumes when
    // it completes. The bar stays on the stack for exactly as long as that takes.
    const auto waiting = TandriApplication::StartApplicationCoroutine(std::move(wait), "FlashTabBarWait");
    co_await waiting;
    if (auto* bar = self.Get()) {
        if (auto* stack = Stack())
            stack->PopV2(bar);
    }
    // Bounded: a removal whose transition never reports its end must still give the bar its place back.
    for (double waited = 0; waited < WaitLimitSeconds; waited += 0.1) {
        // Checked before each 0.1 s pause, so a removal that has already finished costs no delay,
        // and a bar that has gone ends the loop at once.
        const auto* bar = self.Get();
        if (!bar || bar->_finishFlashPop)
            break;
        co_await engine::WaitForSecondsRealtime {0.1};
    }
    if (auto* bar = self.Get()) {
        // Set here as well for the case where the loop ran out, so FinishedFlashPop reads true
        // after a flash however the removal ended.
        bar->_finishFlashPop = true;
        // The transform is fetched again because the pointer taken before the waits may have died
        // with the bar. Adding to the present position, not restoring a saved one, keeps any other
        // movement made during the flash.
        if (auto* barRect = bar->GetGameObject().GetComponent<uikit::RectTransform>()) {
            auto position = barRect->LocalPosition();
            position.Z += FlashDepth;
            barRect->SetLocalPosition(position);
        }
    }
}

} // namespace ruvo::ui
