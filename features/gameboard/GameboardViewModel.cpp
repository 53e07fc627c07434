/*
 * Runs the classic board's screen from two sources, domain events and the hooks of its own
 * transitions. OnLoaded wires everything up once (service registration, guidance, event handlers,
 * cells) and OnDestroy takes it down. A refresh arms the replay flags; the roll that matches its
 * context plays at once on an active screen, while other armed replays wait for
 * HandleSegueComplete. A played turn's scoring runs on the action sequencer, whose spin event both
 * guards the count and releases the advert. The board is fetched anew through Gameboard() wherever
 * it is needed and may be null, so bound properties are computed on reading and RaiseBool tells
 * the bindings when to take a new value.
 */
#include "features/gameboard/GameboardViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/friends/ISocialNetworkManager.h"
#include "features/friends/InviteSentViewModel.h"
#include "features/gameboard/GameBoardCellViewModel.h"
#include "features/gameboard/GameboardCellViewModelSpawner.h"
#include "features/gameboard/GameboardCellViewModel_New.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/onboarding/NewUserExperienceManager.h"
#include "features/onboarding/OnboardingDialogViewModel.h"
#include "features/presentation/Dazu3D.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/tutorial/TutorialEvents.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardCollaborators.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/manager/GameOverEvents.h"
#include "game/model/GameLayout.h"
#include "game/model/GameStateBase.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/widgets/ActionSequencer.h"
#include "ui/widgets/AnimationEvents.h"

namespace ruvo::ui {

namespace {

constexpr auto MainQueue = ActionSequencer::ActionQueueType::GameboardMainQueue;
// Sequencer event with two uses: OnCellScoreFinishedCounting triggers it and refuses to run again
// once it has occurred, and the advert queued by OnPlayedTurn waits for it.
constexpr const char* StartedScoreboardSpin = "StartedScoreboardSpinAnimation";

// Built on first use and shared by the places that only want visibility worked out again;
// HandleSegueComplete makes its own event because it passes true.
const UpdateEotoVisibilityEvent& SharedEotoVisibility()
{
    static const UpdateEotoVisibilityEvent shared;
    return shared;
}

// Registers a handler and stores the matching undo call beside it, so UnregisterHandlers needs no
// list of event types. T has to be named by the caller, since it cannot be deduced from a lambda.
template<class T, class F> void Listen(std::vector<std::function<void()>>& unregister, F&& handler)
{
    auto registered = DomainEvents::RegisterDomainEventHandler<T>(std::function<void(const T&)>(handler));
    unregister.push_back([registered] { DomainEvents::UnregisterDomainEventHandler<T>(*registered); });
}

// The preferences of the running world: the screen's preference outlives the screen, so it is read where the engine
// keeps the device's preferences.
engine::Preferences* DevicePreferences()
{
    // Null while no world is current; HasVisitedGameboard then answers false instead of failing.
    auto* world = engine::World::Current();
    return world ? &world->GetPreferences() : nullptr;
}

} // namespace

void GameboardViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = GameboardViewModel;
    // The names are the link to the bindings: a RaiseBool call must use the same string as the
    // property here. Only IsScoreTipDisplayed has a setter, so it is the one property a view can
    // write.
    registry.Define<VM, ViewModel>("GameboardViewModel")
        .Creatable()
        .Property("TransitionSegueComplete", &VM::TransitionSegueComplete)
        .Property("IsTransitioningToNewGame", &VM::IsTransitioningToNewGame)
        .Property("Is3dDazuEnabled", &VM::Is3dDazuEnabled)
        .Property("ShowGameboardIntroOverlay", &VM::ShowGameboardIntroOverlay)
        .Property("IsScoreTipDisplayed", &VM::IsScoreTipDisplayed, &VM::SetIsScoreTipDisplayed)
        .Property("ShouldShowFirstTurnOnboardingDialog", &VM::ShouldShowFirstTurnOnboardingDialog)
        .Property("ShouldShowEotoStartTurnOnboardingDialog", &VM::ShouldShowEotoStartTurnOnboardingDialog)
        .Property("ShouldHideBackButton", &VM::ShouldHideBackButton)
        .Property("ShouldShowHamburgerMenu", &VM::ShouldShowHamburgerMenu)
        .Property("LastRollPoints", &VM::LastRollPoints)
        .Property("DevicePlayerSubmitScore", &VM::DevicePlayerSubmitScore)
        .Property("ShouldShowCellScoreAnimation", &VM::ShouldShowCellScoreAnimation)
        .Property("IsPvPWagering", &VM::IsPvPWagering)
        .Property("IsDms", &VM::IsDms)
        .Property("LastTurnSubmittedInTreeClimb", &VM::LastTurnSubmittedInTreeClimb)
        .Method("OnLoaded", &VM::OnLoaded)
        .Method("NavigateBack", &VM::NavigateBack)
        .Method("Dismiss", &VM::Dismiss)
        .Method("DismissGameboardIntroOverlay", &VM::DismissGameboardIntroOverlay);
}

