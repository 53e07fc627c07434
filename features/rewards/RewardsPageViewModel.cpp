/*
 * Backs the rewards page: it gathers what the player can claim, today's reward cards, the owned
 * inventory and the daily gift, and publishes them as bindable properties. Service events lead to
 * rebuilds that fill private lists; getters copy those lists out, and Announce tells the bindings
 * to read again. OnLoaded starts the subscriptions and waiting routines, and OnDestroy undoes them
 * through _unregister and explicit stops. Claimable lists are rebuilt by an application coroutine
 * that waits for its services, while claim-all runs as a page coroutine that raises a claiming
 * flag shared with the inbox manager, which makes new rebuild requests end early.
 */
#include "features/rewards/RewardsPageViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/competitive/LeaguesAndTournaments.h"
#include "core/competitive/Towers.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/events/IInboxManager.h"
#include "features/gacha/IGachaManager.h"
#include "features/giftgrab/IDailyGiftingManager.h"
#include "features/giftgrab/IGiftGrabManager.h"
#include "features/goals/AwardsEvents.h"
#include "features/goals/DailyTeamGoal.h"
#include "features/maze/IMazeManager.h"
#include "features/onboarding/IFtueManager.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/onboarding/OnboardingDialogViewModel.h"
#include "features/rewards/IRewardFlowManager.h"
#include "features/rewards/RewardFlowEvents.h"
#include "features/rewards/RewardModelExtensions.h"
#include "features/rewards/RewardsTabRules.h"
#include "features/showdown/ITowersManager.h"
#include "features/tournaments/ITournamentsXManager.h"
#include "features/vanity/IVanityGameboardTradeIns.h"
#include "features/world/IZaveVirerManager.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "services/economy/CommodityService.h"
#include "services/network/ServerDateTime.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/framework/popups/TactileFeedbackEvent.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/theming/StaticImages.h"
#include "ui/widgets/CentralTimer.h"

#include <algorithm>
#include <utility>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("RewardsPageViewModel");
}

// Seam and Known are the two service look-ups used here, and callers test both results for null.
// Callbacks and routines look a service up again when they run instead of capturing the pointer,
// because a service may have gone between subscription and call.
template<class T> T* Seam()
{
    return CommonServiceFactory::GetSeam<T>();
}

template<class T> T* Known()
{
    return CommonServiceFactory::GetServiceIfExists<T>();
}

// Needs both the service and its manifest. ProcessTowersRewards polls this before it builds cards.
bool ManifestLoaded()
{
    auto* service = Known<CommodityService<VuroDurirozazOzo>>();
    return service && service->CommodityManifest();
}

// Expiry is measured against the approximated server clock in UTC, so a wrong clock on the device
// doesn't remove cards early or keep them too long.
DateTime Now()
{
    return ServerClock::ApproximateServerTime().UtcNow();
}

// Copies each item into its own shared const object, so the bindings hold a snapshot that stays
// valid when the page clears or rebuilds the source list. A changed list therefore reaches the UI
// only through a new announcement.
template<class T> engine::Value BoxedList(const std::vector<T>& items)
{
    engine::Sequence sequence;
    sequence.reserve(items.size());
    for (const auto& item : items)
        sequence.push_back(engine::Value::Boxed(std::make_shared<const T>(item)));
    return engine::Value(std::move(sequence));
}

// Two statuses count as claimable: the plain ready state and the one the client has marked itself.
// Testing just the first would drop achievements in the second state from the claimable list.
bool IsReadyForCompletion(const AchievementWithProgress& achievement)
{
    return achievement.Status == AchievementStatus::ReadyForCompletion
        || achievement.Status == AchievementStatus::ClientMarkedReadyForCompletion;
}

} // namespace

RewardsPageViewModel::RewardsPageViewModel() = default;
RewardsPageViewModel::~RewardsPageViewModel() = default;

// Can be called repeatedly: a type already in the registry ends the call at once. The base type is
// registered first when absent, since Define names ViewModel as the parent. The strings are the
// names that Announce looks up, so renaming a property here means renaming it at each Announce
// call too.
void RewardsPageViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(RewardsPageViewModel)))
        return;
    if (!registry.Find(typeid(ViewModel)))
        ViewModel::Register(registry);
    using M = RewardsPageViewModel;
    registry.Define<M, ViewModel>("RewardsPageViewModel")
        .Creatable()
        .Setting("_onboardingDialog", &M::_onboardingDialog)
        .Property("IsClaimingAllRewards", &M::IsClaimingAllRewards, &M::SetIsClaimingAllRewards)
        .Property("RewardsScrollIsActive", &M::RewardsScrollIsActive)
        .Property("ShouldShowRewardsOnboardingDialog", &M::ShouldShowRewardsOnboardingDialog)
        .Property("ShouldShowGiftGrabGoldOnboardingDialog", &M::ShouldShowGiftGrabGoldOnboardingDialog)
        .Property("HasRewardsInventory", &M::HasRewardsInventory)
        .Property("ClaimableBigCardRewards", &M::ClaimableBigCardRewardsValue)
        .Property("ClaimableSmallCardRewards", &M::ClaimableSmallCardRewardsValue)
        .Property("ClaimableDuplicatedVGCardRewards", &M::ClaimableDuplicatedVGCardRewardsValue)
        .Property("ClaimableAchievementRewards", &M::ClaimableAchievementRewardsValue)
        .Property("HasClaimableAllRewards", &M::HasClaimableAllRewards)
        .Property("HasClaimableRewards", &M::HasClaimableRewards)
        .Property("TodaysRewardsCards", &M::TodaysRewardsCardsValue)
        .Property("HasTodaysRewards", &M::HasTodaysRewards)
        .Property("ShowTodaysRewards", &M::ShowTodaysRewards)
        .Property("RewardsInventory", &M::RewardsInventoryValue)
        .Property("NumCommonScratchers", &M::NumCommonScratchers)
        .Property("NumSuperScratchers", &M::NumSuperScratchers)
        .Property("NumMegaScratchers", &M::NumMegaScratchers)
        .Property("NumREZScratchers", &M::NumREZScratchers)
        .Property("NumV1Scratchers", &M::NumV1Scratchers)
        .Property("HasScratchers", &M::HasScratchers)
        .Property("ShowDailyGifting", &M::ShowDailyGifting)
        .Property("CanLocalUserPlayDailyGiftingNow", &M::CanLocalUserPlayDailyGiftingNow)
        .Property("TimeToPlayDailyGifting", &M::TimeToPlayDailyGifting)
        .Method("ClaimAllRewards", &M::ClaimAllRewards)
        .Method("OpenDailyGifting", &M::OpenDailyGifting)
        .Method("TapDailyGifting", &M::TapDailyGifting)
        .Method("OnLoaded", &M::OnLoaded)
        .Method("OnDocked", &M::OnDocked);
}

// Looks the property up in the shared registry and sends its current value along with the name. A
// name that isn't registered still raises the change, but with an empty value, so a misspelt name
// fails silently.
void RewardsPageViewModel::Announce(const std::string& name)
{
    const auto* type = engine::TypeRegistry::Shared().Find(typeid(RewardsPageViewModel));
    const auto* property = type ? type->FindProperty(name) : nullptr;
    RaisePropertyChanged(name, property ? property->Get(*this) : engine::Value {});
}

// Registers a domain event handler and queues its removal in _unregister in the same step.
// Handlers given here may capture the page, because OnDestroy runs the queued removals. The
// registration is captured by copy so that it lives until then.
template<class E> void RewardsPageViewModel::Handle(std::function<void(const E&)> handler)
{
    auto registration = DomainEvents::RegisterDomainEventHandler<E>(std::move(handler));
    _unregister.push_back([registration] { DomainEvents::UnregisterDomainEventHandler<E>(*registration); });
}

