// The tutorial board's ways out: the back key and the back navigation that waits for the bot's turn, the exit and
// skip confirmations, the early end of the first tutorial at its configured turn, the keep-playing offer of its free
// play, the finished dialog, the end of a scripted game, and the switches between the first tutorial (practice)
// and the bot game.

#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/friends/ISocialNetworkManager.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardSwapTransitionViewModel.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/onboarding/NewUserExperienceManager.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/tutorial/TutorialManagerVeo.h"
#include "platform/ui/EventSystem.h"
#include "services/account/UserService.h"
#include "services/analytics/FtueEvent.h"
#include "services/analytics/FtueV2Event.h"
#include "services/core/DomainEvents.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"

#include <memory>
#include <string>
#include <utility>

namespace ruvo::ui {

namespace {

using Board = TutorialNewGameboardViewModelVeo;

constexpr const char* SendsUserToPlayBotSetting = "tutorial_sends_user_to_play_bot";

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("TutorialNewGameboardViewModelVeo");
}

std::string Text(const char* key, const char* english, const char* context)
{
    return LocalizationManager::GetString(key, std::string(english), std::string(context), false).value_or(english);
}

std::string Yes()
{
    return Text("Yes", "Yes", "Used on confirm dialogs to accept");
}

std::string No()
{
    return Text("No", "No", "Used on confirm dialogs to decline");
}

TutorialManagerVeo* Manager()
{
    return CommonServiceFactory::GetServiceIfExists<TutorialManagerVeo>();
}

// Without a manager the answer is false, which makes the finished dialog below use its play-a-game
// label.
bool InScriptedGamePhase()
{
    const auto* manager = Manager();
    return manager && manager->CurrentTutorialPhase() == TutorialPhase::ScriptedGame;
}

// The settings' value, or the coded default until the settings have arrived.
bool SendsUserToPlayBot()
{
    auto* config = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    return config && config->HasSettings() && config->GetBoolGameConfig(SendsUserToPlayBotSetting, false);
}

// With useSubStep the step's name is sent a second time as the sub-step; otherwise the sub-step is
// left unset.
void RaiseOnboardingStep(const char* step, bool useSubStep)
{
    FtueV2Event event;
    event.Flow = "core_onboarding";
    event.Step = step;
    if (useSubStep)
        event.SubStep = std::string(step);
    event.RecordInCache = true;
    DomainEvents::Raise(event);
}

} // namespace

// --- The hooks' production bindings

namespace tutorialboard {

// These three functions are the way into the board's own exits for code that reaches them through
// hooks. They add no conditions, so any guard belongs in the board method.
void CompleteTutorialBeforeScriptedEnd(TutorialNewGameboardViewModelVeo& board)
{
    board.CompleteTutorialEarly();
}

void ShowKeepPlayingDialog(TutorialNewGameboardViewModelVeo& board)
{
    board.OpenKeepPlayingDialog();
}

void LeaveTutorialEndOfFlow(TutorialNewGameboardViewModelVeo& board)
{
    board.LeaveTutorial(false);
}

} // namespace tutorialboard

// --- Handlers

void Board::RegisterLeavingHandlers()
{
    // Both handlers capture the board, so each registration leaves a matching entry in
    // _unregister; those entries have to run before the board goes away.
    auto back = DomainEvents::RegisterDomainEventHandler<HardwareBackEvent>(
        [this](const HardwareBackEvent&) { OnHardwareBack(); });
    _unregister.push_back([back] { DomainEvents::UnregisterDomainEventHandler(*back); });
    auto over = DomainEvents::RegisterDomainEventHandler<TutorialGameOverEvent>(
        [this](const TutorialGameOverEvent&) { OnTutorialGameOver(); });
    _unregister.push_back([over] { DomainEvents::UnregisterDomainEventHandler(*over); });
}

void Board::OnHardwareBack()
{
    // The back key leaves the board only outside the new-user tutorial and when no other view lies
    // on top. The events below are raised in either case, so other listeners still hear the key.
    if (!NewUserExperienceManager::IsTutorial && IsActiveAndOnTopOfViewStack())
        NavigateBack();
    DomainEvents::Raise(NavigateBackEvent::Instance());
    if (_isScoreTipDisplayed)
        DomainEvents::Raise(ToggleSubmitToolEvent(false, std::nullopt));
}