// --- Opening ---

bool GameboardViewModel::IsLandscape()
{
    const auto* screen = shell::ScreenManager::Instance();
    // ForceLandscape is tested first and decides even when there is no screen manager.
    return shell::ScreenManager::ForceLandscape || (screen && screen->IsLandscape());
}

void GameboardViewModel::Show(
    bool didShowPreGameAnim, bool ignoreOngoingTransition, bool /*skipSnapshot*/, bool /*didShowSplashScreen*/)
{
    auto board = Gameboard();
    if (IsLandscape()) {
        // The landscape board stays up beside the lobby: the same game is refreshed, another one swapped in.
        if (!IsActiveAndEnabled()) {
            // Comes before the test for a board, so the landscape screen appears even when there
            // is no game to show yet.
            GetGameObject().SetActive(true);
            SetIsVisible(true);
        }
        if (!board)
            return;
        // SwapToCurrentGameboard stores this id. With "A" stored, showing "A" again only raises a
        // data refresh, while showing "B" falls through to a full swap. An empty id, as at the
        // start, leads to the swap too.
        if (_lastTransitionGameId == board->GameId()) {
            DomainEvents::Raise(GameboardRefreshEvent {board->GameId(), GameDataUpdateContext::GameDataRefresh, false});
            return;
        }
        SwapToCurrentGameboard();
        return;
    }
    auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    if (IsActiveAndEnabled() && stack && stack->Current() == this) {
        SwapToCurrentGameboard();
        return;
    }
    // Raised before the push, at once: the cells read the new board while the screen comes in.
    if (board)
        DomainEvents::Raise(GameboardRefreshEvent {board->GameId(), GameDataUpdateContext::OpenNewGameboard, false});
    if (!stack) {
        engine::Console::LogWarning("GameboardViewModel: no navigation stack to show the board on");
        return;
    }
    // Only the Push branch passes ignoreOngoingTransition on; after a pre-game animation the flag
    // has no effect.
    if (didShowPreGameAnim)
        stack->PushWithoutTransition(this, false);
    else
        stack->Push(this, false, false, ignoreOngoingTransition, {});
}

// Puts the current game on the screen that is already up. The id is stored first so that a later
// landscape Show of this game refreshes it, and the new-game flag stays up until
// HandleSegueComplete drops it.
void GameboardViewModel::SwapToCurrentGameboard()
{
    // The swap snapshot comes with the gameplay popups; until then the board swaps without one.
    auto board = Gameboard();
    if (board)
        _lastTransitionGameId = board->GameId();
    _isTransitioningToNewGame = true;
    // Ends the menu's hiding after a finished game. The flag must change before the raise, because
    // the value sent is computed at that moment.
    _shouldDisableTooltips = false;
    RaiseBool("ShouldShowHamburgerMenu", ShouldShowHamburgerMenu());
    // Cleared before the refresh, otherwise steps queued for the previous game could run against
    // the new board.
    ClearSequencer();
    if (board)
        DomainEvents::Raise(GameboardRefreshEvent {board->GameId(), GameDataUpdateContext::OpenNewGameboard, false});
    // Runs without a board as well; only the refresh event depends on one.
    Transition(nullptr, false);
}

// --- Properties ---

bool GameboardViewModel::Is3dDazuEnabled() const
{
    return Dazu3DManager::Is3dDazuEnabled();
}

// Static, so it can be asked before a screen exists. A missing key reads as 0 and counts as not
// visited; only a stored 1 is true.
bool GameboardViewModel::HasVisitedGameboard()
{
    const auto* preferences = DevicePreferences();
    return preferences && preferences->GetInt(HasVisitedGameboardKey, 0) == 1;
}

