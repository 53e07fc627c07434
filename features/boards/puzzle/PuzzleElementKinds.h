#pragma once

// Three element views of the Puzzle board over the base's state machine. The ice block plays one trigger per state;
// its release animation ends with "IceBlockSubmitFinished". The flying multiplier moves between cells by its position
// tween (MovePuzzleElementEvent for its id and side), snaps onto its cell once after each reset (an element already
// used when the board opens goes straight to its submitted look), and opens the tip of the cell where it is drawn.
// The looping multiplier steps its value on UpdateLoopingMultiplierEvent, playing a change up or down, and returns to
// Idle when its change or intro animation ends. Main thread.

#include "features/boards/puzzle/PuzzleElementViewModel.h"
#include "platform/engine/Handle.h"
#include "ui/widgets/PositionTweens.h"

#include <string>

namespace ruvo::ui {

class IceBlockViewModel : public PuzzleElementViewModel {
public:
    static constexpr const char* SubmitFinishedAnimation = "IceBlockSubmitFinished";
    static void Register(engine::TypeRegistry& registry);

protected:
    void OnStateIdle(bool snapToState, const std::shared_ptr<PuzzleElementDto>& dto) override;
    void OnStateActive(bool snapToState, const std::shared_ptr<PuzzleElementDto>& dto) override;
    void OnStateActiveBust(bool snapToState, const std::shared_ptr<PuzzleElementDto>& dto) override;
    void OnStateBust(bool snapToState, const std::shared_ptr<PuzzleElementDto>& dto) override;
    void OnStateSubmitted(bool snapToState, const std::shared_ptr<PuzzleElementDto>& dto) override;
};

class FlyingMultiplierViewModel : public PuzzleElementViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    std::string MultiplierText() const { return PuzzleMultiplierText(_puzzle ? _puzzle->Multiplier() : std::nullopt); }
    int PuzzleCellId() const override { return _puzzle ? _puzzle->DisplayCellId() : -1; }
    int TipCellId() const override { return _puzzle ? _puzzle->DisplayCellId() : -1; }
    void Reset() override;
    bool HasSnapped() const { return _snappedToInitialPosition; }

protected:
    void Start() override;
    void OnStateIdle(bool snapToState, const std::shared_ptr<PuzzleElementDto>& dto) override;
    void OnStateMoving(bool snapToState, const std::shared_ptr<PuzzleElementDto>& dto) override;
    void OnStateSubmitted(bool snapToState, const std::shared_ptr<PuzzleElementDto>& dto) override;
    void OnMovePuzzleEvent(const MovePuzzleElementEvent& event) override;

private:
    void Snap(const uikit::Transform& target);
    void Move(const uikit::Transform& target);

    engine::Handle<TweenPosition> _tweenPosition;
    bool _snappedToInitialPosition = false;
};

class LoopingMultiplierViewModel : public PuzzleElementViewModel {
public:
    static constexpr const char* RefreshTrigger = "RefreshLoopingMultiplierValue";
    static constexpr const char* OnFinishChangeAnimation = "LoopingMultiplierFinishedChange";
    static constexpr const char* OnFinishIntroAnimation = "LoopingMultiplierFinishedIntro";
    static constexpr const char* IncrementChangeTrigger = "PuzzleChangeUpAnimation";
    static constexpr const char* DecrementChangeTrigger = "PuzzleChangeDownAnimation";
    static constexpr const char* IncreasingIdleTrigger = "PuzzleIdleUpAnimation";
    static constexpr const char* DecreasingIdleTrigger = "PuzzleIdleDownAnimation";
    static constexpr float MaxMultiplier = 5;

    static void Register(engine::TypeRegistry& registry);
    ~LoopingMultiplierViewModel() override;

    std::string MultiplierText() const
    {
        return PuzzleMultiplierText(_puzzle ? _puzzle->DisplayMultiplier() : std::nullopt);
    }
    bool IsMaxMultiplier() const;
    // The value steps up: with the displayed value at the multiplier, when the next one is greater; otherwise when
    // the multiplier is greater than the displayed value (each missing value read as -1).
    bool IsIncreasing() const;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnStateIdle(bool snapToState, const std::shared_ptr<PuzzleElementDto>& dto) override;
    void OnStateSubmitted(bool snapToState, const std::shared_ptr<PuzzleElementDto>& dto) override;
    void OnGameboardWillTransitionInEvent(const ruvo::ui::OnGameboardWillTransitionInEvent& event) override;

private:
    GameboardEventRegistrations _loopingHandlers;
};

} // namespace ruvo::ui