engine::Value RewardsPageViewModel::ClaimableBigCardRewardsValue() const
{
    return BoxedList(ClaimableBigCardRewards());
}
engine::Value RewardsPageViewModel::ClaimableSmallCardRewardsValue() const
{
    return BoxedList(ClaimableSmallCardRewards());
}
engine::Value RewardsPageViewModel::ClaimableDuplicatedVGCardRewardsValue() const
{
    return BoxedList(ClaimableDuplicatedVGCardRewards());
}
engine::Value RewardsPageViewModel::ClaimableAchievementRewardsValue() const
{
    return BoxedList(ClaimableAchievementRewards());
}
engine::Value RewardsPageViewModel::TodaysRewardsCardsValue() const
{
    return BoxedList(TodaysRewardsCards());
}
engine::Value RewardsPageViewModel::RewardsInventoryValue() const
{
    return BoxedList(RewardsInventory());
}

// ---- lifecycle

void RewardsPageViewModel::OnLoaded()
{
    // Expects one call per page lifetime, as each call adds subscriptions. The claim timer starts
    // exactly at the threshold, which doesn't exceed it, but the first rebuild refreshes the
    // achievements anyway because _visualAchievements is still empty.
    _durationSinceLastAchievementClaim = kRefreshAchievementVisualsDuration;
    // The towers routine belongs to the application and may wait longer than the page lives, so it
    // receives a handle it can test instead of a raw this.
    const engine::Handle<RewardsPageViewModel> self(this);
    _towersRoutine = TandriApplication::StartApplicationCoroutine(ProcessTowersRewards(self), "ProcessTowersRewards");

    if (auto* world = Known<IZaveVirerManager>()) {
        // When the feature becomes active, the DMS cards leave the page. The manager is looked up
        // again inside the callback, and the property name alone isn't enough: the same change is
        // raised for a switch in either direction, so the active state is checked as well.
        const auto token = world->SubscribePropertyChanged([this](const std::string& name) {
            auto* manager = Known<IZaveVirerManager>();
            if (name == "GameConfigFeatureActivation" && manager && manager->IsFeatureActive()) {
                RemoveDMSCards();
                Announce("TodaysRewardsCards");
            }
        });
        // The removal captures the token alone and finds the manager afresh; if the service has
        // already gone, there is nothing left to unsubscribe from.
        _unregister.push_back([token] {
            if (auto* manager = Known<IZaveVirerManager>())
                manager->UnsubscribePropertyChanged(token);
        });
    }
    if (auto* tournaments = Known<ITournamentsXManager>()) {
        // Runs once by hand because the subscription below reports later changes, not the state
        // the tournaments already have.
        ProcessTournamentsX();
        const auto token = tournaments->SubscribePropertyChanged([this](const std::string& name) {
            if (name == "PlayerTournamentsInfo")
                ProcessTournamentsX();
        });
        _unregister.push_back([token] {
            if (auto* manager = Known<ITournamentsXManager>())
                manager->UnsubscribePropertyChanged(token);
        });
    }
    // Reacts before the Goals page becomes active, so expired cards are dropped ahead of the page
    // being seen.
    Handle<RootViewActivePageWillChangeEvent>([this](const RootViewActivePageWillChangeEvent& change) {
        if (change.ActiveScreen == RootScreens::Goals)
            RemoveExpiredCards();
    });
    SetupDailyGifting();
    SetupEventHandling();
    CheckSetupClaimableRewards();
    // Comes last so that bindings read the state set up above. The claimable lists may still be
    // waiting for their services; RebuildClaimables announces those when they are filled.
    RaiseAllPropertiesChanged();
}

// Connects the services' changes to the matching rebuild or announcement. The repeated shape
// matters: each subscription is paired with an entry in _unregister, since the callbacks that
// capture this must not outlive the page. A service absent at this moment is skipped, not retried.
void RewardsPageViewModel::SetupEventHandling()
{
    if (auto* awards = Known<IAwardsManager>()) {
        const auto token = awards->SubscribePropertyChanged([this](const std::string& name) {
            if (name != "Awards")
                return;
            // A change in awards affects both the claimable list and the daily gift's state, so
            // both are refreshed.
            CheckSetupClaimableRewards();
            RefreshDailyGifting();
        });
        _unregister.push_back([token] {
            if (auto* manager = Known<IAwardsManager>())
                manager->UnsubscribePropertyChanged(token);
        });
    }
    if (auto* inbox = Known<IInboxManager>()) {
        const auto token = inbox->SubscribePropertyChanged([this](const std::string& name) {
            if (name != "InboxContents")
                return;
            CheckSetupClaimableRewards();
            auto* onboarding = Known<IOnboardingManager>();
            auto* current = Known<IInboxManager>();
            // Rewards onboarding starts when the inbox holds a welcome pack and the current step
            // is still 0. The step test keeps later inbox changes from starting it again once it
            // has moved on.
            if (onboarding && current && onboarding->CurrentRewardsOnboardingStep() == 0 && current->GetWelcomePack())
                onboarding->StartOnboarding(OnboardingPhase::Rewards);
        });
        _unregister.push_back([token] {
            if (auto* manager = Known<IInboxManager>())
                manager->UnsubscribePropertyChanged(token);
        });
    }
    // Claim-all raises this event once per granted line, so it can arrive several times in a row.
    // The test for step 3 stops the repeats from advancing the onboarding further after it has
    // left that step.
    Handle<AwardClaimedEvent>([this](const AwardClaimedEvent&) {
        if (auto* onboarding = Known<IOnboardingManager>();
            onboarding && onboarding->CurrentRewardsOnboardingStep() == 3)
            onboarding->AdvanceToNextStep(OnboardingPhase::Rewards, false, false, -1);
        Announce("HasClaimableAllRewards");
    });
    Handle<RewardAchievementClaimedEvent>(
        [this](const RewardAchievementClaimedEvent& claimed) { OnRewardAchievementClaimed(claimed.Achievement); });
    if (auto* scratchers = Known<IScratchersV2Manager>()) {
        // The per-type counts come straight from the manager, so one change signal has to announce
        // the four V2 counts and the combined flag.
        const auto token = scratchers->SubscribeScratchersCountChanged([this] {
            for (const char* name :
                {"NumCommonScratchers", "NumSuperScratchers", "NumMegaScratchers", "NumREZScratchers", "HasScratchers"})
                Announce(name);
        });
        _unregister.push_back([token] {
            if (auto* manager = Known<IScratchersV2Manager>())
                manager->UnsubscribeScratchersCountChanged(token);
        });
    }
    if (auto* onboarding = Known<IOnboardingManager>()) {
        const auto token = onboarding->SubscribePropertyChanged(
            [this](const std::string& name) { OnOnboardingPropertyChanged(name); });
        _unregister.push_back([token] {
            if (auto* manager = Known<IOnboardingManager>())
                manager->UnsubscribePropertyChanged(token);
        });
    }
    Handle<RefreshInventoryEvent>([this](const RefreshInventoryEvent&) { RefreshRewardInventory(); });
    // Entering the Goals page asks the inbox for its messages again. Nothing of the page is
    // captured, as the work is entirely the inbox manager's.
    Handle<RootViewActivePageChangedEvent>([](const RootViewActivePageChangedEvent& change) {
        if (change.ActiveScreen != RootScreens::Goals)
            return;
        if (auto* inbox = Seam<IInboxManager>())
            inbox->RefreshMessages(false);
    });
    if (auto* gacha = Known<IGachaManager>()) {
        const auto token = gacha->SubscribePropertyChanged([this](const std::string& name) {
            if (name == "Gacha")
                RefreshRewardInventory();
        });
        _unregister.push_back([token] {
            if (auto* manager = Known<IGachaManager>())
                manager->UnsubscribePropertyChanged(token);
        });
    }
    // Lets other code request a rebuild by event, without holding a pointer to the page.
    Handle<RefreshClaimableRewardsEvent>([this](const RefreshClaimableRewardsEvent&) { CheckSetupClaimableRewards(); });
}