void GameboardViewModel::SetHasVisitedGameboard(bool visited)
{
    GetWorld().GetPreferences().SetInt(HasVisitedGameboardKey, visited ? 1 : 0);
}

// Raises only on a real change, so a repeated ToggleSubmitToolEvent or a binding that writes the
// same value back notifies nobody.
void GameboardViewModel::SetIsScoreTipDisplayed(bool displayed)
{
    if (_isScoreTipDisplayed == displayed)
        return;
    _isScoreTipDisplayed = displayed;
    RaiseBool("IsScoreTipDisplayed", displayed);
}

int GameboardViewModel::LastRollPoints() const
{
    auto board = Gameboard();
    return board ? board->OpponentLastRollPoints() : 0;
}

int GameboardViewModel::DevicePlayerSubmitScore() const
{
    auto board = Gameboard();
    if (!board)
        return 0;
    // A pending score wins over the last roll: with 25 pending and a last roll of 12 the result is
    // 25. Since HasPendingScore is asked and not the value, a pending 0 is shown as 0.
    return board->HasPendingScore() ? board->PendingScore() : board->DevicePlayerLastRollPoints();
}

// Setting the value it already has raises nothing, which is why OnCellScoreFinishedCounting
// switches it off before switching it on.
void GameboardViewModel::SetShouldShowCellScoreAnimation(bool show)
{
    if (_shouldShowCellScoreAnimation == show)
        return;
    _shouldShowCellScoreAnimation = show;
    RaiseBool("ShouldShowCellScoreAnimation", show);
}

bool GameboardViewModel::IsPvPWagering() const
{
    auto board = Gameboard();
    if (!board || !board->HasGameData())
        return false;
    auto tier = board->GameData()->PvpWageringTier();
    // A tier that is absent and one that is an empty string both mean that the game is not
    // wagered.
    return tier && !tier->empty();
}

bool GameboardViewModel::IsDms() const
{
    auto board = Gameboard();
    return board && board->GameType() == GameType::DMS;
}

bool GameboardViewModel::LastTurnSubmittedInTreeClimb() const
{
    auto board = Gameboard();
    // True at a turn count of exactly 13, not from 13 on. While it holds, NavigateBack refuses to
    // leave the board.
    return board && board->TurnCount() == 13 && board->GameType() == GameType::TreeClimb;
}

void GameboardViewModel::RaiseBool(const char* name, bool value)
{
    RaisePropertyChanged(name, engine::Value(value));
}

// --- The new-player guidance ---

IOnboardingManager* GameboardViewModel::Onboarding() const
{
    // A test or a restart may replace the registered manager: only the one taken at load is asked.
    auto* current = CommonServiceFactory::GetServiceIfExists<IOnboardingManager>();
    // The stored pointer is compared before it is handed out, never dereferenced first, so a
    // replaced manager that has been destroyed is not touched. Callers take null as no guidance.
    return current && current == _onboardingManager ? current : nullptr;
}

bool GameboardViewModel::ShouldShowFirstTurnOnboardingDialog() const
{
    const auto* onboarding = Onboarding();
    return onboarding
        && onboarding->CurrentCoreLoopOnboardingStep() == CoreLoopOnboardingStep::RecommendedGamesGuidePlayerToLobby;
}

bool GameboardViewModel::ShouldHideBackButton() const
{
    const auto* onboarding = Onboarding();
    return onboarding && onboarding->ShouldHideGameboardBackButton();
}

bool GameboardViewModel::ShouldShowHamburgerMenu() const
{
    const auto* onboarding = Onboarding();
    if (onboarding && !onboarding->ShouldShowGameboardHamburgerMenu())
        return false;
    // Reached only when the guidance does not object. OnGameOver sets the flag; a refresh or a
    // swap clears it.
    return !_shouldDisableTooltips;
}

