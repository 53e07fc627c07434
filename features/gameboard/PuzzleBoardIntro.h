#pragma once

// What a puzzle board adds to the dynamic gameboard screen: the intro that reveals the player's puzzle elements one
// after another when the board is first shown (one every 0.5 s of the intro clock; a tap doubles the clock once), the
// forwarding of puzzle-element updates and their sounds when the board's animations end, and the fake turns by which a
// solo puzzle game plays the other side once the player's submission is idle (one waiting routine at a time). The
// intro starts when the pre-game slides report done; when that report never comes (no onboarding manager, or one that
// does not raise it) it starts after StartWaitLimitSeconds, so that the opponent replay it holds back is never held for
// ever. Its routines run on the screen and stop with it. Main thread.

#include "platform/engine/Routine.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace ruvo {
class PuzzleElement;
}

namespace ruvo::ui {

class DynamicGameboardViewModel;
struct AnimationEndedEvent;

class PuzzleBoardIntro {
public:
    static constexpr const char* PuzzleIntroAnimationSpeedUpTrigger = "PuzzleIntroAnimationSpeedUpTrigger";
    static constexpr float PuzzleElementIntroAnimationSpeedUpMultiplier = 2.0f;
    static constexpr double PuzzleElementIntroAnimationTriggerInterval = 0.5;
    static constexpr double StartWaitLimitSeconds = 5.0;

    explicit PuzzleBoardIntro(DynamicGameboardViewModel& screen)
        : _screen(screen)
    { }
    ~PuzzleBoardIntro() { UnregisterHandlers(); }
    PuzzleBoardIntro(const PuzzleBoardIntro&) = delete;
    PuzzleBoardIntro& operator=(const PuzzleBoardIntro&) = delete;

    bool NeedToAnimatePuzzleElements() const { return _needToAnimatePuzzleElements; }
    bool PuzzleElementSpeedUpInputEnabled() const { return _speedUpInputEnabled; }
    void SetPuzzleElementSpeedUpInputEnabled(bool enabled);
    float SpeedMultiplier() const { return _speedMultiplier; }
    std::vector<std::shared_ptr<PuzzleElement>> FlyingMultiplierElements() const;

    // Registers the handlers the screen hears for the puzzle board (once the scene has loaded).
    void RegisterHandlers();
    void UnregisterHandlers();
    // Step 5 of the screen's entry: hides the elements when the board needs its intro.
    void Prepare();
    // The pre-game slides are done: the pending intro starts.
    void StartIntro(bool isDWTutorialLevel);
    // Leaving the board stops the intro before its end steps: the board still requires it next time.
    void Stop();
    void PuzzleElementSpeedUpIntroAnimation();
    void TryPlayFakeTurnIfNeeded();
    void OnAnimationEnded(const AnimationEndedEvent& event);

private:
    engine::Routine IntroRoutine(bool isDWTutorialLevel);
    engine::Routine StartWhenSlidesDoNotReport();
    engine::Routine FakeTurnRoutine();
    void RaiseElementsUpdate(bool isPlayer) const;
    bool IsPuzzlesGame() const;

    DynamicGameboardViewModel& _screen;
    bool _needToAnimatePuzzleElements = false;
    bool _speedUpInputEnabled = false;
    float _speedMultiplier = 1;
    engine::Coroutine _puzzleElementIntroRoutine;
    engine::Coroutine _startWaitRoutine;
    engine::Coroutine _fakeTurnRoutine;
    std::vector<std::function<void()>> _unregister;
};

} // namespace ruvo::ui