// Routes an onboarding change to the dialog or to the gift. The branches are tried in order and
// the middle one tests the gifting step, not the property name: while that step is
// OpenDailyGifting, a change other than the Rewards one lands there, including a GiftGrabGold
// change.
void RewardsPageViewModel::OnOnboardingPropertyChanged(const std::string& name)
{
    auto* onboarding = Known<IOnboardingManager>();
    if (!onboarding)
        return;
    // Maps a phase to the property name its next step is reported under, by a linear search of the
    // manager's table. A phase without an entry yields an empty name.
    const auto nameOf = [](OnboardingPhase phase) {
        for (const auto& [entry, property] : IOnboardingManager::PropertyStartNextStepNames())
            if (entry == phase)
                return property;
        return std::string();
    };
    auto* inbox = Known<IInboxManager>();
    const bool welcomePack = inbox && inbox->GetWelcomePack();
    auto* dialog = _onboardingDialog.Get();
    // Dereferences the dialog without a test, so callers must check it for null first, as both
    // uses below do.
    const auto display = [dialog] { dialog->DisplayNextOnboardingStep(dialog->IsActiveAndEnabled(), false); };
    if (name == nameOf(OnboardingPhase::Rewards)) {
        if (welcomePack && dialog && onboarding->CurrentRewardsOnboardingStep() != 4)
            display();
        Announce("ShouldShowRewardsOnboardingDialog");
    } else if (onboarding->CurrentDailyGiftingOnboardingStep() == DailyGiftingOnboardingStep::OpenDailyGifting) {
        if (CanLocalUserPlayDailyGiftingNow()) {
            // Raised with an explicit value because this name isn't among the properties that
            // Register defines here, so the page has no getter for Announce to read.
            RaisePropertyChanged("IsDailyGiftingRewardCardScrollActive", engine::Value(true));
        } else {
            Log()->Error("The Rewards tab was not ready to play Gift Grab when the FTUE wanted us to - completing "
                         "the FTUE to not lock the player in");
            // Completing the phase is the way out when the gift can't be opened: the player would
            // otherwise be held at a step whose action OpenDailyGifting refuses.
            onboarding->SetCompletedOnboarding(OnboardingPhase::DailyGifting, true);
        }
    } else if (name == nameOf(OnboardingPhase::GiftGrabGold)) {
        if (welcomePack && dialog
            && onboarding->CurrentGiftGrabGoldOnboardingStep() != GiftGrabGoldOnboardingStep::OnboardingCompleted)
            display();
        Announce("ShouldShowGiftGrabGoldOnboardingDialog");
    }
    Announce("RewardsScrollIsActive");
}

void RewardsPageViewModel::OnParentWillTransitionIn()
{
    // The FTUE check runs on every transition; the work after the first-time test runs once.
    // _hasParentTransitionedIn is set before the announcements because the getters return empty
    // lists until it is true.
    ViewModel::OnParentWillTransitionIn();
    if (auto* ftue = Seam<IFtueManager>())
        ftue->CheckFtue(ScreenTrigger::Rewards, false, {}, 0, true, {}, {});
    _hasParentTransitionedIn = true;
    if (!_isFirstTransitionIn)
        return;
    _isFirstTransitionIn = false;
    // Bindings that read these lists before the transition received empty ones, so they must be
    // told to read again now that the gate is open.
    RefreshRewardInventory();
    Announce("ClaimableSmallCardRewards");
    Announce("ClaimableDuplicatedVGCardRewards");
    Announce("ClaimableAchievementRewards");
}

// Stops the previous counter before starting another. Two running at once would add the frame time
// twice and make the claim timer run at double speed.
void RewardsPageViewModel::OnEnable()
{
    ViewModel::OnEnable();
    StopCoroutine(_achievementCounter);
    _achievementCounter = StartCoroutine(CountAchievementClaimTime());
}

// Waits a frame before adding that frame's delta, and ends by itself when the page is no longer
// active. Its sum is the time since the last achievement claim, which RebuildClaimables compares
// with the threshold.
engine::Routine RewardsPageViewModel::CountAchievementClaimTime()
{
    while (IsActiveAndEnabled()) {
        co_await engine::WaitForNextFrame {};
        _durationSinceLastAchievementClaim += GetWorld().GetTime().DeltaTime();
    }
}

void RewardsPageViewModel::OnDisable()
{
    // The timer is put back to the threshold, so after the next enable the first counted frame
    // takes it past the limit and the next rebuild may refresh the achievement visuals at once.
    StopCoroutine(_achievementCounter);
    _durationSinceLastAchievementClaim = kRefreshAchievementVisualsDuration;
    if (_checkingDailyGiftingTime) {
        // The flag must fall together with the subscription: RefreshDailyGifting subscribes again
        // only while it is false, so a stale true would leave the countdown without its tick.
        _checkingDailyGiftingTime = false;
        if (auto* timer = Known<CentralTimer>())
            timer->OnFiveSecondTick.Unsubscribe(this);
    }
    ViewModel::OnDisable();
}

void RewardsPageViewModel::OnDestroy()
{
    // A claim-all cut short by the page's end must not leave the inbox believing a claim runs.
    if (_claimAllRoutine.IsRunning())
        EndClaimAll(false);
    // Has to follow EndClaimAll(false), which starts a fresh set-up routine that is stopped here.
    // Both routines belong to the application and so aren't ended by the page's own teardown.
    TandriApplication::StopApplicationCoroutine(_setupRoutine, "CheckSetupClaimableRewards");
    TandriApplication::StopApplicationCoroutine(_towersRoutine, "ProcessTowersRewards");
    // Takes the list out of the member before running it, so a second teardown would find it empty
    // and no removal would run twice.
    for (auto& unregister : std::exchange(_unregister, {}))
        unregister();
    if (auto* timer = Known<CentralTimer>())
        timer->OnFiveSecondTick.Unsubscribe(this);
    ViewModel::OnDestroy();
}

// ---- page-wide properties

bool RewardsPageViewModel::IsClaimingAllRewards() const
{
    // The inbox manager's flag wins when the service exists; the page's own copy is the fallback.
    const auto* inbox = Known<IInboxManager>();
    return inbox ? inbox->IsClaimingAllRewards() : _isClaimingAllRewards;
}

void RewardsPageViewModel::SetIsClaimingAllRewards(bool claiming)
{
    // Compares with the effective flag, which is the inbox's when present. If the inbox already
    // holds the value, the page's copy isn't written and nothing is announced;
    // ClaimAllRewardsDeferred therefore sets its copy separately.
    if (IsClaimingAllRewards() == claiming)
        return;
    if (auto* inbox = Known<IInboxManager>())
        inbox->SetIsClaimingAllRewards(claiming);
    _isClaimingAllRewards = claiming;
    Announce("IsClaimingAllRewards");
}

bool RewardsPageViewModel::RewardsScrollIsActive() const
{
    // No onboarding manager: the page scrolls; the manager's scrolling switch is not built yet.
    return true;
}

bool RewardsPageViewModel::ShouldShowRewardsOnboardingDialog() const
{
    // The dialog shows at steps 1 and 2, and only while the inbox holds a welcome pack. Either
    // service being absent hides it.
    const auto* onboarding = Known<IOnboardingManager>();
    const auto* inbox = Known<IInboxManager>();
    if (!onboarding || !inbox || !inbox->GetWelcomePack())
        return false;
    const auto step = onboarding->CurrentRewardsOnboardingStep();
    return step == 1 || step == 2;
}