// The subscription ignores which property changed, so each change of the manager raises all the
// guidance-dependent properties again. The dialog advances only while the step is the one that
// leads back to the lobby.
void GameboardViewModel::OnOnboardingChanged()
{
    if (auto* dialog = _onboardingBackToLobbyDialog.Get(); dialog && ShouldShowFirstTurnOnboardingDialog())
        dialog->DisplayNextOnboardingStep(false, false);
    RaiseBool("ShouldShowFirstTurnOnboardingDialog", ShouldShowFirstTurnOnboardingDialog());
    RaiseBool("ShouldHideBackButton", ShouldHideBackButton());
    RaiseBool("ShouldShowHamburgerMenu", ShouldShowHamburgerMenu());
    RaiseBool("ShouldShowEotoStartTurnOnboardingDialog", ShouldShowEotoStartTurnOnboardingDialog());
    DomainEvents::Raise(SharedEotoVisibility());
}

// --- Commands ---

void GameboardViewModel::Dismiss()
{
    // The tip's flag is not touched here: the event comes back through OnToggleSubmitTool, which
    // sets it, and other listeners hear the same event.
    DomainEvents::Raise(ToggleSubmitToolEvent {false, std::nullopt});
}

void GameboardViewModel::DismissGameboardIntroOverlay()
{
    RaiseBool("ShowGameboardIntroOverlay", false);
}

void GameboardViewModel::OnHardwareBack(const HardwareBackEvent& /*event*/)
{
    // The back button's hidden state does not block the key.
    if (!IsActiveAndOnTopOfViewStack())
        return;
    // This event and the closing of the tip come before NavigateBack decides, so the key still
    // closes an open tip after the last turn of a tree climb, when the board itself stays.
    DomainEvents::Raise(NavigateBackEvent::Instance());
    if (_isScoreTipDisplayed)
        DomainEvents::Raise(ToggleSubmitToolEvent {false, std::nullopt});
    NavigateBack();
}

void GameboardViewModel::NavigateBack()
{
    if (LastTurnSubmittedInTreeClimb())
        return;
    // Raised after the tree-climb refusal but before the way out is chosen, so listeners also hear
    // it when the social login keeps the board up.
    DomainEvents::Raise(GameboardBackNavigationEvent::Instance());
    auto board = Gameboard();
    auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    // The feature screens the board returns to are found by class through the gameboard's view stack.
    auto* screens = CommonServiceFactory::GetSeam<IGameboardViewStack>();
    if (board && board->GameType() == GameType::TreeClimb) {
        // Without a view stack the lobby counts as not found and one screen is popped. The lobby
        // has a value only when screens is set, which makes the dereference below valid.
        const auto lobby = screens ? screens->GetViewModelTypeInStack(TreeClimbLobbyView) : std::nullopt;
        if (lobby)
            screens->Pop(*lobby);
        else if (stack)
            stack->Pop();
        return;
    }
    // A missing view stack counts as no tower, so the main lobby's page is chosen. That happens
    // before the login check and the pop, so the page is already set when the main menu appears.
    const bool towerInStack = screens && screens->GetViewModelTypeInStack(DmsTowerView).has_value();
    if (!towerInStack) {
        if (auto* root = ApplicationRootViewModelVeo::Instance())
            root->SetActivePage(ApplicationRootViewModelVeo::RootScreens::MainLobby);
    }
    DomainEvents::Raise(NavigateBackEvent::Instance());
    if (const auto* onboarding = Onboarding(); onboarding && onboarding->ShowOnboardingFacebookLogin()) {
        // The guidance asks for the social login before the player leaves: the prompt shows over the board.
        if (auto* social = CommonServiceFactory::GetSeam<ISocialNetworkManager>())
            social->ShowOnboardingFacebookConnectLogin({}, false);
        return;
    }
    auto* views = CommonServiceFactory::GetServiceIfExists<Views>();
    if (stack)
        stack->Pop(views ? views->MainMenu() : nullptr);
}

// --- Deferred roll replays ---

void GameboardViewModel::CheckOpponentRoll()
{
    auto board = Gameboard();
    if (!board || !board->HasGameData() || board->GameType() == GameType::Local || !board->IsPlayerTurn()
        || !board->OpponentLastRoll())
        return;
    auto remembered = _lastOpponentTurnsShownByGame.find(board->GameId());
    // A game not seen before counts as 0 turns shown. If the opponent's count is 1, the replay is
    // armed; once its animation has ended 1 is remembered, a refresh with 1 arms nothing and one
    // with 2 arms it again.
    const int shown = remembered == _lastOpponentTurnsShownByGame.end() ? 0 : remembered->second;
    if (shown != board->OpponentLastTurnCount())
        _needToAnimateOpponentRoll = true;
}

