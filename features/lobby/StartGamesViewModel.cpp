/*
 * Turns a press, or a return from the search bar, into either an onboarding bot game or the
 * new-game overlay. StartGame is the single gate: it checks input and transitions, reads the
 * onboarding step and picks the path. The bot path shows its busy state through _popup and
 * finishes in callbacks, while the overlay path holds _indeterminateOperation across a wait and
 * releases it after the overlay is prepared. Both paths can outlive the view, so late code checks
 * _alive or a handle before touching members. Awake makes the subscriptions that OnDestroy takes
 * back.
 */
#include "features/lobby/StartGamesViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/friends/PallosEvents.h"
#include "features/lobby/NewGameOverlayViewModel.h"
#include "features/lobby/TurnsModuleViewModel.h"
#include "features/onboarding/IOnboardingManager.h"
#include "services/analytics/FtueV2Event.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/overlays/BusySpinner.h"
#include "ui/popups/IndeterminateOperation.h"

#include <functional>
#include <string>

namespace ruvo::ui {

namespace {

auto Log()
{
    return LogManager::Instance().GetLogger("StartGamesViewModel");
}

const std::string& CoreLoopPropertyName()
{
    // The table is searched once, on first use, and the result is kept for the life of the
    // process, including an empty name if the table has no core loop entry.
    static const std::string name = [] {
        for (const auto& [phase, property] : IOnboardingManager::PropertyStartNextStepNames())
            if (phase == OnboardingPhase::CoreLoop)
                return property;
        return std::string();
    }();
    return name;
}

void RaiseFtue(const char* step)
{
    FtueV2Event event;
    event.Flow = "core_onboarding";
    event.Step = step;
    event.RecordInCache = true;
    DomainEvents::Raise(event);
}

} // namespace

void StartGamesViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = StartGamesViewModel;
    // The property names here are the same strings passed to RaisePropertyChanged below; renaming
    // one without the other cuts bindings off from updates.
    registry.Define<VM, ViewModel>("StartGamesViewModel")
        .Creatable()
        .Property("ShowStartGame", &VM::ShowStartGame)
        .Property("IsLoadingGame", &VM::IsLoadingGame, &VM::SetIsLoadingGame)
        .Property("HomeLobbyIsCoreV2Onboarding", &VM::HomeLobbyIsCoreV2Onboarding)
        .Property("HomeLobbyV2IsTaskListNewGameOnboarding", &VM::HomeLobbyV2IsTaskListNewGameOnboarding)
        .Setting("_newGameScreenDelay", &VM::_newGameScreenDelay)
        .Setting("_dazuSwipeRotate", &VM::_dazuSwipeRotate)
        .Method("StartGame", &VM::StartGame);
}

StartGamesViewModel::StartGamesViewModel() = default;
StartGamesViewModel::~StartGamesViewModel() = default;

void StartGamesViewModel::Awake()
{
    ViewModel::Awake();
    _onboardingManager = CommonServiceFactory::GetServiceIfExists<IOnboardingManager>();
    // The service is optional and is looked up only once. If it is registered after this point,
    // Onboarding() keeps answering null for this view.
    if (_onboardingManager)
        _onboardingToken = _onboardingManager->SubscribePropertyChanged([this](const std::string& name) {
            // ShowStartGame has no stored value, so the change of step is what prompts bindings to
            // take a newly computed one.
            if (name == CoreLoopPropertyName())
                RaisePropertyChanged("ShowStartGame", engine::Value(ShowStartGame()));
        });
    _navigationHandler = DomainEvents::RegisterDomainEventHandler<NavigationBetweenPlayWithPallosAndSearchBarEvent>(
        std::function<void(const NavigationBetweenPlayWithPallosAndSearchBarEvent&)>(
            [this](const NavigationBetweenPlayWithPallosAndSearchBarEvent& event) {
                OnNavigationBetweenPlayAndSearch(event);
            }));
}