bool RewardsPageViewModel::ShouldShowGiftGrabGoldOnboardingDialog() const
{
    const auto* onboarding = Known<IOnboardingManager>();
    return onboarding && onboarding->CurrentGiftGrabGoldOnboardingStep() == GiftGrabGoldOnboardingStep::CheckOutGold;
}

bool RewardsPageViewModel::HasRewardsInventory() const
{
    return false;
}

bool RewardsPageViewModel::OnboardingComplete() const
{
    const auto* onboarding = Known<IOnboardingManager>();
    return onboarding && onboarding->CurrentRewardsOnboardingStep() == 4;
}

// ---- claimable rewards

std::vector<InboxItem> RewardsPageViewModel::ClaimableSmallCardRewards() const
{
    // Hidden behind the first transition of the parent: until then the list may be filled, but
    // bindings see it empty. The flags that say whether rewards exist read the raw lists and
    // aren't held back this way.
    return _hasParentTransitionedIn ? _claimableSmallRewardInboxItems : std::vector<InboxItem> {};
}

std::vector<DuplicatedVGCardItem> RewardsPageViewModel::ClaimableDuplicatedVGCardRewards() const
{
    return _hasParentTransitionedIn ? _claimableDuplicatedVGRewardInboxItems : std::vector<DuplicatedVGCardItem> {};
}

std::vector<AchievementWithProgress> RewardsPageViewModel::ClaimableAchievementRewards() const
{
    return _hasParentTransitionedIn ? _claimableAchievements : std::vector<AchievementWithProgress> {};
}

bool RewardsPageViewModel::HasClaimableAllRewards() const
{
    // The wait flag overrides the lists while a claim-all is under way, so the button stays hidden
    // even though the cards may still be stored. RebuildClaimables or a cut-short claim clears it.
    if (_waitToShowClaimAllButton)
        return false;
    return !_claimableBigRewardInboxItems.empty() || !_claimableSmallRewardInboxItems.empty()
        || !_claimableDuplicatedVGRewardInboxItems.empty() || !_claimableAchievements.empty();
}

// Wider than HasClaimableAllRewards: a daily gift that is ready counts here too, although
// claim-all doesn't collect it.
bool RewardsPageViewModel::HasClaimableRewards() const
{
    if (HasClaimableAllRewards())
        return true;
    const auto* gifting = Known<IDailyGiftingManager>();
    return IsDailyGiftingActive() && gifting && gifting->IsReadyToPlay();
}

// Restarts the waiting routine, so a burst of change events leaves one pending rebuild instead of
// several. The handle keeps the application's routine from touching a page that has been
// destroyed.
void RewardsPageViewModel::CheckSetupClaimableRewards()
{
    TandriApplication::StopApplicationCoroutine(_setupRoutine, "CheckSetupClaimableRewards");
    _setupRoutine = TandriApplication::StartApplicationCoroutine(
        CheckSetupClaimableRewardsWhenReady(engine::Handle<RewardsPageViewModel>(this)), "CheckSetupClaimableRewards");
}

engine::Routine RewardsPageViewModel::CheckSetupClaimableRewardsWhenReady(engine::Handle<RewardsPageViewModel> page)
{
    // A rebuild during claim-all would replace the lists the claim is working through, so the
    // request is dropped here.
    if (const auto* inbox = Known<IInboxManager>(); inbox && inbox->IsClaimingAllRewards())
        co_return;
    const auto tradeInsReady = [] {
        const auto* tradeIns = Seam<IVanityGameboardTradeIns>();
        return tradeIns && tradeIns->HasFinishedLoadingItems();
    };
    // These waits have no timeout: until the trade-in items are loaded, none of the claimable
    // lists is filled, inbox rewards and achievements included.
    co_await engine::WaitUntil(tradeInsReady);
    co_await engine::WaitUntil([] { return Known<IInboxManager>() && Seam<IAwardsManager>(); });
    // The page may have been destroyed during the waits, so the handle is resolved only now.
    if (auto* screen = page.Get())
        screen->RebuildClaimables();
}

// Fills the lists from the inbox, the trade-ins and the awards, then announces them. The services
// are checked before anything is cleared, so if one is missing the old lists stay as they were.
void RewardsPageViewModel::RebuildClaimables()
{
    auto* inbox = Known<IInboxManager>();
    auto* awards = Known<IAwardsManager>();
    auto* tradeIns = Known<IVanityGameboardTradeIns>();
    if (!inbox || !awards || !tradeIns)
        return;
    // Clearing first makes the rebuild repeatable; appending to the old contents would show the
    // same reward twice.
    ClearCardLists();
    for (auto& item : inbox->RewardItems()) {
        if (item.Type != InboxItem::ItemType::Award)
            continue;
        // The rules choose the card size from the item's rewards, and each award ends up in
        // exactly one of the two lists. Claim-all later walks both.
        if (RewardsTabRules::ShouldInboxItemRewardUseBigCard(item.Rewards))
            _claimableBigRewardInboxItems.push_back(std::move(item));
        else
            _claimableSmallRewardInboxItems.push_back(std::move(item));
    }
    RewardsTabRules::OrderBigCards(_claimableBigRewardInboxItems);

    for (const auto& gameboard : tradeIns->GetUnlockedVanityGameboards()) {
        // The player keeps one copy, so a gameboard needs at least two to be tradable. One card
        // stands for all spare copies: with a quantity of 4 a single card is added here, and
        // claim-all performs three trades for it.
        if (gameboard.Quantity < 2)
            continue;
        if (tradeIns->HasReplacementForDuplicatedVG(gameboard.CommodityKey)) {
            _claimableDuplicatedVGRewardInboxItems.emplace_back(gameboard,
                CommodityStringHelper::GetCommodityName(gameboard.CommodityKey, 1).value_or(gameboard.CommodityKey));
            continue;
        }
        auto* config = Known<ConfigManagerV2>();
        // Without a replacement gameboard, the card shows a configured substitute commodity. If
        // the setting is absent or empty, the error is logged and that gameboard gets no card,
        // while the others continue.
        const auto fallback = config && config->HasSettings()
            ? config->GetDictionaryGameConfig(TradeInFallbackSetting, std::nullopt)
            : std::nullopt;
        if (!fallback || fallback->empty()) {
            Log()->Error(std::string("\"") + TradeInFallbackSetting
                + "\" admin tool config is not set up correctly on this environment.");
            continue;
        }
        // Just the first key of the dictionary is used. The card's title falls back to the raw key
        // when no name is found.
        const auto& key = fallback->begin()->first;
        _claimableDuplicatedVGRewardInboxItems.emplace_back(
            gameboard, key, CommodityStringHelper::GetCommodityName(key, 1).value_or(key), false);
    }

    for (const auto& achievement : awards->ShowableAwards())
        if (IsReadyForCompletion(achievement))
            _claimableAchievements.push_back(achievement);

    // Holds back the achievement list shortly after a claim so the visible cards don't change
    // under the player. Say ids 7 and 9 are shown and 7 is claimed: the timer is 0 and 9 remains,
    // so a rebuild now stays quiet. Claiming 9 as well empties the visual list, and the next
    // rebuild announces without waiting for the timer.
    if (_durationSinceLastAchievementClaim > kRefreshAchievementVisualsDuration || _visualAchievements.empty()) {
        Announce("ClaimableAchievementRewards");
        // Records what was last announced. The getter reads _claimableAchievements, so this copy
        // serves just the decision above.
        _visualAchievements = _claimableAchievements;
        StopRefreshRoutine();
    }
    // Must come before RefreshCardVisuals, which announces HasClaimableAllRewards; with the flag
    // still set, the button would read as hidden.
    _waitToShowClaimAllButton = false;
    RefreshCardVisuals();
}