void GameboardViewModel::CheckDevicePlayerRoll(GameDataUpdateContext context)
{
    auto board = Gameboard();
    const bool dms = board && board->GameType() == GameType::DMS;
    // The player's own submitted turn arms the replay in any game type; a new opponent turn does
    // so only in a DMS game. Other contexts leave an armed flag as it is.
    if (context == GameDataUpdateContext::TurnSubmitted || (context == GameDataUpdateContext::NewOpponentTurn && dms))
        _needToAnimateDevicePlayerRoll = true;
}

// Called from a refresh and from the end of a segue; whichever comes first uses up the flag, and
// the other call finds nothing to do.
void GameboardViewModel::PlayOpponentRoll()
{
    if (!_needToAnimateOpponentRoll)
        return;
    // Cleared first: the replay's own tray coming in completes a segue that reaches this screen again.
    _needToAnimateOpponentRoll = false;
    DomainEvents::Raise(BeginOpponentRollAnimationEvent {});
}

void GameboardViewModel::PlayDevicePlayerRoll()
{
    if (!_needToAnimateDevicePlayerRoll)
        return;
    DomainEvents::Raise(BeginDevicePlayerRollAnimationEvent {});
    _needToAnimateDevicePlayerRoll = false;
}

void GameboardViewModel::OnOpponentDazuAnimationEnded(const OpponentDazuAnimationEndedEvent& /*event*/)
{
    auto board = Gameboard();
    // Remembered when the animation ends and not when it begins, so a replay that was cut short is
    // armed again by the next refresh.
    if (board && board->HasGameData())
        _lastOpponentTurnsShownByGame[board->GameId()] = board->OpponentLastTurnCount();
}

// --- Refresh ---

void GameboardViewModel::OnGameboardRefreshed(GameDataUpdateContext context)
{
    // Both flags are armed before the activity test, so an inactive screen keeps them for
    // HandleSegueComplete. An active one plays only the roll that matches the context; a plain
    // data refresh leaves an armed replay waiting.
    CheckOpponentRoll();
    CheckDevicePlayerRoll(context);
    if (IsActiveAndEnabled()) {
        if (context == GameDataUpdateContext::TurnSubmitted)
            PlayDevicePlayerRoll();
        else if (context == GameDataUpdateContext::NewOpponentTurn)
            PlayOpponentRoll();
    }
    DomainEvents::Raise(SharedEotoVisibility());
    _shouldDisableTooltips = false;
    RaiseBool("ShouldShowHamburgerMenu", ShouldShowHamburgerMenu());
}

// --- Transitions ---

void GameboardViewModel::ClearSequencer()
{
    // Null until OnLoaded has taken the sequencer, and a swap or transition may ask before that.
    if (_actionSequencer) {
        _actionSequencer->Clear(MainQueue);
        // The events go with the queue: a leftover StartedScoreboardSpin would make the next
        // turn's OnCellScoreFinishedCounting return early.
        _actionSequencer->ClearEvents();
    }
}

void GameboardViewModel::OnWillTransitionIn()
{
    CommonGameboardViewModel::OnWillTransitionIn();
    // Carries the replay flags as the last refresh left them, so listeners learn during the segue
    // which rolls are still to be replayed after it.
    DomainEvents::Raise(
        OnGameboardWillTransitionInEvent {Gameboard(), _needToAnimateOpponentRoll, _needToAnimateDevicePlayerRoll});
    _transitionSegueComplete = false;
    ClearSequencer();
}