void Board::OnTutorialGameOver()
{
    // The bot game ends by claiming its reward through the manager and shows no finished dialog
    // from here. Input is unblocked even without a manager, so the player is not left stuck on the
    // finished board.
    if (_isCatBotGame) {
        if (auto* manager = Manager())
            manager->RedeemCatBotRewards();
        else
            Log()->Warn("No tutorial manager: the bot game's reward cannot be claimed");
        UnblockUserInput();
        return;
    }
    // The dialog waits in a coroutine, which needs an active board.
    if (GetGameObject().ActiveInHierarchy())
        StartCoroutine(ShowInitialTutorialFinishedDialog());
}

void Board::Update()
{
    ViewModel::Update();
    // Escape flips the flag, so a second press hides the skip dialog again.
    if (const auto* events = uikit::EventSystem::Of(GetWorld()); events && events->GetKeyDown(uikit::KeyCode::Escape))
        SetShowSkipDialog(!_showSkipDialog);
}

void Board::SetShowSkipDialog(bool value)
{
    _showSkipDialog = value;
    RaiseBool("ShowSkipDialog", value);
}

void Board::SetHideFullButtons(bool value)
{
    _hideFullButtons = value;
    RaiseBool("HideFullButtons", value);
}

// --- Back and leaving

void Board::NavigateBack()
{
    // Outside the bot's turn the request is carried out at once, as one made with the back key.
    if (!_waitingForDMSTurn) {
        LeaveTutorial(true);
        return;
    }
    // The bot is playing: the request waits for its turn to end. Further requests while one waits are dropped.
    if (!_queuedNavigateBack.IsRunning() && GetGameObject().ActiveInHierarchy())
        _queuedNavigateBack = StartCoroutine(QueuedNavigateBack());
}

engine::Routine Board::QueuedNavigateBack()
{
    // Bounded: a bot's turn that never ends (a stalled script) does not keep the request forever.
    float waited = 0;
    while (_waitingForDMSTurn && waited < QueuedNavigateBackTimeout) {
        co_await engine::WaitForNextFrame {};
        waited += static_cast<float>(GetWorld().GetTime().DeltaTime());
    }
    // The loop ends either because the bot has finished or because the time ran out. In the second
    // case the board stays open and the player can ask again, since the finished coroutine no
    // longer blocks a new request.
    if (_waitingForDMSTurn) {
        Log()->Warn("The bot's turn did not end: the back request is dropped");
        co_return;
    }
    LeaveTutorial(true);
}

void Board::LeaveTutorial(bool leaveViaBackButton)
{
    // The flow ends its current step first; the clean-up after it then removes blocked input,
    // prompts and highlights whichever way the board is left.
    if (_flow)
        _flow->OnExit();
    UnblockUserInput();
    ClearAllPrompts();
    if (ClearHighlight.IsBound())
        ClearHighlight();
    SetShowSkipDialog(false);
    auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    // The cases below are tried in order and one at most runs: end of the scripted game, return to
    // the bot game, the connect screen, or a plain pop.
    if (IsActiveAndOnTopOfViewStack()) {
        if (auto* manager = Manager(); manager && manager->CurrentTutorialPhase() == TutorialPhase::ScriptedGame) {
            // The phase is stored before the view goes, so whatever appears next already finds the
            // tutorial finished.
            manager->SetCurrentTutorialPhase(TutorialPhase::Finished);
            if (stack)
                stack->Pop();
            if (auto* root = CommonServiceFactory::GetServiceIfExists<ApplicationRootViewModelVeo>())
                root->FadeIn();
        } else if (ExitToCatBotGame) {
            // Cleared before the switch starts, so the next time the player leaves, the board
            // really closes instead of switching again.
            ExitToCatBotGame = false;
            // Started on the application rather than on the board, so the switch does not depend
            // on the board being able to run coroutines.
            TandriApplication::StartApplicationCoroutine(SwitchToCatBotFromFirstTutorial(), "SwitchToCatBot");
        } else if (const auto* onboarding = CommonServiceFactory::GetServiceIfExists<IOnboardingManager>();
                   onboarding && onboarding->ShowOnboardingFacebookLogin()) {
            if (auto* social = CommonServiceFactory::GetServiceIfExists<ISocialNetworkManager>())
                social->ShowOnboardingFacebookConnectLogin(nullptr, false);
            else
                Log()->Warn("No social-network manager: the connect screen cannot be shown");
        } else if (stack) {
            stack->Pop();
        }
        return;
    }
    // Another view covers the board: it goes out beneath it, unless the back key asked.
    if (!leaveViaBackButton)
        TransitionOut(false);
}

// --- Confirmations