// Restarts the claim timer, removes the achievement from the visual list, and schedules a recheck.
// Each further claim cancels the pending recheck and starts the delay over, so quick claims in a
// row lead to one rebuild after the last of them. An inactive page schedules none.
void RewardsPageViewModel::OnRewardAchievementClaimed(const AchievementWithProgress& achievement)
{
    _durationSinceLastAchievementClaim = 0;
    std::erase_if(
        _visualAchievements, [&](const AchievementWithProgress& shown) { return shown.Id == achievement.Id; });
    StopRefreshRoutine();
    if (IsActiveAndEnabled())
        _refreshRoutine = StartCoroutine(RefreshAfterAchievementClaim());
    Announce("HasClaimableAllRewards");
}

engine::Routine RewardsPageViewModel::RefreshAfterAchievementClaim()
{
    co_await engine::WaitForSeconds {AchievementRecheckDelaySeconds};
    CheckSetupClaimableRewards();
}

void RewardsPageViewModel::StopRefreshRoutine()
{
    if (_refreshRoutine.IsRunning())
        StopCoroutine(_refreshRoutine);
}

// Announces the cards and the flags derived from them. ClaimableAchievementRewards is left out
// because RebuildClaimables announces it under its own timing rule.
void RewardsPageViewModel::RefreshCardVisuals()
{
    for (const char* name : {"ClaimableBigCardRewards", "ClaimableSmallCardRewards", "ClaimableDuplicatedVGCardRewards",
             "HasTodaysRewards", "HasClaimableRewards", "HasClaimableAllRewards", "ShowTodaysRewards"})
        Announce(name);
}

// Empties the source lists without announcing; callers follow up themselves. _visualAchievements
// is kept, since it records what the player was last shown.
void RewardsPageViewModel::ClearCardLists()
{
    _claimableBigRewardInboxItems.clear();
    _claimableSmallRewardInboxItems.clear();
    _claimableDuplicatedVGRewardInboxItems.clear();
    _claimableAchievements.clear();
}

// Starts the claim routine, or explains by toast that there is nothing to collect. Once that
// routine has raised its wait flag, HasClaimableAllRewards reads false, so a second press gets the
// toast and not a second claim.
void RewardsPageViewModel::ClaimAllRewards()
{
    if (HasClaimableAllRewards() && IsActiveAndEnabled()) {
        _claimAllRoutine = StartCoroutine(ClaimAllRewardsDeferred());
        return;
    }
    TactileFeedbackEvent toast;
    toast.Message
        = LocalizationManager::GetString("CantClaimAllRewards", std::string("You currently have no rewards to collect"),
            std::string(
                "Toast message shown when a player presses the grey claim all rewards button on the rewards screen"))
              .value_or("");
    toast.GenerateTimeAutomatically = true;
    DomainEvents::Raise(toast);
}

// Releases both copies of the claiming flag. The inbox's must fall before
// CheckSetupClaimableRewards is called, because the set-up routine quits at once while the inbox
// still reports a claim. Calling this twice does no harm to the flags, which are simply set to
// false again.
void RewardsPageViewModel::EndClaimAll(bool completed)
{
    if (auto* inbox = Known<IInboxManager>())
        inbox->SetIsClaimingAllRewards(false);
    _isClaimingAllRewards = false;
    if (completed)
        return;
    // Cut short: nothing will rebuild the lists for us, so bring the button back through a new set-up.
    _waitToShowClaimAllButton = false;
    CheckSetupClaimableRewards();
}

namespace {

// Ends a claim-all that stops before its last step (the page left, or was destroyed): its destructor runs when the
// routine's frame goes.
struct ClaimAllGuard {
    // Tells the destructor whether the page still exists. End captures the raw page pointer and
    // may be called only after this handle resolves.
    engine::Handle<RewardsPageViewModel> Page;
    std::function<void(bool)> End;
    bool Completed = false;
    ~ClaimAllGuard()
    {
        if (Completed)
            return;
        // With the page gone, its own state no longer matters, but the inbox flag outlives it and
        // still has to be released.
        if (Page.Get())
            End(false);
        else if (auto* inbox = CommonServiceFactory::GetServiceIfExists<IInboxManager>())
            inbox->SetIsClaimingAllRewards(false);
    }
};

} // namespace