void GameboardViewModel::HandleSegueComplete()
{
    CommonGameboardViewModel::HandleSegueComplete();
    // Read live from the 3D manager, and nothing else here announces a change of it, so the
    // bindings get the current value at the end of each segue.
    RaiseBool("Is3dDazuEnabled", Is3dDazuEnabled());
    // Set before the replays start, since listeners to their events may ask whether the segue is
    // complete.
    _transitionSegueComplete = true;
    auto board = Gameboard();
    if (IsActiveAndEnabled()) {
        PlayOpponentRoll();
        PlayDevicePlayerRoll();
        RaiseBool("ShowGameboardIntroOverlay", false);
        // Writes the preference only when it is not yet 1, so later visits cost a read and no
        // write.
        if (GetWorld().GetPreferences().GetInt(HasVisitedGameboardKey, 0) != 1)
            SetHasVisitedGameboard(true);
        if (board) {
            // A turn count of 0 on the player's own turn means nothing has been played yet; only
            // then does the new-game pulse fire.
            if (board->IsPlayerTurn() && board->TurnCount() == 0)
                RaiseTrigger("NewGamePulseTrigger");
            if (!board->IsPlayerTurn())
                DomainEvents::Raise(UpdateEotoVisibilityEvent {true});
        }
    } else {
        // The screen was inactive when the segue ended. Forgetting the id makes the next landscape
        // Show swap the game in again, even if it is the same one.
        _lastTransitionGameId.clear();
    }
    // Dropped before the event below, so its listeners no longer see a change of game in progress.
    // That event is sent for an inactive screen too and carries the visibility for them to judge
    // by.
    _isTransitioningToNewGame = false;
    DomainEvents::Raise(GameboardSegueCompletedEvent {IsVisible(), board});
}

void GameboardViewModel::OnWillTransitionOut()
{
    CommonGameboardViewModel::OnWillTransitionOut();
    DomainEvents::Raise(OnGameboardWillTransitionOutEvent {Gameboard()});
    // Comes after the event, so whatever its listeners put on the main queue is dropped as well.
    ClearSequencer();
}

void GameboardViewModel::HandleSegueOutBegin()
{
    CommonGameboardViewModel::HandleSegueOutBegin();
    DomainEvents::Raise(OnGameboardSegueOutBeginEvent {Gameboard()});
}

void GameboardViewModel::HandleSegueOutComplete()
{
    CommonGameboardViewModel::HandleSegueOutComplete();
    DomainEvents::Raise(OnGameboardSegueOutCompleteEvent {Gameboard()});
}

// --- Scoring steps of a played turn ---

void GameboardViewModel::OnCellScoreFinishedCounting(const GameboardCellScoreFinishedCountingEvent& event)
{
    // Unlike the dynamic screen, neither the screen's activity nor its visibility is tested.
    if (event.IsTutorial || !_actionSequencer || _actionSequencer->HasEventOccurred(StartedScoreboardSpin))
        return;
    // Releases the advert that waits for this event and makes a further counting event return at
    // the test above until the sequencer's events are cleared.
    _actionSequencer->TriggerEvent(StartedScoreboardSpin);
    // Off, then on: if the flag were still true from an earlier spin, setting true alone would
    // raise nothing and the animation would not start again.
    SetShouldShowCellScoreAnimation(false);
    SetShouldShowCellScoreAnimation(true);
    // The sequencer may run the step after the screen has gone, so the step holds a handle and not
    // the bare pointer. It also fetches the board when the delay is over, not now.
    const engine::Handle<GameboardViewModel> self(this);
    _actionSequencer->QueueDelayWithAdditionalAction(
        "WaitForScoreboardSpinAnimation", MainQueue, kScoreboardSpinDelay, [self] {
            if (auto* screen = self.Get())
                if (auto board = screen->Gameboard())
                    board->TrackSubmissionAnimationCompleted();
        });
}

void GameboardViewModel::OnAnimationEnded(const AnimationEndedEvent& event)
{
    // Animations of other views end through the same event, so the name decides.
    if (event.AnimationName != "ScoreboardSpin")
        return;
    SetShouldShowCellScoreAnimation(false);
    DomainEvents::Raise(ScoreboardSpinAnimationFinishedEvent::Instance());
}

void GameboardViewModel::OnPlayedTurn(const PlayedTurnEvent& event)
{
    auto board = Gameboard();
    if (!IsShownActive() || event.IsTutorial || !board || !board->HasGameData())
        return;
    const auto type = board->GameType();
    if (!NewUserExperienceManager::IsTutorial && board->DevicePlayerState() && type != GameType::Local
        && type != GameType::Tutorial && _actionSequencer) {
        const engine::Handle<GameboardViewModel> self(this);
        // The advert waits for the spin event and so follows the counting of the played cell's
        // score. The action returns true whether or not the screen still exists.
        _actionSequencer->PerformActionWhenEventTriggered(
            "QueuePlayAdvert", MainQueue,
            [self] {
                if (auto* screen = self.Get())
                    screen->QueuePlayAdvert();
                return true;
            },
            StartedScoreboardSpin);
    }
    // Independent of the advert's conditions above; it needs only a phantom game and a friend
    // handed over through SetInvitableFriend.
    if (board->GameData()->IsPhantom() && _invitableFriend)
        InviteSentViewModel::Show(_invitableFriend);
}