void Board::ShowExitTutorialDialog()
{
    AlertEvent alert;
    alert.Title
        = Text("ExitTutorialDialogTitle", "Exit", "Title of the dialog that allows the user to exit the tutorial");
    alert.Message = Text("ExitTutorialDialogMessage", "Are you sure you want to exit?",
        "Message of the dialog that allows the user to exit the tutorial");
    alert.IsConfirm = true;
    alert.ActionLabel = Yes();
    alert.DeclineLabel = No();
    // The dialog can outlive the board. The weak token expires with the board, and a late answer
    // then does nothing; the other dialogs here use the same guard.
    alert.OnAccept = [this, alive = std::weak_ptr<bool>(_alive)] {
        if (!alive.expired())
            LeaveTutorialEndOfFlow(*this);
    };
    DomainEvents::Raise(alert);
}

void Board::TrySkip()
{
    SetShowSkipDialog(true);
    RaiseTrigger("SkipBtn");
    AlertEvent alert;
    alert.Title = Text("SkipDialogTitle", "Skip", "Title of the dialog that allows the user to skip the tutorial");
    alert.Message = Text("SkipDialogMessage", "Are you sure you want to skip?",
        "Message of the dialog that allows the user to skip the tutorial");
    alert.IsConfirm = true;
    alert.ActionLabel = Yes();
    alert.DeclineLabel = No();
    alert.OnAccept = [this, alive = std::weak_ptr<bool>(_alive)] {
        if (!alive.expired())
            Skip();
    };
    DomainEvents::Raise(alert);
}

void Board::Skip()
{
    IsKeepPlayingDialogActive = false;
    if (_flow && !_flow->TutorialTurns().empty()) {
        int turn = 0;
        int step = 0;
        // Both indexes count from 0 and are reported from 1, so turn 0, step 2 is sent as step 1,
        // sub-step 3.
        _flow->GetPreviousStepAndTurnIndex(turn, step);
        FtueEvent event;
        event.Step = turn + 1;
        const int current = _flow->CurrentTurnIndex();
        if (current >= 0 && current < static_cast<int>(_flow->TutorialTurns().size()))
            event.StepName = _flow->TutorialTurns()[static_cast<std::size_t>(current)]->UnlocalizedName;
        event.SubStep = step + 1;
        event.FtueType = "Tutorial";
        event.Skip = true;
        DomainEvents::Raise(event);
    }
    RaiseOnboardingStep("ready_to_play", false);
    const auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
    // The completion event, marked as skipped, is raised when nobody is logged in; a missing user
    // service counts as that too.
    if (!users || !users->IsLoggedIn())
        DomainEvents::Raise(TutorialCompletedEvent {true});
    // Leaving comes last because it ends the flow, whose turn and step are read for the report
    // above.
    LeaveTutorial(false);
}

// --- The early end and the dialogs of the first tutorial

void Board::CompleteTutorialEarly()
{
    // The bot game has its own ending in OnTutorialGameOver, so the early end does not apply to
    // it.
    if (_isCatBotGame)
        return;
    if (_flow) {
        const int current = _flow->CurrentTurnIndex();
        FtueEvent event;
        event.Step = current + 1;
        // The turn's name and sub-step are filled in only for a valid index; the report is sent
        // without them otherwise.
        if (current >= 0 && current < static_cast<int>(_flow->TutorialTurns().size())) {
            const auto& turn = _flow->TutorialTurns()[static_cast<std::size_t>(current)];
            event.StepName = turn->UnlocalizedName;
            event.SubStep = turn->CurrentStepIndex() + 1;
        }
        event.FtueType = "Tutorial";
        event.FtueComplete = true;
        DomainEvents::Raise(event);
    }
    DomainEvents::Raise(TutorialCompletedEvent {false});
    if (GetGameObject().ActiveInHierarchy())
        StartCoroutine(ShowInitialTutorialFinishedDialog());
}

