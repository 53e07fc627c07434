/*
 * Turns the states, moves and value changes of three element kinds into animator triggers and
 * property notifications. Domain events reach the handlers registered by the base's Start; those
 * lead to SetState, whose OnState hooks here raise the triggers. The flying multiplier adds a
 * position tween whose finish callback brings the view back to Idle. The looping one adds its own
 * handlers for value updates and animation ends, and reads its direction from the element's
 * current Dto.
 */
#include "features/boards/puzzle/PuzzleElementKinds.h"

#include "core/common/LogManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/widgets/AnimationEvents.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ruvo::ui {

// --- Ice block ---

void IceBlockViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(IceBlockViewModel)))
        return;
    registry.Define<IceBlockViewModel, PuzzleElementViewModel>("IceBlockViewModel").Creatable();
}

void IceBlockViewModel::OnStateIdle(bool, const std::shared_ptr<PuzzleElementDto>&)
{
    RaiseTrigger(IdleAnimationTrigger);
}

void IceBlockViewModel::OnStateActive(bool, const std::shared_ptr<PuzzleElementDto>&)
{
    RaiseTrigger(PendingValidAnimationTrigger);
}

void IceBlockViewModel::OnStateActiveBust(bool, const std::shared_ptr<PuzzleElementDto>&)
{
    RaiseTrigger(PendingBustAnimationTrigger);
}

void IceBlockViewModel::OnStateBust(bool, const std::shared_ptr<PuzzleElementDto>&)
{
    RaiseTrigger(BustAnimationTrigger);
}

void IceBlockViewModel::OnStateSubmitted(bool, const std::shared_ptr<PuzzleElementDto>&)
{
    RaiseTrigger(SubmitAnimationTrigger);
}

// --- Flying multiplier ---

void FlyingMultiplierViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(FlyingMultiplierViewModel)))
        return;
    registry.Define<FlyingMultiplierViewModel, PuzzleElementViewModel>("FlyingMultiplierViewModel")
        .Creatable()
        .Property("MultiplierText", &FlyingMultiplierViewModel::MultiplierText);
}

// Looks the tween up once and keeps a handle to it. Without the component the view can still snap,
// but Move returns before it changes the state.
void FlyingMultiplierViewModel::Start()
{
    PuzzleElementViewModel::Start();
    _tweenPosition = engine::Handle<TweenPosition>(GetComponent<TweenPosition>());
    if (!_tweenPosition)
        LogManager::Instance()
            .GetLogger("FlyingMultiplierViewModel")
            ->Error("Flying multiplier doesn't have TweenPosition component attached.");
}

// The base's Start calls this override as well, so a newly started view may snap, as may one after
// the board's transition in.
void FlyingMultiplierViewModel::Reset()
{
    PuzzleElementViewModel::Reset();
    _snappedToInitialPosition = false;
}

void FlyingMultiplierViewModel::OnMovePuzzleEvent(const MovePuzzleElementEvent& event)
{
    if (event.PuzzleType != PuzzleType::FlyingMultiplier || !IsMine(event.PuzzleElementId, event.IsPlayer))
        return;
    const auto* target = event.Target.Get();
    if (!target)
        return;
    if (event.Animate)
        Move(*target);
    else
        Snap(*target);
}

void FlyingMultiplierViewModel::Snap(const uikit::Transform& target)
{
    if (_snappedToInitialPosition)
        return;
    // Later moves without animation are ignored until Reset clears this flag.
    _snappedToInitialPosition = true;
    if (auto* rect = GetComponent<uikit::RectTransform>()) {
        // The view keeps its anchors: it moves by the distance to the target, taken in its parent's plane.
        const auto* parent = rect->ParentRect();
        // Both points go through the same parent transform, so their difference can be added to
        // the anchored position. With an anchored X of 10, a view at local X 30 and a target at
        // local X 150, the new anchored X is 10 + 150 - 30 = 130.
        const auto to = parent ? parent->InverseTransformPoint(target.Position()) : target.Position();
        const auto from = parent ? parent->InverseTransformPoint(rect->Position()) : rect->Position();
        const auto anchored = rect->AnchoredPosition();
        rect->SetAnchoredPosition({anchored.X + to.X - from.X, anchored.Y + to.Y - from.Y});
    }
    // An absent or inactive element goes to Submit, which holds until Reset; the snap flag makes
    // OnStateSubmitted raise SubmittedAnimationTrigger instead of SubmitAnimationTrigger.
    if (!_puzzle || _puzzle->IsInactive())
        SetState(PuzzleElementState::Submit, true);
    else if (State() != PuzzleElementState::Idle)
        SetState(PuzzleElementState::Idle, true);
}

void FlyingMultiplierViewModel::Move(const uikit::Transform& target)
{
    auto* tween = _tweenPosition.Get();
    if (!tween)
        return;
    tween->_useWorldCoordinates = true;
    const auto destination = target.Position();
    tween->Destination = {destination.X, destination.Y};
    // The tween may finish after the view is gone, so the callback checks a handle instead of
    // keeping a raw this. An element submitted during the flight stays submitted, because SetState
    // refuses to leave Submit.
    const engine::Handle<FlyingMultiplierViewModel> self(this);
    tween->OnFinishCallback = [self] {
        if (auto* view = self.Get())
            view->SetState(PuzzleElementState::Idle);
    };
    tween->StartTween();
    SetState(PuzzleElementState::Moving);
}

