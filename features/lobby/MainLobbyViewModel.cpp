/*
 * Supplies the main lobby scene with named properties and tells it of changes through Announce(),
 * which reads the current value at that moment. OnLoaded() registers the object and subscribes to
 * onboarding, Start() adds the event handlers and restores the stored dice skin, and OnDestroy()
 * undoes the registrations. Dice skins are requested one at a time, with the latest choice waiting
 * in a queue. Navigation events, a finished skin request and the end of onboarding all lead to
 * UpdateDazuScale(), which alone decides whether the dice grow or shrink.
 */
#include "features/lobby/MainLobbyViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/economy/commodities/ICommodityAssetManager.h"
#include "features/events/IEventMarquees.h"
#include "features/events/INewsFeedManager.h"
#include "features/lobby/NewGameOverlayViewModel.h"
#include "features/lobby/TurnCardEvents.h"
#include "features/lobby/TurnsModuleViewModel.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/onboarding/OnboardingDialogViewModel.h"
#include "features/onboarding/OnboardingStepHighlight.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "features/presentation/DazuSkin.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/vanity/VanityEvents.h"
#include "game/gameboard/Gameboard.h"
#include "game/manager/GamesManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"
#include "services/app/AppConfig.h"
#include "services/content/AssetBundleManager.h"
#include "services/core/DomainEvents.h"
#include "services/economy/CommodityDefinitions.h"
#include "ui/framework/startup/PreloaderFinishedEvent.h"
#include "ui/framework/viewmodel/IRootViewStack.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/widgets/LoopingMotion.h"

#include <utility>