void Board::OpenKeepPlayingDialog()
{
    auto dto = std::make_shared<ConfirmationPopupDto>();
    dto->Title = Text("TutorialKeepPlayingDialogTitle", "Nice Job!",
        "Title of the dialog asking the user if they wish to keep playing the tutorial");
    dto->Message = Text("TutorialKeepPlayingDialogMessage", "Would you like to practice some more?",
        "Message of the dialog asking the user if they wish to keep playing the tutorial");
    // Both labels read the same in English but have separate keys, so translations can say whether
    // a game or the lobby comes next.
    dto->ActionLabel = SendsUserToPlayBot()
        ? Text("TutorialKeepPlayingOrPlayGameDialogYes", "I'm Ready to Play!",
            "Used to confirm leaving the tutorial in the keep playing tutorial dialog that sends the user to play a "
            "game")
        : Text("TutorialKeepPlayingOrGoToLobbyDialogYes", "I'm Ready to Play!",
            "Used to confirm leaving the tutorial in the keep playing tutorial dialog that sends the user to the "
            "lobby");
    dto->DeclineLabel = Text("TutorialKeepPlayingDialogNo", "Keep Practicing",
        "Used to continue the tutorial in the keep playing tutorial dialog");
    dto->IsConfirmOnRight = true;
    auto alive = std::weak_ptr<bool>(_alive);
    // Accepting counts as a skip of the remaining turns and goes through the same report and exit
    // as the skip dialog.
    dto->OnAccept = [this, alive] {
        if (!alive.expired())
            Skip();
    };
    dto->OnDismiss = [this, alive] {
        if (!alive.expired())
            DismissKeepPlayingDialog();
    };
    // The flag is set when the popup appears, not when it is requested. Skip and
    // DismissKeepPlayingDialog clear it.
    dto->OnShow.Subscribe([this, alive](ViewModel*) {
        if (!alive.expired())
            IsKeepPlayingDialogActive = true;
    });
    DomainEvents::Raise(PopupEvent {PopupType::Confirmation, dto});
}

void Board::DismissKeepPlayingDialog()
{
    RaiseOnboardingStep("keep_practicing", false);
    IsKeepPlayingDialogActive = false;
    if (KeepPlayingDialogDismissCallback) {
        // The callback is taken out and the member cleared before it runs, so it runs once and may
        // store a new callback for a later dialog without losing it.
        auto callback = std::move(KeepPlayingDialogDismissCallback);
        KeepPlayingDialogDismissCallback = nullptr;
        callback();
    }
}

engine::Routine Board::ShowInitialTutorialFinishedDialog()
{
    co_await engine::WaitForSeconds {FinishedDialogDelay};
    // Decided after the delay, from the phase and settings of that moment. The lobby label appears
    // in one case: the scripted-game phase with the setting off or not yet arrived.
    const bool toGame = !InScriptedGamePhase() || SendsUserToPlayBot();
    AlertEvent alert;
    alert.Title
        = Text("TutorialFinishedDialogTitle", "Nice Job!", "The title of the popup shown when the tutorial finishes");
    alert.Message = Text("TutorialFinishedDialogMessage", "You're ready to take on a real opponent!",
        "The message of the popup shown when the tutorial finishes");
    alert.ActionLabel = toGame
        ? Text("TutorialFinishedPlayGameDialogButton", "I'm Ready to Play!",
            "The text on the button of the popup shown when the tutorial finishes and the player will go to a game")
        : Text("TutorialFinishedGoToLobbyDialogButton", "Let's Play!",
            "The text on the button of the popup shown when the tutorial finishes and the user will go to the lobby");
    // Accepting and dismissing share this action, so the finished dialog offers no way back to the
    // board.
    auto leave = [this, alive = std::weak_ptr<bool>(_alive)] {
        if (alive.expired())
            return;
        RaiseOnboardingStep("practice_d", true);
        LeaveTutorial(false);
    };
    alert.OnAccept = leave;
    alert.OnDismiss = leave;
    DomainEvents::Raise(alert);
}

// --- Version switches

engine::Routine Board::SwitchToCatBotFromFirstTutorial()
{
    auto alive = std::weak_ptr<bool>(_alive);
    // The snapshot replaces the view before the board is rebuilt, which keeps the change out of
    // sight. Without the swap view the switch goes ahead uncovered.
    if (auto* swap = CommonServiceFactory::GetServiceIfExists<GameboardSwapTransitionViewModel>())
        co_await swap->ReplaceCurrentViewWithSnapShot();
    // The board may have been destroyed during the wait, so the token is tested before any member
    // is used.
    if (alive.expired())
        co_return;
    SetupCatBotGame();
    Transition(nullptr, false);
}

engine::Routine Board::SwitchToFirstTutorialFromCatBot(std::function<void()> onComplete)
{
    auto alive = std::weak_ptr<bool>(_alive);
    if (auto* swap = CommonServiceFactory::GetServiceIfExists<GameboardSwapTransitionViewModel>())
        co_await swap->ReplaceCurrentViewWithSnapShot();
    // If the board is gone, the switch stops here and onComplete is not called, so callers cannot
    // count on it.
    if (alive.expired())
        co_return;
    SetupFirstTutorialGame();
    // Makes the next LeaveTutorial from the top of the stack return to the bot game instead of
    // closing the board, unless the scripted-game phase is still set, which is tested first.
    ExitToCatBotGame = true;
    Transition(nullptr, false);
    if (onComplete)
        onComplete();
}

} // namespace ruvo::ui
