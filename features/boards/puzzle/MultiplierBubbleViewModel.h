#pragma once

// The multiplier bubble of a Puzzle score cell and the pips its pop places on other cells. When the bubble's pop
// animation reports "MultiplierBubbleStartDoober" with the bubble's own context, each pip object with a target cell
// (set by SetMultiplierBubblePipTargetsEvent for the bubble's id and side) flies to that cell's landing target and
// announces its start and landing; pip objects without a target shrink away. Targets beyond the pip objects get no
// flight. A landed pip is drawn by MultiplierBubblePipViewModel, whose states play nothing. Main thread.

#include "features/boards/puzzle/PuzzleElementViewModel.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Handle.h"
#include "ui/widgets/PositionTweens.h"
#include "ui/widgets/ScaleTweens.h"

#include <string>
#include <vector>

namespace ruvo::ui {

// The first pip flight of a pop started.
struct MultiplierBubblePipTweenStartedEvent { };

// A pip landed on the cell.
struct MultiplierBubblePipTweenCompletedEvent {
    MultiplierBubblePipTweenCompletedEvent(int cellId, bool isPlayer)
        : CellId(cellId)
        , IsPlayer(isPlayer)
    { }
    int CellId;
    bool IsPlayer;
};

// The two tweens of one pip object.
struct MultiplierBubblePipTweenData {
    engine::Handle<ruvo::ui::TweenPosition> TweenPosition;
    engine::Handle<ruvo::ui::TweenScale> TweenScale;
};

class MultiplierBubbleViewModel : public PuzzleElementViewModel {
public:
    static constexpr const char* MultiplierPipsDooberTrigger = "MultiplierBubbleStartDoober";
    static constexpr const char* PlayerMultiplierPipTargetId = "PlayerMultiplierBubblePipTarget";
    static constexpr const char* OpponentMultiplierPipTargetId = "OpponentMultiplierBubblePipTarget";

    static void Register(engine::TypeRegistry& registry);
    ~MultiplierBubbleViewModel() override;

    // Scene settings.
    std::vector<MultiplierBubblePipTweenData> _multiplierPipsTweens;
    engine::AnimationCurve _moveToCellScaleCurve = engine::AnimationCurve::Linear(0, 1, 1, 0.6f);
    engine::AnimationCurve _disappearScaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    std::string MultiplierText() const
    {
        return PuzzleMultiplierText(_puzzle ? _puzzle->DisplayMultiplier() : std::nullopt);
    }
    // "{Player|Opponent} MultiplierBubble {id}": the context with which the pop animation reports its end.
    std::string AnimationEventContext() const;
    const std::vector<int>& PipTargetCellIds() const { return _multiplierPipTargetCellIds; }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnStateIdle(bool snapToState, const std::shared_ptr<PuzzleElementDto>& dto) override;
    void OnStateActive(bool snapToState, const std::shared_ptr<PuzzleElementDto>& dto) override;
    void OnStateActiveBust(bool snapToState, const std::shared_ptr<PuzzleElementDto>& dto) override;
    void OnStateBust(bool snapToState, const std::shared_ptr<PuzzleElementDto>& dto) override;
    void OnStateSubmitted(bool snapToState, const std::shared_ptr<PuzzleElementDto>& dto) override;

private:
    void FlyPips();

    std::vector<int> _multiplierPipTargetCellIds;
    GameboardEventRegistrations _bubbleHandlers;
};

class MultiplierBubblePipViewModel : public PuzzleElementViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    std::string MultiplierText() const { return PuzzleMultiplierText(_puzzle ? _puzzle->Multiplier() : std::nullopt); }
};

} // namespace ruvo::ui