namespace ruvo::ui {

namespace {

// Seconds between the trigger that prepares the recommended games and the one that brings them in.
constexpr double RecommendedGamesFadeDelay = 1.5;
constexpr double TurnCardsFadeDelay = 0.2;

// Looked up on each call and not kept, so a replaced root is noticed. The result is null when none
// is registered, and callers have to check.
ApplicationRootViewModelVeo* Root()
{
    return CommonServiceFactory::GetServiceIfExists<ApplicationRootViewModelVeo>();
}

IRootViewStack* Stack()
{
    return CommonServiceFactory::GetServiceIfExists<IRootViewStack>();
}

bool IsDlcContentReady()
{
    // The cast reaches the concrete manager, through which readiness is asked. With no manager
    // registered, or one of another type, it gives null and the content counts as not ready.
    const auto* bundles
        = dynamic_cast<const AssetBundleManager*>(CommonServiceFactory::GetServiceIfExists<IAssetBundleManager>());
    return bundles && bundles->IsDlcContentReady();
}

} // namespace

MainLobbyViewModel::MainLobbyViewModel() = default;
MainLobbyViewModel::~MainLobbyViewModel() = default;

// The strings are the contract with the scene and with Announce(), which finds a getter by the
// same name. Renaming one means changing each place that uses the string.
void MainLobbyViewModel::Register(engine::TypeRegistry& registry)
{
    using M = MainLobbyViewModel;
    registry.Define<M, ViewModel>("MainLobbyViewModel")
        .Creatable()
        .Setting("newGameScreenDazuGrowDelay", &M::newGameScreenDazuGrowDelay)
        .Setting("newGameScreenDazuShrinkDelay", &M::newGameScreenDazuShrinkDelay)
        .Property("IsInitialContentReadyToShow", &M::IsInitialContentReadyToShow)
        .Property("IsOnboardingContentReadyToShow", &M::IsOnboardingContentReadyToShow)
        .Property("HomeLobbyV2OnboardingAnyType", &M::HomeLobbyV2OnboardingAnyType)
        .Property("HomeLobbyV2IsCoreOnboarding", &M::HomeLobbyV2IsCoreOnboarding)
        .Property("HomeLobbyV2IsTaskListNewGameOnboarding", &M::HomeLobbyV2IsTaskListNewGameOnboarding)
        .Property("HomeLobbyV2IsTaskListShowdownOnboarding", &M::HomeLobbyV2IsTaskListShowdownOnboarding)
        .Property("HomeLobbyV2IsTaskListTournamentOnboarding", &M::HomeLobbyV2IsTaskListTournamentOnboarding)
        .Property("HomeLobbyV2IsTaskListCollectionOnboarding", &M::HomeLobbyV2IsTaskListCollectionOnboarding)
        .Property("IsExistingUserFTUE", &M::IsExistingUserFTUE)
        .Property("ShowTurnCardSortButton", &M::ShowTurnCardSortButton)
        .Property("ShouldShowTurnsModuleCards", &M::ShouldShowTurnsModuleCards)
        .Property("ShouldShowRecommendedGamesCards", &M::ShouldShowRecommendedGamesCards)
        .Property("ShouldHideNewGameButton", &M::ShouldHideNewGameButton)
        .Property("ShowOnboardingMarquee", &M::ShowOnboardingMarquee)
        .Property("ShouldBlockMarquee", &M::ShouldBlockMarquee)
        .Property("ShouldBlockTurnCards", &M::ShouldBlockTurnCards)
        .Property("ShouldBlockRecommendedGameCards", &M::ShouldBlockRecommendedGameCards)
        .Property("NewGameOnboardingActive", &M::NewGameOnboardingActive)
        .Property("NewGameOnboardingPointerActive", &M::NewGameOnboardingPointerActive)
        .Property("NewGameOnboardingVLV2PointerActive", &M::NewGameOnboardingVLV2PointerActive)
        .Property("IsSimpleUx", &M::IsSimpleUx)
        .Property("TurnCardSortNewestFirst", &M::TurnCardSortNewestFirst)
        .Property("TurnCardSortText", &M::TurnCardSortText)
        .Property("Dazu3DAtlas", &M::Dazu3DAtlas)
        .Property("IsDazuLoaded", &M::IsDazuLoaded)
        .Property("IsNewGameButtonParticleActive", &M::IsNewGameButtonParticleActive)
        .Setting("storeSaleParticlesRoot", &M::storeSaleParticlesRoot)
        .Property("IsFamiliesEnabled", &M::IsFamiliesEnabled)
        .Property("EnableFamiliesEntryPoint", &M::EnableFamiliesEntryPoint)
        .Property("EnableStoreSaleEntryPoint", &M::EnableStoreSaleEntryPoint)
        .Property("StoreSaleEntrySprite", &M::StoreSaleEntrySprite)
        .Property("StoreSaleIsTimed", &M::StoreSaleIsTimed)
        .Property("StoreSaleTimeRemaining", &M::StoreSaleTimeRemaining)
        .Property("ParticleAnimation", &M::ParticleAnimation)
        .Property("EnableStoreSaleEntryPointTag", &M::EnableStoreSaleEntryPointTag)
        .Property("StoreSaleEntryPointTagText", &M::StoreSaleEntryPointTagText)
        .Property("EnablePrizePassEntryPoint", &M::EnablePrizePassEntryPoint)
        .Property("IsPrizePassLocked", &M::IsPrizePassLocked)
        .Property("CanClaimPrizePassPreviousEvents", &M::CanClaimPrizePassPreviousEvents)
        .Property("CanClaimPrizePassRewards", &M::CanClaimPrizePassRewards)
        .Property("ShouldShowPrizePassImage", &M::ShouldShowPrizePassImage)
        .Property("ShouldShowPrizePassProgressBar", &M::ShouldShowPrizePassProgressBar)
        .Property("ShowPrizePassProgressStarterSprite", &M::ShowPrizePassProgressStarterSprite)
        .Property("PrizePassProgressAmount", &M::PrizePassProgressAmount)
        .Property("IsPrizePassActive", &M::IsPrizePassActive)
        .Method("OnOpenFamily", &M::OnOpenFamily)
        .Method("TappedOnSaleStoreEntry", &M::TappedOnSaleStoreEntry)
        .Method("OnOpenPrizePass", &M::OnOpenPrizePass)
        .Method("StartMaze", &M::StartMaze)
        .Method("OnLoaded", &M::OnLoaded)
        .Method("OpenNewGameOverlay", &M::OpenNewGameOverlay);
}

// Sends the property's name with a value freshly read from its getter. The fields behind a
// property must therefore be set before this is called, or the old value goes out.
void MainLobbyViewModel::Announce(const std::string& name)
{
    const auto* type = engine::TypeRegistry::Shared().Find(typeid(MainLobbyViewModel));
    const auto* property = type ? type->FindProperty(name) : nullptr;
    // A name that was not registered is still announced, with an empty value.
    RaisePropertyChanged(name, property ? property->Get(*this) : engine::Value {});
}

// ---- readiness

bool MainLobbyViewModel::IsInitialContentReadyToShow() const
{
    // A service that is not registered counts as not ready, so the initial content waits until the
    // marquees, the cached game summaries and the downloaded bundles are all there.
    const auto* events = CommonServiceFactory::GetServiceIfExists<IEventMarquees>();
    const auto* games = CommonServiceFactory::GetServiceIfExists<GamesManager>();
    return events && events->HasMarquees() && games && games->HasLoadedCachedSummaries() && IsDlcContentReady();
}

// ---- onboarding

IOnboardingManager* MainLobbyViewModel::Onboarding() const
{
    // The one taken at load; it must still be the registered one (a test or a restart may replace it).
    auto* current = CommonServiceFactory::GetServiceIfExists<IOnboardingManager>();
    // The stored pointer is only compared here, not followed, since its manager may be gone by
    // now. After a replacement the lobby behaves as if there were no onboarding manager.
    return current == _onboardingManager ? current : nullptr;
}

// True while at least one of the five kinds runs. Without a manager all five are false, so the
// lobby then counts as past onboarding.
bool MainLobbyViewModel::HomeLobbyV2OnboardingAnyType() const
{
    return HomeLobbyV2IsCoreOnboarding() || HomeLobbyV2IsTaskListNewGameOnboarding()
        || HomeLobbyV2IsTaskListShowdownOnboarding() || HomeLobbyV2IsTaskListTournamentOnboarding()
        || HomeLobbyV2IsTaskListCollectionOnboarding();
}

bool MainLobbyViewModel::HomeLobbyV2IsCoreOnboarding() const
{
    const auto* m = Onboarding();
    return m && !m->HasCompletedOnboarding(OnboardingPhase::CoreLoop);
}

bool MainLobbyViewModel::HomeLobbyV2IsTaskListNewGameOnboarding() const
{
    const auto* m = Onboarding();
    return m && m->TaskListIsInProgress(OnboardingPhase::TaskListNewGame, false);
}

bool MainLobbyViewModel::HomeLobbyV2IsTaskListShowdownOnboarding() const
{
    const auto* m = Onboarding();
    return m && m->TaskListIsInProgress(OnboardingPhase::TaskListShowdown, false);
}

bool MainLobbyViewModel::HomeLobbyV2IsTaskListTournamentOnboarding() const
{
    const auto* m = Onboarding();
    return m && m->TaskListIsInProgress(OnboardingPhase::TaskListTournament, false);
}

bool MainLobbyViewModel::HomeLobbyV2IsTaskListCollectionOnboarding() const
{
    const auto* m = Onboarding();
    return m && m->TaskListIsInProgress(OnboardingPhase::TaskListCollection, false);
}

bool MainLobbyViewModel::IsExistingUserFTUE() const
{
    const auto* m = Onboarding();
    return m && m->IsHomeLobbyV2ExistingUser();
}

// Asks the manager the same question as ShouldShowTurnsModuleCards(). The two differ only without
// a manager: the button is hidden while the cards are shown.
bool MainLobbyViewModel::ShowTurnCardSortButton() const
{
    const auto* m = Onboarding();
    return m && m->ShouldShowTurnsModuleCards();
}

// Defaults to true without a manager, unlike the other onboarding getters here, so that the turn
// cards do not depend on onboarding being present.
bool MainLobbyViewModel::ShouldShowTurnsModuleCards() const
{
    const auto* m = Onboarding();
    return !m || m->ShouldShowTurnsModuleCards();
}

bool MainLobbyViewModel::ShouldShowRecommendedGamesCards() const
{
    const auto* m = Onboarding();
    return m && m->ShouldShowRecommendedGamesCards();
}

bool MainLobbyViewModel::ShouldHideNewGameButton() const
{
    const auto* m = Onboarding();
    return m && m->ShouldHideNewGameButton();
}

bool MainLobbyViewModel::ShowOnboardingMarquee() const
{
    const auto* m = Onboarding();
    return m && m->ShowOnboardingMarquee();
}

// Without a manager nothing is blocked; the same holds for the turn cards and the recommended
// games below.
bool MainLobbyViewModel::ShouldBlockMarquee() const
{
    const auto* m = Onboarding();
    return m && m->ShouldBlockMarquee();
}

bool MainLobbyViewModel::ShouldBlockTurnCards() const
{
    const auto* m = Onboarding();
    return m && m->ShouldBlockTurnCards();
}

bool MainLobbyViewModel::ShouldBlockRecommendedGameCards() const
{
    const auto* m = Onboarding();
    return m && m->ShouldBlockRecommendedGameCards();
}

// The manager reports a change by name. Two names start work of their own; whichever name arrives,
// the overall onboarding state is announced again, and once no onboarding runs the dice and the
// entry points are looked at anew.
void MainLobbyViewModel::OnOnboardingPropertyChanged(const std::string& name)
{
    auto* m = Onboarding();
    if (!m)
        return;
    if (name == "CoreLoopOnboardingStartNextStep") {
        // These getters are computed from the manager's state, so the scene learns of a new step
        // only if each is announced here.
        for (const char* property : {"ShouldBlockTurnCards", "ShouldBlockRecommendedGameCards",
                 "ShouldShowTurnsModuleCards", "ShowTurnCardSortButton", "ShouldShowRecommendedGamesCards",
                 "ShouldHideNewGameButton", "IsExistingUserFTUE"})
            Announce(property);
        // The fade needs a coroutine, which is started only while the lobby is active.
        if (m->CurrentCoreLoopOnboardingStep() == CoreLoopOnboardingStep::OnboardingBotIntroRealGame
            && IsActiveAndEnabled()) {
            // Raised at once so the cards take their starting state; the matching "In" trigger
            // follows 1.5 s later.
            RaiseTrigger("RecommendedGamesPreIn");
            StartCoroutine(FadeRecommendedGamesIn(RecommendedGamesFadeDelay));
        }
        if (!_existingUserHighlights.empty() && IsExistingUserFTUE()) {
            auto* root = Root();
            // Without a root there is no dialog, and the call then only resets the highlights.
            HighlightSteps(_existingUserHighlights, static_cast<int>(m->CurrentCoreLoopOnboardingStep()),
                root ? root->_onboardingTurnsModuleDialog.Get() : nullptr, true);
        }
    } else if (name == "TaskListNewGameOnboardingStartNextStep") {
        const auto step = m->CurrentTaskListNewGameOnboardingStep();
        // The second condition lets the flag fall back once. Reaching NewGameButton sets it, the
        // next step still enters here and clears it, and steps after that find it false and
        // announce nothing.
        if (step == TaskListNewGameOnboardingStep::NewGameButton || _newGameOnboardingActive) {
            _newGameOnboardingActive = step == TaskListNewGameOnboardingStep::NewGameButton;
            Announce("NewGameOnboardingActive");
            Announce("NewGameOnboardingPointerActive");
            Announce("NewGameOnboardingVLV2PointerActive");
        }
        if (!_newGameHighlights.empty()) {
            auto* root = Root();
            // Passes false, so a highlight that already shows for this step is left as it is.
            HighlightSteps(_newGameHighlights, static_cast<int>(step),
                root ? root->_onboardingTaskListNewGameDialog.Get() : nullptr, false);
        }
    }
    Announce("HomeLobbyV2OnboardingAnyType");
    // The last onboarding kind has ended. The entry points are told only here, so they can react
    // to the lobby becoming free.
    if (!HomeLobbyV2OnboardingAnyType()) {
        UpdateDazuScale();
        EntryPointsOnboardingChanged();
    }
}

// Brings the highlights in line with a step. With resetAllFirst each one is reset and the matching
// ones are lit afresh. Otherwise only differences are touched: for step 3, a lit highlight of step
// 2 is reset, an unlit one of step 3 is lit and a lit one of step 3 stays. Several highlights may
// share a step.
void MainLobbyViewModel::HighlightSteps(const std::vector<engine::Handle<OnboardingStepHighlight>>& highlights,
    int step, engine::Component* dialogComponent, bool resetAllFirst)
{
    // Null for a missing component or one of another type. Highlights of other steps are still
    // switched off then, but none is switched on.
    auto* dialog = dynamic_cast<OnboardingDialogViewModel*>(dialogComponent);
    for (const auto& handle : highlights) {
        auto* highlight = handle.Get();
        // The handle gives null once its component is gone.
        if (!highlight)
            continue;
        if (resetAllFirst) {
            highlight->Reset();
            if (highlight->StepInt == step && dialog)
                highlight->Highlight(*dialog);
            continue;
        }
        if (highlight->StepInt == step && !highlight->IsHighlighted()) {
            if (dialog)
                highlight->Highlight(*dialog);
        } else if (highlight->StepInt != step && highlight->IsHighlighted()) {
            highlight->Reset();
        }
    }
}

// ---- sort order

bool MainLobbyViewModel::TurnCardSortNewestFirst() const
{
    return AppConfig::TurnCardSortNewestFirst();
}

// The English text serves twice: as the default handed to the lookup, and as the result if the
// lookup returns nothing.
std::string MainLobbyViewModel::TurnCardSortText() const
{
    if (TurnCardSortNewestFirst())
        return LocalizationManager::GetString(
            "RecentFirst", std::string("Recent First"), std::string("Display the text for the newest fisrt"))
            .value_or("Recent First");
    return LocalizationManager::GetString(
        "OldestFirst", std::string("Oldest First"), std::string("Display the text for the oldest fisrt"))
        .value_or("Oldest First");
}

// ---- dice

engine::Value MainLobbyViewModel::Dazu3DAtlas() const
{
    // Empty until a skin has arrived, and also when the skin that arrived has no atlas.
    if (!_dazuSkin || !_dazuSkin->UnselectedAtlas)
        return {};
    return engine::Value::Boxed(_dazuSkin->UnselectedAtlas);
}

// Asks for the skin of an equipped die. Only one request runs at a time: if B and then C are
// chosen while A is loading, the queue keeps C alone, and B is never requested. The key comes from
// the preferences, from an equip event or from the queue.
void MainLobbyViewModel::UpdateDazuTextures(const std::string& commodityKey)
{
    if (commodityKey.empty())
        return;
    // The equip event also arrives for items that are no dice, and this is where they are filtered
    // out. The classic die is let through by its own key.
    if (commodityKey != Gameboard::ClassicVanityDazuCommodityKey
        && !CommodityDefinitions::IsVanityDie(std::string_view(commodityKey)))
        return;
    // Must come before the comparison with the current key. If A is loading, B is queued and A is
    // chosen again, A has to replace B in the queue; returning early would leave B to win.
    if (_isUpdatingDazu) {
        // Not dropped: the answer to the running request asks for the skin equipped last.
        _queuedDazu = commodityKey;
        return;
    }
    if (commodityKey == _currentDazu)
        return;
    // Both fields are set before the request, since the answer may come inside the call and
    // OnDazuSkin() clears the running flag.
    _currentDazu = commodityKey;
    _isUpdatingDazu = true;
    // Stored before the skin arrives, so the choice is there for the next Start() whatever the
    // answer is.
    GetWorld().GetPreferences().SetString(LastVanityDazu, commodityKey);
    auto* assets = CommonServiceFactory::GetSeam<ICommodityAssetManager>();
    if (!assets) {
        // Goes through the normal answer with no skin. That clears the running flag and marks the
        // dice as loaded; without it later choices would only be queued and the dice could not
        // grow.
        OnDazuSkin(nullptr);
        return;
    }
    // The callback holds _alive weakly, so it does not keep the flag alive itself and skips the
    // answer once the flag has been freed.
    assets->GetDazuSkinTexture(
        commodityKey, false, [this, alive = std::weak_ptr<bool>(_alive)](std::shared_ptr<DazuSkin> skin) {
            if (!alive.expired())
                OnDazuSkin(std::move(skin));
        });
}

// Finishes a request, with or without a skin. A null skin empties the atlas, but the dice still
// count as loaded, so they can grow.
void MainLobbyViewModel::OnDazuSkin(std::shared_ptr<DazuSkin> skin)
{
    _dazuSkin = std::move(skin);
    Announce("Dazu3DAtlas");
    // Cleared before the queued key is tried, or that key would go straight back into the queue.
    _isUpdatingDazu = false;
    _isDazuLoaded = true;
    Announce("IsDazuLoaded");
    // Comes after _isDazuLoaded is set, as growing depends on it.
    UpdateDazuScale();
    // The queue is emptied before the call, because the call can reach this method again before it
    // returns. A queued key equal to the current one ends there without a request.
    if (auto queued = std::exchange(_queuedDazu, std::nullopt))
        UpdateDazuTextures(*queued);
}

// The dice grow only when the root is the top screen, its active page is the main lobby and the
// skin has been answered for. In every other case they shrink, after a delay under the new game
// overlay and at once otherwise.
void MainLobbyViewModel::UpdateDazuScale()
{
    auto* root = Root();
    auto* stack = Stack();
    ViewModel* top = stack ? stack->Current() : nullptr;
    if (root && top == root && root->ActivePage() == RootScreens::MainLobby && _isDazuLoaded) {
        GrowDazu();
        return;
    }
    if (top && IViewModelSceneLoader::ViewModelName(*top) == "NewGameOverlayViewModel") {
        // The delay needs a coroutine; an inactive lobby shrinks the dice directly.
        if (IsActiveAndEnabled())
            StartCoroutine(ShrinkAfterDelay());
        else
            ShrinkDazu();
        return;
    }
    ShrinkDazu();
}

// Several events can ask for growth in a row. While one delay is running the others are ignored,
// so they do not push the moment back.
void MainLobbyViewModel::GrowDazu()
{
    if (!IsActiveAndEnabled() || _growRoutine.IsRunning())
        return;
    _growRoutine = StartCoroutine(GrowAfterDelay());
}

engine::Routine MainLobbyViewModel::GrowAfterDelay()
{
    co_await engine::WaitForSeconds {newGameScreenDazuGrowDelay};
    if (auto* scaler = dazuScaler.Get())
        scaler->ScaleUp();
    if (auto* scaler = dazuShadowScaler.Get())
        scaler->ScaleUp();
    // The routine is finished, so a later GrowDazu() may start another. Nothing records that the
    // dice are already large; such a call waits and scales up again.
    _growRoutine = {};
    // The particles start only after the delay, together with the growth.
    _isNewGameButtonParticleActive = true;
    Announce("IsNewGameButtonParticleActive");
}

engine::Routine MainLobbyViewModel::ShrinkAfterDelay()
{
    co_await engine::WaitForSeconds {newGameScreenDazuShrinkDelay};
    ShrinkDazu();
}

// Takes effect at once and uses no coroutine, so it also works while the lobby is inactive.
void MainLobbyViewModel::ShrinkDazu()
{
    // A growth still waiting must be stopped first. If a screen covers the lobby during the delay,
    // the dice would otherwise grow underneath it after having been shrunk.
    if (_growRoutine.IsRunning())
        StopCoroutine(_growRoutine);
    _growRoutine = {};
    if (auto* scaler = dazuScaler.Get())
        scaler->ScaleDown();
    if (auto* scaler = dazuShadowScaler.Get())
        scaler->ScaleDown();
    _isNewGameButtonParticleActive = false;
    Announce("IsNewGameButtonParticleActive");
}

// ---- fades

engine::Routine MainLobbyViewModel::FadeTurnCardsIn(double delay)
{
    // Raises the preparing trigger itself, whereas FadeRecommendedGamesIn() leaves that to its
    // caller.
    RaiseTrigger("TurnCardsOnlyPreIn");
    co_await engine::WaitForSeconds {delay};
    RaiseTrigger("TurnCardsOnlyIn");
}

engine::Routine MainLobbyViewModel::FadeRecommendedGamesIn(double delay)
{
    co_await engine::WaitForSeconds {delay};
    RaiseTrigger("RecommendedGamesIn");
}

// ---- life cycle

template<class E> void MainLobbyViewModel::Handle(std::function<void(const E&)> handler)
{
    auto registration = DomainEvents::RegisterDomainEventHandler<E>(std::move(handler));
    // The closure remembers the event type, so handlers for different events fit in one list and
    // OnDestroy() can remove them without knowing their types.
    _unregisterHandlers.push_back([registration] { DomainEvents::UnregisterDomainEventHandler<E>(*registration); });
}

// Takes the onboarding manager. Until this has run, Onboarding() does not return a registered
// manager, and the getters give their defaults.
void MainLobbyViewModel::OnLoaded()
{
    // shared_from_this() requires that a shared pointer already owns this object, and its result
    // has to be cast down to the lobby's type.
    CommonServiceFactory::Register<MainLobbyViewModel>(
        std::static_pointer_cast<MainLobbyViewModel>(shared_from_this()));
    _registered = true;
    _onboardingManager = CommonServiceFactory::GetSeam<IOnboardingManager>();
    // Announced only after the manager is taken, since these values may differ from the defaults
    // used without one.
    Announce("HomeLobbyV2OnboardingAnyType");
    Announce("IsExistingUserFTUE");
    Announce("ShowTurnCardSortButton");
    if (_onboardingManager) {
        // The callback holds a plain pointer to this object, so the subscription has to end in
        // OnDestroy(). The token is needed for that.
        _onboardingToken = _onboardingManager->SubscribePropertyChanged(
            [this](const std::string& name) { OnOnboardingPropertyChanged(name); });
        _onboardingSubscribed = true;
    }
    Handle<shell::PreloaderFinishedEvent>(
        [this](const shell::PreloaderFinishedEvent&) { Announce("IsExistingUserFTUE"); });
    Handle<OnboardingCompletedEvent>([this](const OnboardingCompletedEvent&) { Announce("ShowOnboardingMarquee"); });
}

void MainLobbyViewModel::Start()
{
    ViewModel::Start();
    // A second handler for this event, beside the one from OnLoaded(); both stay registered until
    // OnDestroy().
    Handle<shell::PreloaderFinishedEvent>([this](const shell::PreloaderFinishedEvent&) {
        UpdateDazuScale();
        TryRefreshPiggyBank();
    });
    // This event and the next three can change which screen is on top or which page is active, so
    // each leads to a new decision about the dice.
    Handle<RootViewDidTransitionEvent>([this](const RootViewDidTransitionEvent&) { UpdateDazuScale(); });
    Handle<RootViewChangedEvent>([this](const RootViewChangedEvent&) { UpdateDazuScale(); });
    Handle<RootViewActivePageChangedEvent>([this](const RootViewActivePageChangedEvent&) { UpdateDazuScale(); });
    Handle<PregameAnimationTransitionChangeEvent>(
        [this](const PregameAnimationTransitionChangeEvent&) { UpdateDazuScale(); });
    // The event is used without its data: the getters read the order from AppConfig. The setting
    // must therefore be changed before the event is raised.
    Handle<TurnCardOrderEvent>([this](const TurnCardOrderEvent&) {
        Announce("TurnCardSortNewestFirst");
        Announce("TurnCardSortText");
        if (auto* turns = turnsModuleViewModel.Get())
            turns->OrderTurnCardUpdate();
    });
    Handle<VanityDetailsItemEquipChangeEvent>([this](const VanityDetailsItemEquipChangeEvent& change) {
        UpdateDazuTextures(change.itemEquipped.CommodityKey);
    });
    StartEntryPoints();

    // Sorts the highlights by phase once. Those of other phases are ignored, and a highlight added
    // to the scene later is not picked up.
    for (auto* highlight : GetComponentsInChildren<OnboardingStepHighlight>(true)) {
        if (highlight->Phase == OnboardingPhase::CoreLoop)
            _existingUserHighlights.emplace_back(highlight);
        else if (highlight->Phase == OnboardingPhase::TaskListNewGame)
            _newGameHighlights.emplace_back(highlight);
    }

    const auto stored = GetWorld().GetPreferences().GetString(LastVanityDazu);
    if (stored.empty()) {
        // With no stored choice there is no request to wait for. The flag has to be set here, or
        // the dice would not grow until a skin was equipped.
        _isDazuLoaded = true;
        Announce("IsDazuLoaded");
    } else {
        UpdateDazuTextures(stored);
    }
}

void MainLobbyViewModel::OnParentWillTransitionIn()
{
    ViewModel::OnParentWillTransitionIn();
    auto* root = Root();
    // With another page active there is nothing to bring back: the entry points, onboarding and
    // news are all left alone.
    if (!root || root->ActivePage() != RootScreens::MainLobby)
        return;
    EntryPointsTransitionIn();
    if (auto* m = Onboarding()) {
        const auto step = m->CurrentCoreLoopOnboardingStep();
        // Both of these steps end with the player's return to the lobby, so arriving here moves
        // onboarding on.
        if (step == CoreLoopOnboardingStep::OnboardingBotPlayingGame
            || step == CoreLoopOnboardingStep::RecommendedGamesGuidePlayerToLobby)
            m->AdvanceToNextStep(OnboardingPhase::CoreLoop, true, false, -1);
        // Read again because the step may just have advanced. The turn cards can then fade in
        // during this same return.
        const auto now = m->CurrentCoreLoopOnboardingStep();
        if ((now == CoreLoopOnboardingStep::PallosWaitForPalloTurn
                || now == CoreLoopOnboardingStep::OnboardingBotWaitForPalloTurn)
            && IsActiveAndEnabled())
            StartCoroutine(FadeTurnCardsIn(TurnCardsFadeDelay));
    }
    if (auto* news = CommonServiceFactory::GetSeam<INewsFeedManager>())
        news->TryRefreshPeriodically();
}

void MainLobbyViewModel::OnDestroy()
{
    *_alive = false;
    // The list is taken out of the member first, so it is empty while the handlers are removed and
    // a repeated call finds nothing to undo.
    for (auto& unregister : std::exchange(_unregisterHandlers, {}))
        unregister();
    // If the manager has been replaced, Onboarding() gives null. The token belongs to the old one
    // and must not be used on its successor.
    if (auto* m = Onboarding(); m && _onboardingSubscribed)
        m->UnsubscribePropertyChanged(_onboardingToken);
    // A newer lobby may have registered itself in the meantime, and its registration must stay.
    if (_registered && CommonServiceFactory::GetServiceIfExists<MainLobbyViewModel>() == this)
        CommonServiceFactory::Unregister<MainLobbyViewModel>();
    ViewModel::OnDestroy();
}

// Only opens the overlay and says which button was used. The dice shrink later, when the
// navigation events reach UpdateDazuScale() and it finds the overlay on top.
void MainLobbyViewModel::OpenNewGameOverlay()
{
    NewGameOverlayViewModel::Open(NewGameOverlayViewModel::InvokedFromBigStartGameButton);
}

} // namespace ruvo::ui