void GameboardViewModel::OnPlayerDieMoved(const PlayerDieMovedtoScoreboardEvent& event)
{
    // The header counts the device player's total up when the first die of the played roll reaches the sheet. The
    // total is the sheet's own: it already holds the played cell, while the player's record keeps the server's
    // total until the server answers the turn.
    auto board = Gameboard();
    // Later dice of the roll would bring the same total, so they are passed over and the score
    // change is sent once.
    if (!event.IsFirstDie() || event.IsTutorial || !board)
        return;
    if (const auto state = board->DevicePlayerState())
        DomainEvents::Raise(ScoreChangedEvent {true, state->Score(), true, false, 0});
}

void GameboardViewModel::QueuePlayAdvert()
{
    PlayTurnEndAdvert(*this);
}

// --- Other handlers ---

void GameboardViewModel::OnToggleSubmitTool(const ToggleSubmitToolEvent& event)
{
    SetIsScoreTipDisplayed(event.shouldDisplay);
}

void GameboardViewModel::OnGameOver(const GameOverEvent& event)
{
    // The id may be missing or empty, so each level is tested. Dropping the entry keeps the map
    // from holding finished games.
    if (event.GameDto && event.GameDto->GameId && !event.GameDto->GameId->empty())
        _lastOpponentTurnsShownByGame.erase(*event.GameDto->GameId);
    DomainEvents::Raise(SharedEotoVisibility());
    _shouldDisableTooltips = true;
    RaiseBool("ShouldShowHamburgerMenu", ShouldShowHamburgerMenu());
}

void GameboardViewModel::OnTutorialCompleted(const TutorialCompletedEvent& event)
{
    // A skipped tutorial leaves the preference alone; the first segue that ends on an active board
    // sets it then.
    if (!event.Skipped)
        SetHasVisitedGameboard(true);
}

// --- Loading and cells ---

void GameboardViewModel::OnLoaded()
{
    CommonGameboardViewModel::OnLoaded();
    // A second load would register each handler twice and spawn the cells again. The base class
    // still gets its call each time.
    if (_loaded)
        return;
    _loaded = true;
    // Sharing with an empty owner gives a pointer that owns nothing: the locator can hand the
    // screen out but cannot delete it. OnDestroy therefore has to remove both entries, or they
    // would point at a dead screen.
    CommonServiceFactory::Register<GameboardViewModel>(
        std::shared_ptr<GameboardViewModel>(std::shared_ptr<void>(), this));
    CommonServiceFactory::Register<IClassicGameboardScreen>(
        std::shared_ptr<IClassicGameboardScreen>(std::shared_ptr<void>(), this));
    _actionSequencer = ActionSequencer::Instance();
    // Taken once, as the home screens take it: until the onboarding manager exists nothing is hidden by the guidance.
    _onboardingManager = CommonServiceFactory::GetSeam<IOnboardingManager>();
    if (_onboardingManager) {
        // A handle, because OnDestroy unsubscribes only from a manager that is still registered; a
        // replaced one may call back after the screen has gone.
        const engine::Handle<GameboardViewModel> self(this);
        _onboardingToken = _onboardingManager->SubscribePropertyChanged([self](const std::string&) {
            if (auto* screen = self.Get())
                screen->OnOnboardingChanged();
        });
        _onboardingSubscribed = true;
    }
    // These handlers hold the bare this pointer. They stay valid because both OnDestroy and the
    // destructor run the undo calls collected in _unregister.
    Listen<ToggleSubmitToolEvent>(_unregister, [this](const ToggleSubmitToolEvent& e) { OnToggleSubmitTool(e); });
    Listen<HardwareBackEvent>(_unregister, [this](const HardwareBackEvent& e) { OnHardwareBack(e); });
    Listen<GameOverEvent>(_unregister, [this](const GameOverEvent& e) { OnGameOver(e); });
    Listen<TutorialCompletedEvent>(_unregister, [this](const TutorialCompletedEvent& e) { OnTutorialCompleted(e); });
    Listen<PlayedTurnEvent>(_unregister, [this](const PlayedTurnEvent& e) { OnPlayedTurn(e); });
    Listen<PlayerDieMovedtoScoreboardEvent>(
        _unregister, [this](const PlayerDieMovedtoScoreboardEvent& e) { OnPlayerDieMoved(e); });
    Listen<OpponentDazuAnimationEndedEvent>(
        _unregister, [this](const OpponentDazuAnimationEndedEvent& e) { OnOpponentDazuAnimationEnded(e); });
    Listen<GameboardCellScoreFinishedCountingEvent>(
        _unregister, [this](const GameboardCellScoreFinishedCountingEvent& e) { OnCellScoreFinishedCounting(e); });
    Listen<AnimationEndedEvent>(_unregister, [this](const AnimationEndedEvent& e) { OnAnimationEnded(e); });
    PlaceCells();
}