void StartGamesViewModel::OnDestroy()
{
    // Comes first, so that callbacks and routines still waiting see the view as gone from here on.
    _alive.reset();
    // The token belongs to the manager subscribed to in Awake. If another has replaced it,
    // Onboarding() gives null and neither the old pointer nor the new manager is touched.
    if (auto* onboarding = Onboarding())
        onboarding->UnsubscribePropertyChanged(_onboardingToken);
    _onboardingManager = nullptr;
    if (_navigationHandler)
        DomainEvents::UnregisterDomainEventHandler<NavigationBetweenPlayWithPallosAndSearchBarEvent>(
            *_navigationHandler);
    _navigationHandler.reset();
    _popup.reset();
    // Ended here because EndAfter returns without ending it once _alive has expired.
    IndeterminateOperation::End(_indeterminateOperation);
    ViewModel::OnDestroy();
}

IOnboardingManager* StartGamesViewModel::Onboarding() const
{
    // The one subscribed to; it must still be the registered one (a test or a restart may replace it).
    auto* current = CommonServiceFactory::GetServiceIfExists<IOnboardingManager>();
    // The stored pointer is only compared, not followed. With no service on either side this
    // returns null as well, so callers must check the result.
    return current == _onboardingManager ? current : nullptr;
}

TurnsModuleViewModel* StartGamesViewModel::GetTurnsModuleViewModel() const
{
    return CommonServiceFactory::GetServiceIfExists<TurnsModuleViewModel>();
}

bool StartGamesViewModel::ShowStartGame() const
{
    const auto* onboarding = Onboarding();
    return onboarding && onboarding->ShouldShowSimpleStartGameButton();
}

void StartGamesViewModel::SetIsLoadingGame(bool loading)
{
    _isLoadingGame = loading;
    // The popup lives exactly as long as the loading state. The flag is already set when the
    // change is raised, so a listener reading the property sees the new value.
    if (loading)
        _popup = std::make_unique<IndeterminateOperationPopup>(std::string(), true);
    else
        _popup.reset();
    RaisePropertyChanged("IsLoadingGame", engine::Value(loading));
}

bool StartGamesViewModel::HomeLobbyIsCoreV2Onboarding() const
{
    const auto* onboarding = Onboarding();
    // Without a usable onboarding service the player counts as not being in onboarding.
    return onboarding && !onboarding->IsCoreOnboardingComplete();
}

bool StartGamesViewModel::HomeLobbyV2IsTaskListNewGameOnboarding() const
{
    const auto* onboarding = Onboarding();
    return onboarding && !onboarding->IsTaskListNewGameOnboardingComplete();
}

void StartGamesViewModel::OnNavigationBetweenPlayAndSearch(
    const NavigationBetweenPlayWithPallosAndSearchBarEvent& event)
{
    if (event.FromPlayToSearch)
        return;
    // Set before StartGame, because OpenOverlay reads it to leave out the button's wait.
    _skipGameScreenDelay = true;
    StartGame();
}

void StartGamesViewModel::StartGame()
{
    auto* turns = GetTurnsModuleViewModel();
    // A missing turns module is treated like blocked input.
    if (!turns || turns->IsInputBlocked() || IsTransitioningInHierarchy())
        return;
    auto* onboarding = Onboarding();
    // Without an onboarding service, or with the core loop done, the press goes straight to the
    // overlay.
    if (onboarding && !onboarding->HasCompletedOnboarding(OnboardingPhase::CoreLoop)) {
        if (_isLoadingGame)
            return;
        const auto step = onboarding->CurrentCoreLoopOnboardingStep();
        const bool existing = onboarding->IsExistingUser() || onboarding->IsHomeLobbyV2ExistingUser();
        if (step == CoreLoopOnboardingStep::OnboardingBotStartGame && !existing) {
            RaiseFtue("start_game_chester");
            StartOnboardingBotGame();
            return;
        }
        // A new player at the bot step has returned above, so that step here means an existing
        // player, who gets the overlay just as at the play-card step.
        if (step != CoreLoopOnboardingStep::OnboardingBotStartGame
            && step != CoreLoopOnboardingStep::RecommendedGamesPlayCard)
            return;
        RaiseFtue("start_game_pvp");
    }
    StartCoroutine(OpenOverlay());
}

