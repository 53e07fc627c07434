/*
 * Collects the cells that a bubble's pips should reach and, once its pop animation ends, hands
 * them out to the pip objects by index and starts their tweens. The targets have to arrive before
 * that animation end, since the flight uses what is stored and then empties the list. Separately,
 * the state callbacks turn each puzzle state into an animation trigger.
 */
#include "features/boards/puzzle/MultiplierBubbleViewModel.h"

#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "ui/widgets/AnimationEvents.h"

namespace ruvo::ui {

void MultiplierBubbleViewModel::Register(engine::TypeRegistry& registry)
{
    // Makes repeated registration harmless: the type is defined once.
    if (registry.Find(typeid(MultiplierBubbleViewModel)))
        return;
    registry.Define<MultiplierBubbleViewModel, PuzzleElementViewModel>("MultiplierBubbleViewModel")
        .Creatable()
        .Property("MultiplierText", &MultiplierBubbleViewModel::MultiplierText);
}

MultiplierBubbleViewModel::~MultiplierBubbleViewModel()
{
    // The handlers capture this, so they are dropped here as well, in case OnDestroy has not run.
    _bubbleHandlers.Clear();
}

std::string MultiplierBubbleViewModel::AnimationEventContext() const
{
    return std::string(IsPlayer() ? "Player" : "Opponent") + " MultiplierBubble " + std::to_string(PuzzleId());
}

void MultiplierBubbleViewModel::Start()
{
    PuzzleElementViewModel::Start();
    // Without this a second Start would listen twice, and each target cell would be stored twice.
    _bubbleHandlers.Clear();
    _bubbleHandlers.Listen<SetMultiplierBubblePipTargetsEvent>([this](const SetMultiplierBubblePipTargetsEvent& event) {
        if (!IsMine(event.PuzzleElementId, event.IsPlayer))
            return;
        // Targets are appended, not replaced: events with {3} and then {7} before one pop give {3,
        // 7}.
        _multiplierPipTargetCellIds.insert(
            _multiplierPipTargetCellIds.end(), event.PipCellIds.begin(), event.PipCellIds.end());
    });
    _bubbleHandlers.Listen<AnimationEndedEvent>([this](const AnimationEndedEvent& event) {
        // The context holds side and id, for example "Player MultiplierBubble 201"; without the
        // check one bubble's pop would set off the others too.
        if (_puzzle && event.AnimationName == MultiplierPipsDooberTrigger && event.Context == AnimationEventContext())
            FlyPips();
    });
}

void MultiplierBubbleViewModel::OnDestroy()
{
    PuzzleElementViewModel::OnDestroy();
    _bubbleHandlers.Clear();
}

void MultiplierBubbleViewModel::FlyPips()
{
    const bool isPlayer = IsPlayer();
    for (std::size_t i = 0; i < _multiplierPipsTweens.size(); ++i) {
        auto* position = _multiplierPipsTweens[i].TweenPosition.Get();
        auto* scale = _multiplierPipsTweens[i].TweenScale.Get();
        // A slot whose tween is gone still uses up its index. With targets {3, 7} and slot 0 gone,
        // cell 3 gets no flight and slot 1 still goes to 7.
        if (!position || !scale)
            continue;
        if (i < _multiplierPipTargetCellIds.size()) {
            const int cellId = _multiplierPipTargetCellIds[i];
            position->UseTarget = true;
            // For the player's cell 3 this gives "PlayerMultiplierBubblePipTarget3", which has to
            // match the landing target's identifier.
            position->DynamicIdentifier
                = std::string(isPlayer ? PlayerMultiplierPipTargetId : OpponentMultiplierPipTargetId)
                + std::to_string(cellId);
            // The callback holds values and a weak handle instead of this, so it still works if
            // the bubble or the pip goes during the flight.
            const engine::Handle<engine::GameObject> pip(&position->GetGameObject());
            position->OnFinishCallback = [cellId, isPlayer, pip] {
                DomainEvents::Raise(MultiplierBubblePipTweenCompletedEvent(cellId, isPlayer));
                if (auto* object = pip.Get())
                    object->SetActive(false);
            };
            scale->AnimationCurve = _moveToCellScaleCurve;
            // Raised for each pip that flies, so two flights announce themselves twice.
            DomainEvents::Raise(MultiplierBubblePipTweenStartedEvent {});
            position->StartTween();
        } else {
            scale->FinalValue = {0, 0, 0};
            scale->AnimationCurve = _disappearScaleCurve;
        }
        scale->StartTween();
    }
    // Also drops targets beyond the last pip object, so they can't leak into a later pop.
    _multiplierPipTargetCellIds.clear();
}

void MultiplierBubbleViewModel::OnStateIdle(bool, const std::shared_ptr<PuzzleElementDto>&)
{
    RaiseTrigger(IdleAnimationTrigger);
}

void MultiplierBubbleViewModel::OnStateActive(bool, const std::shared_ptr<PuzzleElementDto>&)
{
    RaiseTrigger(PendingValidAnimationTrigger);
}

void MultiplierBubbleViewModel::OnStateActiveBust(bool, const std::shared_ptr<PuzzleElementDto>&)
{
    RaiseTrigger(BustAnimationTrigger);
}

void MultiplierBubbleViewModel::OnStateBust(bool, const std::shared_ptr<PuzzleElementDto>&)
{
    // From PendingBust the bust animation has played already.
    if (PreviousState() != PuzzleElementState::PendingBust)
        RaiseTrigger(BustAnimationTrigger);
}

void MultiplierBubbleViewModel::OnStateSubmitted(bool, const std::shared_ptr<PuzzleElementDto>&)
{
    RaiseTrigger(SubmitAnimationTrigger);
}

void MultiplierBubblePipViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(MultiplierBubblePipViewModel)))
        return;
    registry.Define<MultiplierBubblePipViewModel, PuzzleElementViewModel>("MultiplierBubblePipViewModel")
        .Creatable()
        .Property("MultiplierText", &MultiplierBubblePipViewModel::MultiplierText);
}

} // namespace ruvo::ui