// Claims in three stages (gameboard trades, inbox rewards, achievements) and then reveals what was
// won. The service stages wait with a timeout, so a missing answer delays the rest but doesn't
// stop it. Results are collected in reveal and replacements until the stages are done.
engine::Routine RewardsPageViewModel::ClaimAllRewardsDeferred()
{
    // Created before the flag is raised, so that destroying the coroutine's frame at any later
    // suspension runs its clean-up.
    ClaimAllGuard guard {
        engine::Handle<RewardsPageViewModel>(this), [this](bool completed) { EndClaimAll(completed); }};
    SetIsClaimingAllRewards(true);
    // Set directly because the setter returns early when the inbox already reports a claim,
    // leaving this copy unchanged.
    _isClaimingAllRewards = true;
    // Hides the button for the whole claim; the announcement that follows makes the bindings see
    // it.
    _waitToShowClaimAllButton = true;
    Announce("HasClaimableAllRewards");
    auto* tradeIns = Known<IVanityGameboardTradeIns>();
    // Must run before the first trade changes what the player owns.
    if (tradeIns)
        tradeIns->SaveVanityGameboardCacheBeforeRedeem();

    std::vector<RewardFlowItemData::Ptr> reveal;
    std::vector<RezReplacementReward> replacements;

    if (!_claimableDuplicatedVGRewardInboxItems.empty() && tradeIns) {
        // One flag signals the end of a trade from two sources: the reward popup closing, or the
        // consolation prize's callback. It is shared because either callback may fire after the
        // wait has timed out, even after this routine's frame is gone.
        auto next = std::make_shared<bool>(false);
        auto registration = DomainEvents::RegisterDomainEventHandler<RewardFlowPopupClosedEvent>(
            std::function<void(const RewardFlowPopupClosedEvent&)>([next](const RewardFlowPopupClosedEvent& closed) {
                if (closed.HasClosed)
                    *next = true;
            }));
        // Works on a copy, as the member list could change while the routine is suspended and
        // would invalidate the iterators.
        const auto cards = _claimableDuplicatedVGRewardInboxItems;
        for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
            // Reads the quantity owned now instead of the one stored on the card. A gameboard no
            // longer found leaves it at 0, which gives no trades below.
            std::int32_t quantity = 0;
            for (const auto& owned : tradeIns->GetUnlockedVanityGameboards())
                if (owned.CommodityKey == card->DuplicatedVG.CommodityKey)
                    quantity = owned.Quantity;
            // Trades every copy but one: a quantity of 3 gives two passes. The flag is reset
            // before each trade, otherwise the previous answer would end the next wait
            // immediately.
            for (std::int32_t trade = 0; trade < quantity - 1; ++trade) {
                *next = false;
                if (card->IsVanityGameboard && tradeIns->HasReplacementForDuplicatedVG(card->CommodityKey))
                    tradeIns->PushDuplicatedOverlay(card->CommodityKey, true);
                else
                    tradeIns->GetConsolationPrize(card->DuplicatedVG.CommodityKey, true, [next] { *next = true; });
                const auto nextReady = [next] { return *next; };
                if (!co_await engine::WaitUntil(nextReady, ClaimStepTimeoutSeconds))
                    Log()->Warn("A gameboard trade-in did not answer in time; claiming the rest");
            }
        }
        // The popup handler is needed for the trades alone and is removed here, so popups closed
        // during the later reveal no longer reach it.
        DomainEvents::UnregisterDomainEventHandler<RewardFlowPopupClosedEvent>(*registration);
    }

    if (!_claimableBigRewardInboxItems.empty() || !_claimableSmallRewardInboxItems.empty()) {
        std::vector<RewardFlowItemData::Ptr> inboxItems;
        std::vector<std::string> ids;
        // Both card lists go into one request. Every entry contributes its id, while a reward line
        // without a commodity key is left out of the reveal.
        for (const auto* list : {&_claimableBigRewardInboxItems, &_claimableSmallRewardInboxItems})
            for (const auto& entry : *list) {
                for (const auto& line : entry.Rewards)
                    if (line && line->CommodityKey)
                        inboxItems.push_back(RewardFlowItemData::Create(*line->CommodityKey, line->Quantity));
                ids.push_back(entry.RewardId);
            }
        // Holds the answer on the heap, shared with the callback, so a reply that comes after the
        // timeout writes to live memory. Answered is kept apart from Granted because an empty
        // result is also an answer, and the wait has to end for it.
        struct Claim {
            bool Answered = false;
            std::optional<IInboxManager::GrantedRewards> Granted;
        };
        auto claim = std::make_shared<Claim>();
        if (auto* inbox = Known<IInboxManager>())
            inbox->ClaimAllAwards(ids, [claim](std::optional<IInboxManager::GrantedRewards> granted) {
                claim->Granted = std::move(granted);
                claim->Answered = true;
            });
        const auto answered = [claim] { return claim->Answered; };
        co_await engine::WaitUntil(answered, ClaimStepTimeoutSeconds);
        // Depends on the grant itself, not on whether the wait timed out. Null lines are skipped,
        // and the remaining ones raise an event and may add a replacement to be shown in the
        // reveal.
        if (claim->Granted) {
            for (const auto& granted : *claim->Granted) {
                if (!granted)
                    continue;
                DomainEvents::Raise(AwardClaimedEvent {granted->CommodityKey.value_or("")});
                if (auto replacement = RewardModelExtensions::ReplacementFor(*granted))
                    replacements.push_back(std::move(*replacement));
            }
            // The reveal shows the items listed on the cards, gathered before the request, once
            // any grant has come back.
            reveal.insert(reveal.end(), inboxItems.begin(), inboxItems.end());
        } else {
            // Nothing was granted: revealing the cards' items would show rewards the player did not get.
            Log()->Warn("Claiming the inbox rewards failed; they stay in the inbox");
        }
    }

    if (!_claimableAchievements.empty()) {
        // Same scheme as the inbox claim: shared state that a late callback can still write to
        // after the wait is over.
        struct Completion {
            bool Answered = false;
            std::optional<std::vector<std::shared_ptr<GrantedLineItemAdjustmentDto>>> Granted;
        };
        auto completion = std::make_shared<Completion>();
        if (auto* awards = Known<IAwardsManager>())
            awards->RecordQueuedAchievementCompletion(_claimableAchievements,
                [completion](std::optional<std::vector<std::shared_ptr<GrantedLineItemAdjustmentDto>>> granted) {
                    completion->Granted = std::move(granted);
                    completion->Answered = true;
                });
        const auto answered = [completion] { return completion->Answered; };
        if (!co_await engine::WaitUntil(answered, ClaimStepTimeoutSeconds))
            Log()->Warn("The achievement completion did not answer in time; going on without its rewards");
        // Unlike the inbox stage, the revealed items are taken from the lines the service granted,
        // not from the achievements' own data.
        if (completion->Granted)
            for (const auto& line : *completion->Granted)
                if (line && line->CommodityKey)
                    reveal.push_back(RewardFlowItemData::Create(*line->CommodityKey, line->Quantity));
    }

    if (!reveal.empty()) {
        auto plan = RewardsTabRules::PlanClaimAllReveal(reveal);
        // The cards disappear before the reveal opens, so claimed rewards aren't still on the page
        // behind it. With nothing to reveal, for instance when only gameboards were traded, the
        // lists are left for the next rebuild.
        ClearCardLists();
        RefreshCardVisuals();
        auto first = std::make_shared<bool>(false);
        co_await ShowRewardFlow(std::move(plan.Gameboards), replacements, first);
        // The second flow needs its own flag, as the first one is already true and would end this
        // wait at once. Gameboards are shown completely before the common and special items.
        auto second = std::make_shared<bool>(false);
        co_await ShowRewardFlow(std::move(plan.CommonAndSpecial), replacements, second);
    }

    AchievementClaimedEvent claimed;
    claimed.IsClaimAll = true;
    DomainEvents::Raise(claimed);
    // HasClaimableAllRewards reads false as long as the wait flag is set, and this routine doesn't
    // clear it: on the completed path the button returns when RebuildClaimables runs.
    Announce("HasClaimableAllRewards");
    if (auto* inbox = Known<IInboxManager>())
        inbox->UpdateMessagesAndInventory(0);
    // Tells the guard to stand down before the normal ending. Otherwise its destructor would treat
    // the finished claim as cut short and start another set-up.
    guard.Completed = true;
    SetIsClaimingAllRewards(false);
    EndClaimAll(true);
}

// Shows one batch and suspends until the flow reports that it is over. The wait has no timeout,
// since the player decides how long to look at the rewards. Without a flow manager it counts as
// done straight away.
engine::Routine RewardsPageViewModel::ShowRewardFlow(std::vector<RewardFlowItemData::Ptr> items,
    std::vector<RezReplacementReward> replacements, std::shared_ptr<bool> done)
{
    if (auto* flow = Seam<IRewardFlowManager>())
        flow->ShowRewardFlowInOrder(std::move(items), std::move(replacements), [done] { *done = true; });
    else
        *done = true;
    const auto finished = [done] { return *done; };
    co_await engine::WaitUntil(finished);
}

// ---- today's rewards

std::vector<RewardCardModel> RewardsPageViewModel::TodaysRewardsCards() const
{
    // Works on the list in its stored order, so methods that add cards must call SortCards before
    // they announce. The removals use std::erase_if, which keeps the relative order, and so need
    // no new sort.
    return RewardsTabRules::FirstTodaysRewardsCards(_rewardCardModel);
}

void RewardsPageViewModel::SortCards()
{
    RewardsTabRules::SortRewardCards(_rewardCardModel);
}

void RewardsPageViewModel::AddRewardCard(RewardCardModel card)
{
    _rewardCardModel.push_back(std::move(card));
    SortCards();
    Announce("HasTodaysRewards");
    Announce("TodaysRewardsCards");
}

// Tower cards aren't added while the other feature is active, the same rule that
// ProcessTowersRewards applies.
void RewardsPageViewModel::AddTowerReward(const RewardModel& reward, const TowerModel& tower)
{
    if (const auto* world = Known<IZaveVirerManager>(); world && world->IsFeatureActive())
        return;
    AddRewardCard(RewardsTabRules::TowerCard(reward, tower));
}

