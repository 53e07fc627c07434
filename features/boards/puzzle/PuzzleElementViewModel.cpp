/*
 * Routes domain events to a small state machine and from there to virtual hooks that subclasses
 * turn into animations. Start resets the state and subscribes, and the handlers call virtual
 * methods, so an override in a subclass gets the event without registering again. State changes
 * other than a reset pass through SetState, which decides whether a request counts before it runs
 * a hook. The handlers capture this, so they are cleared both in OnDestroy and in the destructor.
 */
#include "features/boards/puzzle/PuzzleElementViewModel.h"

#include "core/common/LogManager.h"
#include "services/core/DomainEvents.h"

#include <sstream>

namespace ruvo::ui {

std::string PuzzleMultiplierText(const std::optional<float>& value)
{
    if (!value)
        return "";
    std::ostringstream text;
    text << 'x' << *value;
    return text.str();
}

void PuzzleElementViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(PuzzleElementViewModel)))
        return;
    using VM = PuzzleElementViewModel;
    registry.Define<VM, ViewModel>("PuzzleElementViewModel")
        .Property("IsPuzzleActive", &VM::IsPuzzleActive)
        .Property("IsPuzzleVisible", &VM::IsPuzzleVisible)
        .Property("PuzzleId", &VM::PuzzleId)
        .Property("PuzzleCellId", &VM::PuzzleCellId)
        .Property("TipCellId", &VM::TipCellId)
        .Property("IsPlayer", &VM::IsPlayer)
        .Method("OnTap", &VM::OnTap);
}

PuzzleElementViewModel::~PuzzleElementViewModel()
{
    _handlers.Clear();
}

// Swapping the element leaves the state machine as it is; a reset is a separate step. The closing
// notification covers the id, cell and side, which can change while the active flag stays the same
// and SetIsPuzzleActive returns early.
void PuzzleElementViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* element = data.TryGet<std::shared_ptr<PuzzleElement>>();
    _puzzle = element ? *element : nullptr;
    SetIsPuzzleActive(_puzzle != nullptr);
    RaiseAllPropertiesChanged();
}

void PuzzleElementViewModel::SetIsPuzzleActive(bool active)
{
    if (_isPuzzleActive == active)
        return;
    _isPuzzleActive = active;
    RaisePropertyChanged("IsPuzzleActive", _isPuzzleActive);
    // The visible property is the AND of both flags, so a change of the active flag has to
    // announce it too.
    RaisePropertyChanged("IsPuzzleVisible", IsPuzzleVisible());
}

void PuzzleElementViewModel::SetIsPuzzleVisible(bool visible)
{
    if (_isPuzzleVisible == visible)
        return;
    _isPuzzleVisible = visible;
    RaisePropertyChanged("IsPuzzleActive", _isPuzzleActive);
    RaisePropertyChanged("IsPuzzleVisible", IsPuzzleVisible());
}

void PuzzleElementViewModel::Start()
{
    ViewModel::Start();
    // Virtual, so a subclass clears its own per-board flags here before the first event can
    // arrive.
    Reset();
    _handlers.Clear();
    _handlers.Listen<SetPuzzleElementStateEvent>([this](const SetPuzzleElementStateEvent& event) {
        if (IsMine(event.PuzzleElementId, event.IsPlayer))
            SetState(event.State, false, false, event.Dto);
    });
    _handlers.Listen<MovePuzzleElementEvent>([this](const MovePuzzleElementEvent& event) { OnMovePuzzleEvent(event); });
    _handlers.Listen<IntroAnimationTriggerEvent>(
        [this](const IntroAnimationTriggerEvent& event) { OnIntroAnimationTriggerEvent(event); });
    _handlers.Listen<PuzzleElementVisibilityEvent>(
        [this](const PuzzleElementVisibilityEvent& event) { OnPuzzleElementVisibilityEvent(event); });
    _handlers.Listen<ruvo::ui::OnGameboardWillTransitionInEvent>(
        [this](const ruvo::ui::OnGameboardWillTransitionInEvent& event) { OnGameboardWillTransitionInEvent(event); });
}

void PuzzleElementViewModel::OnDestroy()
{
    ViewModel::OnDestroy();
    _handlers.Clear();
}

void PuzzleElementViewModel::Reset()
{
    _state = PuzzleElementState::Uninitialized;
    _previousState = PuzzleElementState::Uninitialized;
}

void PuzzleElementViewModel::SetState(
    PuzzleElementState newState, bool snapToState, bool doIfSameState, std::shared_ptr<PuzzleElementDto> dto)
{
    // Nothing leaves Submit through this method: after Submit, a request for Idle is dropped even
    // with doIfSameState. A dropped request also leaves the previous state and the stored Dto
    // unchanged.
    if (_state == PuzzleElementState::Submit)
        return;
    if (_state == newState && !doIfSameState)
        return;
    _previousState = _state;
    _state = newState;
    // Stored before the switch, so a hook that reads the element sees the new values. A null dto
    // keeps the old one.
    if (dto && _puzzle)
        _puzzle->Dto = dto;
    switch (newState) {
    case PuzzleElementState::Uninitialized:
        OnStateUninitialized(snapToState, dto);
        break;
    case PuzzleElementState::Idle:
        OnStateIdle(snapToState, dto);
        break;
    case PuzzleElementState::PendingValid:
        OnStateActive(snapToState, dto);
        break;
    case PuzzleElementState::PendingBust:
        OnStateActiveBust(snapToState, dto);
        break;
    case PuzzleElementState::Bust:
        OnStateBust(snapToState, dto);
        break;
    case PuzzleElementState::Moving:
        OnStateMoving(snapToState, dto);
        break;
    case PuzzleElementState::Submit:
        OnStateSubmitted(snapToState, dto);
        break;
    // By now _state already holds the unknown value; only the hook is skipped.
    default:
        LogManager::Instance()
            .GetLogger("PuzzleElementViewModel")
            ->Warn("PuzzleElementState not handled: " + std::to_string(static_cast<int>(newState)));
        break;
    }
}

// Matches by cell alone, not by id, side or type. From Uninitialized, SetState first raises the
// idle trigger of the subclass, then the intro and idle triggers follow, so an ice block announces
// idle, intro, idle. In a view that is already Idle, SetState does nothing and just the last two
// are raised.
void PuzzleElementViewModel::OnIntroAnimationTriggerEvent(const IntroAnimationTriggerEvent& event)
{
    if (!_puzzle || _puzzle->CellId() != event.CellId)
        return;
    SetIsPuzzleVisible(true);
    SetState(PuzzleElementState::Idle);
    RaiseTrigger(IntroAnimationTrigger, true);
    RaiseTrigger(IdleAnimationTrigger, true);
}

void PuzzleElementViewModel::OnPuzzleElementVisibilityEvent(const PuzzleElementVisibilityEvent& event)
{
    SetIsPuzzleVisible(event.Visible);
}

void PuzzleElementViewModel::OnGameboardWillTransitionInEvent(
    const ruvo::ui::OnGameboardWillTransitionInEvent& /*event*/)
{
    Reset();
}

void PuzzleElementViewModel::OnTap()
{
    if (!_puzzle || _state == PuzzleElementState::Moving)
        return;
    // The virtual cell id lets a flying multiplier name the cell where it is displayed.
    DomainEvents::Raise(ShowCellScoreTipEvent(TipCellId()));
}

} // namespace ruvo::ui