void StartGamesViewModel::StartOnboardingBotGame()
{
    SetIsLoadingGame(true);
    // Either callback may run after the view is destroyed, so each tests this copy before using
    // the captured pointer.
    std::weak_ptr<bool> alive = _alive;
    Onboarding()->StartOnboardingBotGame(
        [this, alive] {
            if (alive.expired())
                return;
            SetIsLoadingGame(false);
            StartCoroutine(AdvanceCoreLoopAfterBotGame());
        },
        [this, alive] {
            // Logged before the check because the logger needs nothing from the view.
            Log()->Warn("Trying to start a bot game while a bot game is already transitioning. Aborting a redundant "
                        "transition.");
            if (!alive.expired())
                SetIsLoadingGame(false);
        });
}

engine::Routine StartGamesViewModel::AdvanceCoreLoopAfterBotGame()
{
    co_await engine::WaitForSeconds {1};
    // Looked up again after the second's wait, during which the service may have been removed or
    // replaced.
    if (auto* onboarding = Onboarding())
        onboarding->AdvanceToNextStep(OnboardingPhase::CoreLoop, true, false, -1);
}

engine::Routine StartGamesViewModel::OpenOverlay()
{
    // An operation already running is kept and not started twice.
    if (!_indeterminateOperation)
        IndeterminateOperation::Start(_indeterminateOperation, std::string(), true);
    RaiseTrigger(PressedParticleTrigger);
    if (auto* dice = _dazuSwipeRotate.Get())
        dice->CurrentRotateSpeed({-30, 0, 0});
    if (_skipGameScreenDelay)
        _skipGameScreenDelay = false;
    else
        co_await engine::WaitForSeconds {_newGameScreenDelay};
    // Open may call back later, so the callback holds a handle and not a bare pointer; if the view
    // is gone, the cast gives null and nothing happens.
    engine::Handle<engine::Component> self(this);
    NewGameOverlayViewModel::Open(
        NewGameOverlayViewModel::InvokedFromBigStartGameButton, [self](NewGameOverlayViewModel& overlay) {
            if (auto* view = dynamic_cast<StartGamesViewModel*>(self.Get()))
                view->ShowNewGameOverlay(overlay);
        });
}

void StartGamesViewModel::ShowNewGameOverlay(NewGameOverlayViewModel& overlay)
{
    overlay.SetInvokedFrom(NewGameOverlayViewModel::InvokedFromBigStartGameButton);
    if (auto* onboarding = Onboarding()) {
        // The comparison relies on the order of the enum: every step up to and including the play
        // card is skipped over. At a later core step the whole condition fails, and the task list
        // branch gets its turn even though the core loop is unfinished.
        if (HomeLobbyIsCoreV2Onboarding()
            && onboarding->CurrentCoreLoopOnboardingStep() <= CoreLoopOnboardingStep::RecommendedGamesPlayCard) {
            if (onboarding->IsHomeLobbyV2ExistingUser())
                onboarding->SkipCoreToCompleted();
            else
                onboarding->SkipCoreToRecommendedGamesHLV2GameOverlay();
        } else if (HomeLobbyV2IsTaskListNewGameOnboarding()
            && onboarding->CurrentTaskListNewGameOnboardingStep() == TaskListNewGameOnboardingStep::NewGameButton) {
            onboarding->AdvanceToNextStep(OnboardingPhase::TaskListNewGame, true, false, -1);
        }
    }
    UXV5AnalyticsEvent event;
    event.ScreenType = "main_lobby";
    event.ModuleName = "start_games";
    event.ActionButton = "big_start_game_button";
    event.ActionType = "click";
    DomainEvents::Raise(event);
    EndIndeterminateOperation(0.5);
}

void StartGamesViewModel::EndIndeterminateOperation(double delay)
{
    if (!_indeterminateOperation)
        return;
    // On the framework's host, so that a lobby hidden during the delay (its routines stop) does not keep input
    // blocked; the routine does nothing once the view is gone, whose destruction ends the busy state itself.
    TandriApplication::StartApplicationCoroutine(EndAfter(delay), "StartGamesViewModel.EndIndeterminateOperation");
}

engine::Routine StartGamesViewModel::EndAfter(double delay)
{
    std::weak_ptr<bool> alive = _alive;
    co_await engine::WaitForSeconds {delay};
    // After the wait the members may no longer exist, so this check has to precede the use of
    // _indeterminateOperation.
    if (alive.expired())
        co_return;
    IndeterminateOperation::End(_indeterminateOperation);
}

} // namespace ruvo::ui