// Waits for the towers and the commodity manifest, then adds all tower cards in one go. It is
// application-owned and takes a handle, because the page may be destroyed during the wait.
engine::Routine RewardsPageViewModel::ProcessTowersRewards(engine::Handle<RewardsPageViewModel> page)
{
    if (const auto* world = Known<IZaveVirerManager>(); world && world->IsFeatureActive())
        co_return;
    const auto ready = [] {
        const auto* towers = Seam<ITowersManager>();
        return towers && towers->TowersLoaded() && ManifestLoaded();
    };
    co_await engine::WaitUntil(ready);
    // Resolved after the wait, never before it: the page or the manager may have gone in the
    // meantime.
    auto* screen = page.Get();
    auto* towers = Known<ITowersManager>();
    if (!screen || !towers)
        co_return;
    for (const auto& info : towers->Towers()) {
        if (!info || !info->Tower)
            continue;
        // Tested again because the feature may have been activated during the wait. Breaking out
        // rather than returning keeps the sort and the announcements below.
        if (const auto* world = Known<IZaveVirerManager>(); world && world->IsFeatureActive())
            break;
        for (auto& card : RewardsTabRules::TowerCards(*info->Tower))
            screen->_rewardCardModel.push_back(std::move(card));
    }
    // Sorting and announcing once after the loop spares the bindings an update per tower.
    screen->SortCards();
    screen->Announce("HasTodaysRewards");
    screen->Announce("TodaysRewardsCards");
}

void RewardsPageViewModel::ProcessTournamentsX()
{
    // The old card goes first, so repeated calls replace it and never stack up a second one.
    RemoveTournamentsXCards();
    auto* tournaments = Known<ITournamentsXManager>();
    if (tournaments && !tournaments->IsLeagueUnavailable() && !tournaments->IsLeagueEnded()) {
        const auto playable = tournaments->OrderedPlayableTournaments();
        // Just the first playable tournament is considered, and from it just the top reward. A
        // missing tournament, id, reward or commodity key means no card is added.
        const auto tournament = playable.empty() ? nullptr : playable.front();
        const auto rewards = tournament && tournament->TournamentId
            ? tournaments->GetTournamentTopLeaderboardRewards(*tournament->TournamentId)
            : std::vector<std::shared_ptr<LineItemAdjustmentDto>> {};
        if (!rewards.empty() && rewards.front() && rewards.front()->CommodityKey) {
            RewardCardModel card;
            card.CommodityKey = *rewards.front()->CommodityKey;
            card.Title = CommodityStringHelper::GetCommodityName(card.CommodityKey, 1).value_or("");
            card.Description = tournament->GameMode && tournament->GameMode->Name ? *tournament->GameMode->Name : "";
            card.DeepLink = RewardsTabRules::TournamentLobbyDeepLink;
            card.GameMode = RewardCardModel::GameModeType::TournamentX;
            _rewardCardModel.push_back(std::move(card));
            SortCards();
            Announce("HasTodaysRewards");
        }
    }
    // Announced even when no card was added, because the removal at the start may have changed the
    // list.
    Announce("TodaysRewardsCards");
}

void RewardsPageViewModel::RemoveDMSCards()
{
    std::erase_if(_rewardCardModel,
        [](const RewardCardModel& card) { return card.GameMode == RewardCardModel::GameModeType::DMS; });
}

void RewardsPageViewModel::RemoveTournamentsXCards()
{
    std::erase_if(_rewardCardModel,
        [](const RewardCardModel& card) { return card.GameMode == RewardCardModel::GameModeType::TournamentX; });
}

// Cards without an end time never expire. The comparison is strict, so a card ending exactly now
// stays until a later check. Nothing is announced if no card was removed.
void RewardsPageViewModel::RemoveExpiredCards()
{
    if (_rewardCardModel.empty())
        return;
    const auto now = Now();
    const auto removed = std::erase_if(
        _rewardCardModel, [&](const RewardCardModel& card) { return card.EndTime && *card.EndTime < now; });
    if (removed > 0)
        Announce("TodaysRewardsCards");
}

// ---- inventory

std::vector<RewardItem> RewardsPageViewModel::RewardsInventory() const
{
    // Owned rewards come first, then the ones the player has none of. Like the claimable lists,
    // the inventory reads as empty until the parent's first transition in.
    if (!_hasParentTransitionedIn)
        return {};
    auto all = _ownedRewards;
    all.insert(all.end(), _notOwnedRewards.begin(), _notOwnedRewards.end());
    return all;
}

// The four V2 counts differ only in the type they ask for, and a missing manager reads as 0.
// Nothing is stored here, so the values follow the manager's count-changed signal.
std::int32_t RewardsPageViewModel::NumCommonScratchers() const
{
    const auto* scratchers = Known<IScratchersV2Manager>();
    return scratchers ? scratchers->ScratchersCountOfType(static_cast<std::int32_t>(ScratcherV2Type::Common)) : 0;
}

std::int32_t RewardsPageViewModel::NumSuperScratchers() const
{
    const auto* scratchers = Known<IScratchersV2Manager>();
    return scratchers ? scratchers->ScratchersCountOfType(static_cast<std::int32_t>(ScratcherV2Type::Super)) : 0;
}

std::int32_t RewardsPageViewModel::NumMegaScratchers() const
{
    const auto* scratchers = Known<IScratchersV2Manager>();
    return scratchers ? scratchers->ScratchersCountOfType(static_cast<std::int32_t>(ScratcherV2Type::Mega)) : 0;
}

std::int32_t RewardsPageViewModel::NumREZScratchers() const
{
    const auto* scratchers = Known<IScratchersV2Manager>();
    return scratchers ? scratchers->ScratchersCountOfType(static_cast<std::int32_t>(ScratcherV2Type::REZ)) : 0;
}

// These scratchers come from a different manager than the V2 ones, so the V2 count signal doesn't
// announce them.
std::int32_t RewardsPageViewModel::NumV1Scratchers() const
{
    const auto* scratchers = Known<IScratchersManager>();
    return scratchers ? scratchers->NumScratchersOwned() : 0;
}

// True if either manager reports at least one scratcher, so a player holding only the V1 kind
// still sees the section.
bool RewardsPageViewModel::HasScratchers() const
{
    const auto* scratchers = Known<IScratchersV2Manager>();
    return (scratchers && scratchers->ScratchersCount() > 0) || NumV1Scratchers() > 0;
}

// Builds the entry for one fixed reward type. An empty result means the type is left out of the
// inventory altogether, which differs from a quantity of 0: that still gives an entry, in the
// not-owned list.
std::optional<RewardItem> RewardsPageViewModel::CreateRewardInventoryItem(RewardTypes type) const
{
    const auto* images = Known<StaticImages>();
    // Takes a pointer to a member of StaticImages, so the null test for the image service is
    // written once and the cases merely name their sprite.
    const auto sprite
        = [images](StaticImages::SpritePtr StaticImages::*field) { return images ? images->*field : nullptr; };
    RewardItem item;
    item.RewardType = type;
    switch (type) {
    case RewardTypes::REZScratcher:
        item.RewardName = "REZScratchers";
        item.RewardSprite = sprite(&StaticImages::ScratchersV2REZ);
        item.RewardQuantity = NumREZScratchers();
        return item;
    case RewardTypes::MegaScratcher:
        item.RewardName = "MegaScratchers";
        item.RewardSprite = sprite(&StaticImages::MegaScratcherIcon);
        item.RewardQuantity = NumMegaScratchers();
        return item;
    case RewardTypes::SuperScratcher:
        item.RewardName = "SuperScratchers";
        item.RewardSprite = sprite(&StaticImages::SuperScratcherIcon);
        item.RewardQuantity = NumSuperScratchers();
        return item;
    case RewardTypes::CommonScratcher:
        item.RewardName = "CommonScratcher";
        item.RewardSprite = sprite(&StaticImages::CommonScratcherIcon);
        item.RewardQuantity = NumCommonScratchers();
        return item;
    case RewardTypes::MazeCurrency: {
        // The maze's currency amount is not built yet: the item waits for the main menu's assets, as the maze does.
        const auto* maze = Known<IMazeManager>();
        if (!maze || !maze->AreMainMenuAssetsReady())
            return std::nullopt;
        item.RewardName = maze->CurrentEventCurrencyName().value_or("");
        item.RewardSprite = maze->MazeCurrencySprite();
        return item;
    }
    default:
        return std::nullopt;
    }
}

