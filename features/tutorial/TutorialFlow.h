#pragma once

// The script model of a scripted game: a TutorialFlow is an ordered list of TutorialTurns, each an ordered list of
// TutorialSteps, each step a record of callbacks that the tutorial board calls when the player acts, or that the
// turn's idle check calls when the player does nothing. Nothing advances on its own: a step ends only when a
// callback of the script calls its turn's NextStep. The turns come from the script of the flow's version
// (CreateAllTurns, bound by the scripts). The idle checks run on the framework's persistent host, so they go on
// while the board is inactive; each holds only a weak handle to its turn. Main thread only.

#include "core/games/RollCategory.h"
#include "features/tutorial/TutorialEvents.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {
class Game;
}

namespace ruvo::ui {

class TutorialNewGameboardViewModelVeo;

// One scripted step; every member is optional and set directly by the script.
struct TutorialStep {
    std::function<void()> Execute;
    std::function<void()> OnInactivity;
    // Extra wait after each idle callback, when above 0.
    float InactivityRepeatDelay = 0;
    // The idle callback repeats until the step ends.
    bool RepeatInactivityCheck = false;
    std::function<void()> ProgressTutorial;
    std::function<void(RollCategory)> OnScoreClicked;
    std::function<void()> OnScoreTipDismissed;
    std::function<void(bool all)> AllDazuSelected;
    // When set, its answer alone decides whether a roll asked for happens.
    std::function<bool()> RollCheck;
    std::function<void(int dieIndex, bool held)> OnDieToggled;
};

class TutorialTurn : public std::enable_shared_from_this<TutorialTurn> {
public:
    static constexpr float DefaultInactivityInterval = 5.0f;

    TutorialTurn(std::string ftueType, std::function<void()> onTurnFinished);
    ~TutorialTurn();
    TutorialTurn(const TutorialTurn&) = delete;
    TutorialTurn& operator=(const TutorialTurn&) = delete;

    std::function<void()> OnTurnFinished;
    std::string FtueType;
    int TurnIndex = 0;
    std::string Name;
    std::string UnlocalizedName;
    bool IsFreePlaySubTurn = false;
    bool IsFinalTurn = false;
    float InactivityInterval = DefaultInactivityInterval;
    // While true when the idle check starts, the check waits before it starts counting.
    bool InactivityBlock = false;

    const std::vector<std::shared_ptr<TutorialStep>>& Steps() const { return _steps; }
    int CurrentStepIndex() const { return _currentStepIndex; }
    // None past the last step.
    std::shared_ptr<TutorialStep> CurrentStep() const;
    bool StepStarted() const { return _currentStepIndex != 0; }
    bool IsIdleCheckRunning() const { return _idleRoutine.IsRunning(); }

    void AddSteps(std::vector<std::shared_ptr<TutorialStep>> steps);
    void ExecuteFirstStep();
    void ExecuteCurrentStep();
    void NextStep();
    void RestartInactivityRoutine();
    void StopInactivityRoutine();
    void Cleanup() { StopInactivityRoutine(); }
    void TurnFinished();
    void Reset();

private:
    void StartInactivityRoutine(const std::shared_ptr<TutorialStep>& step);

    std::vector<std::shared_ptr<TutorialStep>> _steps;
    int _currentStepIndex = 0;
    engine::Coroutine _idleRoutine;
};

class TutorialFlow {
public:
    using TutorialVersion = ui::TutorialVersion;
    using Turns = std::vector<std::shared_ptr<TutorialTurn>>;

    // The script of a version: builds its turns for the board, each finishing through nextTurn. Bound by the
    // scripts; each script keeps one list of its own, so only one flow of a version lives at a time.
    static inline engine::Hook<Turns(TutorialNewGameboardViewModelVeo*, TutorialVersion, std::function<void()>)>
        CreateAllTurns {"TutorialFlow::CreateAllTurns"};

    TutorialFlow(TutorialNewGameboardViewModelVeo* board, TutorialVersion version);
    // A flow over turns given directly (the scripts' lists, tests).
    TutorialFlow(TutorialNewGameboardViewModelVeo* board, Turns turns);
    ~TutorialFlow();
    TutorialFlow(const TutorialFlow&) = delete;
    TutorialFlow& operator=(const TutorialFlow&) = delete;

    // The callback the turns are built with: the flow's NextTurn while the flow lives.
    std::function<void()> NextTurnCallback();
    void SetTurns(Turns turns) { _turns = std::move(turns); }

    const Turns& TutorialTurns() const { return _turns; }
    int CurrentTurnIndex() const { return _currentTurnIndex; }
    std::shared_ptr<TutorialStep> CurrentStep() const;
    int CurrentStepIndex() const;
    bool IsInLastTurn() const { return _currentTurnIndex + 1 == static_cast<int>(_turns.size()); }
    bool TutorialStarted() const;
    const std::shared_ptr<Game>& GetGame() const { return _game; }
    // The game is otherwise taken from the board (at construction and at each restart).
    void SetGame(std::shared_ptr<Game> game) { _game = std::move(game); }

    // Sets the turn (which must be valid), takes the board's game, resets every turn and runs the turn's first
    // step. The resume point is not written here.
    void Restart(TutorialNewGameboardViewModelVeo* board, int turnIndex);
    void NextTurn();
    void TutorialFinished();
    void OnExit();
    // The step before the current one: (0, 0) at the first step of the first turn.
    void GetPreviousStepAndTurnIndex(int& turnIndex, int& stepIndex) const;

private:
    Turns _turns;
    int _currentTurnIndex = 0;
    std::shared_ptr<Game> _game;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