void FlyingMultiplierViewModel::OnStateIdle(bool, const std::shared_ptr<PuzzleElementDto>&)
{
    RaiseTrigger(IdleAnimationTrigger);
}

void FlyingMultiplierViewModel::OnStateMoving(bool, const std::shared_ptr<PuzzleElementDto>&)
{
    RaiseTrigger(MoveAnimationTrigger);
}

void FlyingMultiplierViewModel::OnStateSubmitted(bool snapToState, const std::shared_ptr<PuzzleElementDto>&)
{
    RaiseTrigger(snapToState ? SubmittedAnimationTrigger : SubmitAnimationTrigger);
    GetGameObject().SetAsLastSibling();
}

// --- Looping multiplier ---

void LoopingMultiplierViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(LoopingMultiplierViewModel)))
        return;
    using VM = LoopingMultiplierViewModel;
    registry.Define<VM, PuzzleElementViewModel>("LoopingMultiplierViewModel")
        .Creatable()
        .Property("MultiplierText", &VM::MultiplierText)
        .Property("IsMaxMultiplier", &VM::IsMaxMultiplier);
}

LoopingMultiplierViewModel::~LoopingMultiplierViewModel()
{
    _loopingHandlers.Clear();
}

bool LoopingMultiplierViewModel::IsMaxMultiplier() const
{
    return _puzzle && _puzzle->IsActive() && _puzzle->DisplayMultiplier() == MaxMultiplier;
}

bool LoopingMultiplierViewModel::IsIncreasing() const
{
    const float display = _puzzle ? _puzzle->DisplayMultiplier().value_or(-1) : -1;
    const float multiplier = _puzzle ? _puzzle->Multiplier().value_or(-1) : -1;
    const float next = _puzzle ? _puzzle->NextMultiplier().value_or(-1) : -1;
    // The tolerance grows with the larger value and is at least one epsilon; at 5 it is about
    // 6e-7. Displayed and multiplier both 5 with next 1 compare 1 > 5 and give a decrease, while
    // displayed 1 and multiplier 2 skip next and give an increase.
    const float scale = std::max({1.0f, std::abs(display), std::abs(multiplier)});
    if (std::abs(display - multiplier) <= std::numeric_limits<float>::epsilon() * scale)
        return next > multiplier;
    return multiplier > display;
}

void LoopingMultiplierViewModel::Start()
{
    PuzzleElementViewModel::Start();
    _loopingHandlers.Clear();
    _loopingHandlers.Listen<UpdateLoopingMultiplierEvent>([this](const UpdateLoopingMultiplierEvent& event) {
        if (!_puzzle || !_puzzle->IsActive() || !IsMine(event.PuzzleElementId, event.IsPlayer))
            return;
        // When the change is accepted, SetState stores the new Dto, which IsIncreasing and
        // IsMaxMultiplier then read, so it has to come first. The Moving hook isn't overridden
        // here, so the change trigger is raised by hand.
        SetState(PuzzleElementState::Moving, false, false, event.Dto);
        RaiseTrigger(IsIncreasing() ? IncrementChangeTrigger : DecrementChangeTrigger);
        RaisePropertyChanged("IsMaxMultiplier", IsMaxMultiplier());
    });
    // For an update, the text is announced at the refresh point of the animation rather than with
    // the new Dto, so bound text keeps the old value until then. The intro has already set Idle,
    // so the forced same-state call is what replays the directional idle trigger when it ends.
    _loopingHandlers.Listen<AnimationEndedEvent>([this](const AnimationEndedEvent& event) {
        if (event.AnimationName == RefreshTrigger)
            RaisePropertyChanged("MultiplierText", MultiplierText());
        else if (event.AnimationName == OnFinishChangeAnimation || event.AnimationName == OnFinishIntroAnimation)
            SetState(PuzzleElementState::Idle, false, true);
    });
}

void LoopingMultiplierViewModel::OnDestroy()
{
    PuzzleElementViewModel::OnDestroy();
    _loopingHandlers.Clear();
}

void LoopingMultiplierViewModel::OnStateIdle(bool, const std::shared_ptr<PuzzleElementDto>&)
{
    RaiseTrigger(IsIncreasing() ? IncreasingIdleTrigger : DecreasingIdleTrigger);
    RaisePropertyChanged("IsMaxMultiplier", IsMaxMultiplier());
}

void LoopingMultiplierViewModel::OnStateSubmitted(bool, const std::shared_ptr<PuzzleElementDto>&)
{
    RaisePropertyChanged("IsMaxMultiplier", IsMaxMultiplier());
    RaiseTrigger(SubmitAnimationTrigger);
}

void LoopingMultiplierViewModel::OnGameboardWillTransitionInEvent(
    const ruvo::ui::OnGameboardWillTransitionInEvent& event)
{
    // The base resets the state without raising a trigger, so the text and the maximum are
    // announced again here from the element's current data.
    PuzzleElementViewModel::OnGameboardWillTransitionInEvent(event);
    RaisePropertyChanged("MultiplierText", MultiplierText());
    RaisePropertyChanged("IsMaxMultiplier", IsMaxMultiplier());
}

} // namespace ruvo::ui
