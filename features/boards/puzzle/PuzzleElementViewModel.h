#pragma once

// The base of the views of a Puzzle board's elements (ice, multipliers, bubbles, pips). A view is given its
// PuzzleElement as data by a binding and keeps a state of the PuzzleElementState machine, which it turns into animator
// triggers. It is driven only by domain events that name its element by id and side (SetPuzzleElementStateEvent,
// MovePuzzleElementEvent), by the intro of its element's cell (IntroAnimationTriggerEvent), the board's visibility
// switch (PuzzleElementVisibilityEvent) and the board's transition in (a reset), so the score cell and the board never
// hold the views. Submit is final until the next reset; a reset sets the states directly and plays nothing. A tap
// opens the score tip of the element's cell unless the element is moving. Main thread.

#include "features/gameboard/GameboardEventRegistrations.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "game/boards/PuzzleBoard.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <string>

namespace ruvo::ui {

class PuzzleElementViewModel : public ViewModel {
public:
    static constexpr const char* IntroAnimationTrigger = "PuzzleIntroAnimation";
    static constexpr const char* IdleAnimationTrigger = "PuzzleIdleAnimation";
    static constexpr const char* PendingValidAnimationTrigger = "PuzzleActiveAnimation";
    static constexpr const char* PendingBustAnimationTrigger = "PuzzlePendingBustAnimation";
    static constexpr const char* BustAnimationTrigger = "PuzzleBustAnimation";
    static constexpr const char* MoveAnimationTrigger = "PuzzleMoveAnimation";
    static constexpr const char* SubmitAnimationTrigger = "PuzzleSubmitAnimation";
    static constexpr const char* SubmittedAnimationTrigger = "PuzzleSubmittedAnimation";

    static void Register(engine::TypeRegistry& registry);
    ~PuzzleElementViewModel() override;

    // The element: a boxed std::shared_ptr<PuzzleElement>; anything else leaves the view without one.
    void SetData(const engine::Value& data) override;
    const std::shared_ptr<PuzzleElement>& Puzzle() const { return _puzzle; }

    // --- Bound properties and the command ---
    bool IsPuzzleActive() const { return _isPuzzleActive; }
    void SetIsPuzzleActive(bool active);
    bool IsPuzzleVisible() const { return _isPuzzleVisible && _isPuzzleActive; }
    void SetIsPuzzleVisible(bool visible);
    int PuzzleId() const { return _puzzle ? _puzzle->PuzzleElementId() : -1; }
    virtual int PuzzleCellId() const { return _puzzle ? _puzzle->CellId() : -1; }
    virtual int TipCellId() const { return _puzzle ? _puzzle->CellId() : -1; }
    bool IsPlayer() const { return _puzzle && _puzzle->IsPlayer; }
    virtual void OnTap();

    PuzzleElementState State() const { return _state; }
    PuzzleElementState PreviousState() const { return _previousState; }
    void SetState(PuzzleElementState newState, bool snapToState = false, bool doIfSameState = false,
        std::shared_ptr<PuzzleElementDto> dto = nullptr);
    // Back to Uninitialized without playing anything.
    virtual void Reset();

protected:
    void Start() override;
    void OnDestroy() override;

    virtual void OnStateUninitialized(bool /*snapToState*/, const std::shared_ptr<PuzzleElementDto>& /*dto*/) { }
    virtual void OnStateIdle(bool /*snapToState*/, const std::shared_ptr<PuzzleElementDto>& /*dto*/) { }
    virtual void OnStateActive(bool /*snapToState*/, const std::shared_ptr<PuzzleElementDto>& /*dto*/) { }
    virtual void OnStateActiveBust(bool /*snapToState*/, const std::shared_ptr<PuzzleElementDto>& /*dto*/) { }
    virtual void OnStateBust(bool /*snapToState*/, const std::shared_ptr<PuzzleElementDto>& /*dto*/) { }
    virtual void OnStateMoving(bool /*snapToState*/, const std::shared_ptr<PuzzleElementDto>& /*dto*/) { }
    virtual void OnStateSubmitted(bool /*snapToState*/, const std::shared_ptr<PuzzleElementDto>& /*dto*/) { }
    virtual void OnMovePuzzleEvent(const MovePuzzleElementEvent& /*event*/) { }
    virtual void OnIntroAnimationTriggerEvent(const IntroAnimationTriggerEvent& event);
    virtual void OnPuzzleElementVisibilityEvent(const PuzzleElementVisibilityEvent& event);
    virtual void OnGameboardWillTransitionInEvent(const ruvo::ui::OnGameboardWillTransitionInEvent& event);

    // The element is this view's: the same id and side.
    bool IsMine(int puzzleElementId, bool isPlayer) const
    {
        return _puzzle && _puzzle->PuzzleElementId() == puzzleElementId && _puzzle->IsPlayer == isPlayer;
    }

    std::shared_ptr<PuzzleElement> _puzzle;
    GameboardEventRegistrations _handlers;

private:
    PuzzleElementState _state = PuzzleElementState::Uninitialized;
    PuzzleElementState _previousState = PuzzleElementState::Uninitialized;
    bool _isPuzzleVisible = true;
    bool _isPuzzleActive = true;
};

// "x" followed by the value in general number format (2 gives x2, 1.5 gives x1.5); empty without a value.
std::string PuzzleMultiplierText(const std::optional<float>& value);

} // namespace ruvo::ui