// Rebuilds both inventory lists from nothing, first the gacha entries and then the fixed types in
// the order listed. Every item goes through place, which puts a quantity of at least 1 in the
// owned list and the rest in the other.
void RewardsPageViewModel::RefreshRewardInventory()
{
    _ownedRewards.clear();
    _notOwnedRewards.clear();
    const auto place = [this](RewardItem item) {
        (item.RewardQuantity >= 1 ? _ownedRewards : _notOwnedRewards).push_back(std::move(item));
    };
    if (const auto* gacha = Known<IGachaManager>()) {
        const auto* images = Known<StaticImages>();
        for (const auto& dto : gacha->StandardGatchas().value_or(std::vector<std::shared_ptr<GachaDto>> {})) {
            if (!dto)
                continue;
            RewardItem item;
            item.RewardType = RewardTypes::DazuPrizeClaw;
            item.RewardName = dto->Id.value_or("");
            item.RewardSprite = images ? images->PrizeCraneIcon : nullptr;
            item.RewardDeeplinkId = dto->Id.value_or("");
            item.EndTime = dto->CountdownToDate;
            item.CountdownWarningSeconds = dto->CountdownWarningSeconds;
            item.CommodityKey = dto->ExchangeCost && dto->ExchangeCost->CommodityKey ? *dto->ExchangeCost->CommodityKey
                                                                                     : std::string();
            // The quantity is how many exchanges the tokens pay for, not the token count: 20
            // tokens at a cost of 10 give 2. With no commodity key there is nothing to count, so
            // the item is placed as not owned.
            item.RewardQuantity = item.CommodityKey.empty()
                ? 0
                : gacha->NumCommodityTokensOwned(item.CommodityKey) / gacha->GachaExchangeCost(*dto);
            place(std::move(item));
        }
    }
    for (auto type : {RewardTypes::REZScratcher, RewardTypes::MegaScratcher, RewardTypes::SuperScratcher,
             RewardTypes::CommonScratcher, RewardTypes::MazeCurrency})
        if (auto item = CreateRewardInventoryItem(type))
            place(std::move(*item));
    Announce("RewardsInventory");
    Announce("HasClaimableAllRewards");
}

// ---- daily gifting

bool RewardsPageViewModel::IsDailyGiftingActive() const
{
    // Needs the page's own set-up as well as the service's switch, so the gift stays hidden until
    // SetupDailyGifting has found its manager.
    const auto* gifting = Known<IDailyGiftingManager>();
    return _dailyGiftingSetUp && gifting && gifting->IsDailyGiftingEnabled();
}

bool RewardsPageViewModel::CanLocalUserPlayDailyGiftingNow() const
{
    const auto* gifting = Known<IDailyGiftingManager>();
    return IsDailyGiftingActive() && gifting && gifting->IsReadyToPlay();
}

std::string RewardsPageViewModel::TimeToPlayDailyGifting() const
{
    // Empty when the gift is ready or there is no manager; otherwise the remaining time as text,
    // recalculated at each read.
    const auto* gifting = Known<IDailyGiftingManager>();
    if (!gifting || gifting->IsReadyToPlay())
        return {};
    return RewardsTabRules::TimeToPlayText(gifting->GetTimeLeftToPlay());
}

// Sets up once. The first flag is set only after the manager is found, so a call made too early
// can be repeated. The handlers are registered only if gifting is enabled at that point, and the
// second flag keeps them from being added twice.
void RewardsPageViewModel::SetupDailyGifting()
{
    if (_dailyGiftingSetUp)
        return;
    auto* gifting = Known<IDailyGiftingManager>();
    if (!gifting)
        return;
    _dailyGiftingSetUp = true;
    if (!gifting->IsDailyGiftingEnabled() || _dailyGiftingEnabledHere)
        return;
    _dailyGiftingEnabledHere = true;
    DailyGiftingEnabled = true;
    Handle<LeveledUpEvent>([this](const LeveledUpEvent&) { RefreshDailyGifting(); });
    Handle<DailyGiftingCompleteEvent>([this](const DailyGiftingCompleteEvent&) { RefreshDailyGifting(); });
    RefreshDailyGifting();
}

void RewardsPageViewModel::RefreshDailyGifting()
{
    if (!IsDailyGiftingActive())
        return;
    // Announced before the timer is looked up, so the display still follows the events when there
    // is no central timer.
    for (const char* name : {"HasClaimableRewards", "ShowTodaysRewards", "ShowDailyGifting",
             "CanLocalUserPlayDailyGiftingNow", "TimeToPlayDailyGifting"})
        Announce(name);
    auto* timer = Known<CentralTimer>();
    if (!timer)
        return;
    // The flag mirrors the subscription, so repeated calls neither subscribe twice nor remove a
    // tick that isn't there. The switch to ready may be noticed inside the tick itself, in which
    // case this unsubscribes from within its own callback.
    const bool ready = CanLocalUserPlayDailyGiftingNow();
    // While the gift cannot be played the countdown refreshes on the five-second tick; once it can, the tick stops.
    if (ready && _checkingDailyGiftingTime) {
        _checkingDailyGiftingTime = false;
        timer->OnFiveSecondTick.Unsubscribe(this);
    } else if (!ready && !_checkingDailyGiftingTime) {
        _checkingDailyGiftingTime = true;
        timer->OnFiveSecondTick.Subscribe(this, [this] { OnUITimerTick(); });
    }
}

// Opens the gift scene if it can be played now and does nothing otherwise. The onboarding phase is
// marked complete before the scene loads.
void RewardsPageViewModel::OpenDailyGifting()
{
    auto* gifting = Known<IDailyGiftingManager>();
    if (!IsDailyGiftingActive() || !gifting || !gifting->IsReadyToPlay())
        return;
    if (auto* onboarding = Known<IOnboardingManager>())
        onboarding->SetCompletedOnboarding(OnboardingPhase::DailyGifting, true);
    constexpr std::int32_t claimableReward = 1;
    gifting->LoadAndShowScene(claimableReward);
}

// Explains by toast why the gift can't be played. Access is tested before readiness, so a player
// who lacks the level is told to earn XP instead of to come back later. A gift that is ready
// raises no toast; OpenDailyGifting handles that case.
void RewardsPageViewModel::TapDailyGifting()
{
    auto* gifting = Known<IDailyGiftingManager>();
    if (!IsDailyGiftingActive() || !gifting)
        return;
    TactileFeedbackEvent toast;
    if (!gifting->CanLocalUserAccessFeature()) {
        toast.Message = LocalizationManager::GetString("DGToastXPUnlock",
            std::string("Play more games to earn XP and unlock Gift Grab"),
            std::string("Toast when the user doesn't have enough level to unlock Daily Gifting"))
                            .value_or("");
        toast.SetIdleTime(3);
    } else if (!gifting->IsReadyToPlay()) {
        toast.Message
            = LocalizationManager::GetString("DGToastWaiting", std::string("Come back later to play Gift Grab again!"),
                std::string("Toast when the daily gifting is in waiting mode"))
                  .value_or("");
        toast.SetIdleTime(1);
    } else {
        return;
    }
    DomainEvents::Raise(toast);
}

// Skips the refresh while the page is inactive. The subscription itself is ended by OnDisable, by
// OnDestroy, or by the refresh that finds the gift ready.
void RewardsPageViewModel::OnUITimerTick()
{
    if (IsActiveAndEnabled())
        RefreshDailyGifting();
}

} // namespace ruvo::ui