void GameboardViewModel::PlaceCells()
{
    auto* grid = _grid.Get();
    if (!grid) {
        engine::Console::LogError(GridNotSetError);
        return;
    }
    const auto layout = TwoColumnGameLayout::TryGetDefaultLayout();
    // Without a layout the list is empty: the loop stops at once, no error is logged and the grid
    // is still activated.
    const auto cells = layout ? layout->GetAllGameCellDtos() : std::vector<std::shared_ptr<const GameCellDto>> {};
    std::size_t next = 0;
    for (auto* child : grid->Children()) {
        // Children beyond the last category stay without a cell.
        if (next >= cells.size())
            break;
        auto* spawner = child->GetComponent<GameboardCellViewModelSpawner>();
        if (!spawner)
            continue;
        // Advances only for children that have a spawner. With the children spawner, plain object,
        // spawner, the first two categories go to the first and third child.
        const auto& dto = cells[next++];
        auto& cell = spawner->SpawnCellVM();
        // Identity and category are set before the cell's OnLoaded, after which a refresh can
        // reach it.
        cell.SetCellId(dto->GameCellId);
        cell.SetRollCategory(dto->Category);
        cell.SetScoreTipArrowLocation(GameBoardCellViewModel::ShouldTipArrowLocationBeTop(dto->Category)
                ? GameboardCellViewModel_New::ArrowLocation::Top
                : GameboardCellViewModel_New::ArrowLocation::Bottom);
        // The cell is added after the scene's load announcement: it hears refreshes from now on.
        cell.OnLoaded();
    }
    // With 5 cells and 4 spawners next ends at 4: the error is logged, and the four cells placed
    // are still shown.
    if (next < cells.size())
        engine::Console::LogError(NotEnoughSpawnersError);
    // A scene keeps its grid inactive until the cells have their view models: their bindings bind when they start.
    ActivateGrid();
}

void GameboardViewModel::ActivateGrid()
{
    if (auto* grid = _grid.Get(); grid && !grid->ActiveSelf())
        grid->SetActive(true);
}

// --- Life cycle ---

void GameboardViewModel::UnregisterHandlers()
{
    // The list is emptied afterwards, so the destructor's call after OnDestroy finds nothing left
    // to undo.
    for (auto& unregister : _unregister)
        unregister();
    _unregister.clear();
}

void GameboardViewModel::OnDestroy()
{
    // Handlers go first, so no event reaches the screen while the rest is being taken down.
    UnregisterHandlers();
    // The stored manager is used only if the locator still returns the same one, for the reason
    // given in Onboarding.
    if (_onboardingSubscribed && _onboardingManager
        && CommonServiceFactory::GetServiceIfExists<IOnboardingManager>() == _onboardingManager)
        _onboardingManager->UnsubscribePropertyChanged(_onboardingToken);
    _onboardingSubscribed = false;
    // Another screen may have registered itself in the meantime; comparing with this leaves its
    // entry in place.
    if (CommonServiceFactory::GetServiceIfExists<GameboardViewModel>() == this)
        CommonServiceFactory::Unregister<GameboardViewModel>();
    if (CommonServiceFactory::GetServiceIfExists<IClassicGameboardScreen>() == this)
        CommonServiceFactory::Unregister<IClassicGameboardScreen>();
    CommonGameboardViewModel::OnDestroy();
}

} // namespace ruvo::ui
