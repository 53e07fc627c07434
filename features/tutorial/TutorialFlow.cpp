/*
 * Runs a script of turns and steps from its first step to the settled result. The script's
 * callbacks drive it: each NextStep reports the finished step and executes the following one, and
 * the end of a turn's last step calls OnTurnFinished, which NextTurnCallback leads back to the
 * flow. After the last turn the flow raises the completion and, if it has a game, writes status
 * and winner from the scores before announcing the end. Each turn owns at most one idle routine,
 * replaced or stopped whenever its step changes.
 */
#include "features/tutorial/TutorialFlow.h"

#include "core/common/CommonServiceFactory.h"
#include "core/games/GameStatus.h"
#include "features/tutorial/TutorialManagerVeo.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "game/model/Game.h"
#include "services/analytics/FtueEvent.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <utility>

namespace ruvo::ui {

namespace {

// The idle check of one step: waits while the turn blocks it, then calls the step's idle callback after the
// turn's interval, and again after interval plus repeat delay while the step asks to repeat. The interval and the
// delay are read once, when counting starts.
engine::Routine IdleCheck(std::weak_ptr<TutorialTurn> weakTurn, std::shared_ptr<TutorialStep> step)
{
    // The turn is locked afresh each frame, so lifting InactivityBlock takes effect on the next
    // frame and a destroyed turn ends the wait.
    while (true) {
        auto turn = weakTurn.lock();
        if (!turn)
            co_return;
        if (!turn->InactivityBlock)
            break;
        // The strong reference must go before suspending; otherwise this routine would keep the
        // turn alive and its destructor could not run.
        turn.reset();
        co_await engine::WaitForNextFrame {};
    }
    double interval = 0;
    if (auto turn = weakTurn.lock())
        interval = turn->InactivityInterval;
    const double repeatDelay = step->InactivityRepeatDelay;
    while (true) {
        co_await engine::WaitForSeconds {interval};
        if (weakTurn.expired())
            co_return;
        if (step->OnInactivity)
            step->OnInactivity();
        // With an interval of 5 and a delay of 2 the callback runs at 5, 12 and 19 seconds: every
        // round after the first costs 2 + 5.
        if (repeatDelay > 0)
            co_await engine::WaitForSeconds {repeatDelay};
        // Read after every callback, so a script can end the repetition by clearing the flag on
        // the step.
        if (!step->RepeatInactivityCheck || weakTurn.expired())
            co_return;
    }
}

} // namespace

// --- TutorialTurn

TutorialTurn::TutorialTurn(std::string ftueType, std::function<void()> onTurnFinished)
    : OnTurnFinished(std::move(onTurnFinished))
    , FtueType(std::move(ftueType))
{ }

TutorialTurn::~TutorialTurn()
{
    StopInactivityRoutine();
}

// NextStep moves the index one past the end after the last step, so a finished turn has no current
// step.
std::shared_ptr<TutorialStep> TutorialTurn::CurrentStep() const
{
    if (_currentStepIndex < 0 || _currentStepIndex >= static_cast<int>(_steps.size()))
        return nullptr;
    return _steps[static_cast<std::size_t>(_currentStepIndex)];
}

void TutorialTurn::AddSteps(std::vector<std::shared_ptr<TutorialStep>> steps)
{
    // A null entry becomes an empty step, which keeps the script's numbering and leaves null from
    // CurrentStep to mean only an index out of range.
    for (auto& step : steps)
        _steps.push_back(step ? std::move(step) : std::make_shared<TutorialStep>());
}

void TutorialTurn::ExecuteFirstStep()
{
    _currentStepIndex = 0;
    ExecuteCurrentStep();
}

void TutorialTurn::ExecuteCurrentStep()
{
    auto step = CurrentStep();
    if (!step)
        return;
    // Keep the turn alive through the script's callback, which may restart the whole flow.
    auto self = shared_from_this();
    if (step->Execute)
        step->Execute();
    StopInactivityRoutine();
    // Execute may have moved the turn on, so the check starts only if this step is still the
    // current one.
    if (step->OnInactivity && CurrentStep() == step)
        StartInactivityRoutine(step);
}

void TutorialTurn::NextStep()
{
    auto self = shared_from_this();
    // Index and count are taken before the event is raised, and the choice between next step and
    // end of turn rests on them. With two steps, k = 0 executes step 1, while k = 1 leaves the
    // index at 2 and finishes the turn.
    const int k = _currentStepIndex;
    const int n = static_cast<int>(_steps.size());
    FtueEvent progress;
    // Turns are reported from 1 but steps from 0: the first step of the first turn is 1.0.
    progress.Step = TurnIndex + 1;
    progress.SubStep = k;
    progress.FtueType = FtueType;
    progress.FtueComplete = IsFinalTurn && k >= n - 1;
    progress.StepName = UnlocalizedName;
    DomainEvents::Raise(progress);
    StopInactivityRoutine();
    ++_currentStepIndex;
    if (k < n - 1)
        ExecuteCurrentStep();
    else
        TurnFinished();
}

// Starts the wait from zero for the current step; a step without an idle callback is left with no
// check.
void TutorialTurn::RestartInactivityRoutine()
{
    StopInactivityRoutine();
    if (auto step = CurrentStep(); step && step->OnInactivity)
        StartInactivityRoutine(step);
}

void TutorialTurn::StopInactivityRoutine()
{
    if (_idleRoutine.IsRunning())
        TandriApplication::StopApplicationCoroutine(_idleRoutine, "TutorialTurn.Inactivity");
    _idleRoutine = {};
}

void TutorialTurn::StartInactivityRoutine(const std::shared_ptr<TutorialStep>& step)
{
    // The routine gets a weak handle, so the turn must be owned by a shared_ptr; without one the
    // check would end at once.
    _idleRoutine
        = TandriApplication::StartApplicationCoroutine(IdleCheck(weak_from_this(), step), "TutorialTurn.Inactivity");
}

void TutorialTurn::TurnFinished()
{
    StopInactivityRoutine();
    if (OnTurnFinished)
        OnTurnFinished();
}

// Goes back to the first step without executing it; ExecuteFirstStep does that.
void TutorialTurn::Reset()
{
    StopInactivityRoutine();
    _currentStepIndex = 0;
}

// --- TutorialFlow

TutorialFlow::TutorialFlow(TutorialNewGameboardViewModelVeo* board, TutorialVersion version)
{
    if (board)
        _game = board->GetGame();
    // With no script bound the flow simply has no turns.
    if (CreateAllTurns)
        _turns = CreateAllTurns(board, version, NextTurnCallback());
}

TutorialFlow::TutorialFlow(TutorialNewGameboardViewModelVeo* board, Turns turns)
    : _turns(std::move(turns))
{
    if (board)
        _game = board->GetGame();
}

TutorialFlow::~TutorialFlow()
{
    *_alive = false;
    // Others may share these turns, such as the script's own list, so they can outlive the flow
    // and their idle checks are stopped explicitly.
    for (auto& turn : _turns)
        if (turn)
            turn->Cleanup();
}

std::function<void()> TutorialFlow::NextTurnCallback()
{
    // Turns keep copies of this callback; the weak flag turns a late call into nothing once the
    // flow is gone.
    return [this, alive = std::weak_ptr<bool>(_alive)] {
        if (auto on = alive.lock(); on && *on)
            NextTurn();
    };
}

std::shared_ptr<TutorialStep> TutorialFlow::CurrentStep() const
{
    if (_currentTurnIndex < 0 || _currentTurnIndex >= static_cast<int>(_turns.size()))
        return nullptr;
    return _turns[static_cast<std::size_t>(_currentTurnIndex)]->CurrentStep();
}

int TutorialFlow::CurrentStepIndex() const
{
    if (_currentTurnIndex < 0 || _currentTurnIndex >= static_cast<int>(_turns.size()))
        return 0;
    return _turns[static_cast<std::size_t>(_currentTurnIndex)]->CurrentStepIndex();
}

// The first step of the first turn counts as not started, even after it has executed.
bool TutorialFlow::TutorialStarted() const
{
    return _currentTurnIndex != 0 || (!_turns.empty() && _turns.front()->StepStarted());
}

void TutorialFlow::Restart(TutorialNewGameboardViewModelVeo* board, int turnIndex)
{
    if (turnIndex < 0 || turnIndex >= static_cast<int>(_turns.size()))
        return; // no such turn: the flow stays where it is
    _currentTurnIndex = turnIndex;
    if (board)
        _game = board->GetGame();
    // Every turn is rewound, not only the chosen one, because turns already played stand past
    // their last step.
    for (auto& turn : _turns)
        turn->Reset();
    auto turn = _turns[static_cast<std::size_t>(turnIndex)];
    turn->ExecuteFirstStep();
}

void TutorialFlow::NextTurn()
{
    auto alive = _alive;
    if (_currentTurnIndex + 1 < static_cast<int>(_turns.size())) {
        ++_currentTurnIndex;
        auto turn = _turns[static_cast<std::size_t>(_currentTurnIndex)];
        const auto* board = CommonServiceFactory::GetServiceIfExists<TutorialNewGameboardViewModelVeo>();
        // The resume point is stored before the turn's first step runs, so an interruption inside
        // the turn resumes at it. Free-play sub-turns and the bot game leave the stored index
        // alone.
        if (!turn->IsFreePlaySubTurn && !(board && board->IsCatBotGame()))
            if (auto* manager = CommonServiceFactory::GetServiceIfExists<TutorialManagerVeo>())
                manager->SetLastTurnStartedIndex(_currentTurnIndex);
        turn->ExecuteFirstStep();
    } else {
        TutorialFinished();
    }
    // Raised after the new turn's first step has executed, and also after the tutorial has
    // finished.
    DomainEvents::Raise(TutorialNextTurnEvent {});
}

void TutorialFlow::TutorialFinished()
{
    OnExit();
    DomainEvents::Raise(TutorialCompletedEvent {false});
    if (!_game)
        return;
    auto device = _game->DevicePlayer();
    const int deviceScore = device ? device->Score : 0;
    const int opponentScore = _game->Player2 ? _game->Player2->Score : 0;
    if (deviceScore > opponentScore) {
        _game->Status = GameStatus::Won;
        _game->WinningPlayerId = device ? device->UserId : 0;
    } else if (opponentScore > deviceScore) {
        _game->Status = GameStatus::Won;
        _game->WinningPlayerId = _game->Player2->UserId;
    } else {
        // A tie leaves WinningPlayerId untouched.
        _game->Status = GameStatus::Tied;
    }
    DomainEvents::Raise(TutorialGameOverEvent {_game});
}

void TutorialFlow::OnExit()
{
    if (_currentTurnIndex >= 0 && _currentTurnIndex < static_cast<int>(_turns.size()))
        _turns[static_cast<std::size_t>(_currentTurnIndex)]->StopInactivityRoutine();
}

// At turn 1, step 0, after a turn of two steps, this gives (0, 1).
void TutorialFlow::GetPreviousStepAndTurnIndex(int& turnIndex, int& stepIndex) const
{
    const int step = CurrentStepIndex();
    if (step >= 1) {
        turnIndex = _currentTurnIndex;
        stepIndex = step - 1;
    } else if (_currentTurnIndex >= 1) {
        turnIndex = _currentTurnIndex - 1;
        stepIndex = static_cast<int>(_turns[static_cast<std::size_t>(turnIndex)]->Steps().size()) - 1;
    } else {
        turnIndex = 0;
        stepIndex = 0;
    }
}

} // namespace ruvo::ui
