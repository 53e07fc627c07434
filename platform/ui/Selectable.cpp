/*
 * Tracks pointer, press and selection flags for a control, derives one state from them and tints
 * the target graphic with it. Event handlers change a flag and then call UpdateState, which
 * recomputes the state from scratch, so the order in which events arrive does not matter to the
 * result. Enabled controls register in a list held by their world, and FindSelectable searches
 * that list when an arrow key asks for a neighbour. Selection itself belongs to the event system:
 * Select only requests it, and _hasSelection follows through OnSelect and OnDeselect.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace ruvo::uikit {

namespace {

// The enabled selectables of one world (per world: automatic navigation never leaves its world).
struct EnabledSelectables {
    std::vector<Selectable*> List;
};

std::vector<Selectable*>& AllEnabled(engine::World& world)
{
    return world.Context<EnabledSelectables>().List;
}

// Midpoint of two opposite world corners, so controls under different parents can be compared. An
// object without a RectTransform counts as lying at the origin.
Vector2 Centre(const engine::GameObject& object)
{
    RectTransform* rect = RectTransform::Of(object);
    if (!rect)
        return {0, 0};
    auto corners = rect->GetWorldCorners();
    return {(corners[0].X + corners[2].X) / 2, (corners[0].Y + corners[2].Y) / 2};
}

} // namespace

// Returns the live list, not a copy: enabling or disabling a control while walking it changes it
// underfoot. Without a current world the reference is to a shared empty list.
const std::vector<Selectable*>& Selectable::AllSelectables()
{
    static const std::vector<Selectable*> none;
    engine::World* world = engine::World::Current();
    return world ? AllEnabled(*world) : none;
}

void Selectable::Awake()
{
    // A graphic assigned beforehand is kept; only an empty handle falls back to one on the same
    // object.
    if (!TargetGraphic)
        TargetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable()
{
    AllEnabled(GetWorld()).push_back(this);
    UpdateState();
}

void Selectable::OnDisable()
{
    // The list holds raw pointers, so the entry has to go when the control is disabled. The flags
    // are cleared too, so a control disabled while pressed does not come back pressed when it is
    // enabled again.
    std::erase(AllEnabled(GetWorld()), this);
    _pointerInside = _pointerDown = _hasSelection = false;
    if (EventSystem* events = EventSystem::Of(GetWorld());
        events && events->CurrentSelectedGameObject() == &GetGameObject())
        events->SetSelectedGameObject(nullptr);
    UpdateState();
}

void Selectable::SetInteractable(bool interactable)
{
    if (_interactable == interactable)
        return;
    _interactable = interactable;
    // A control that can no longer be used also gives up the selection, but only if it holds it;
    // another object's selection is left alone.
    if (!interactable) {
        if (EventSystem* events = EventSystem::Of(GetWorld());
            events && events->CurrentSelectedGameObject() == &GetGameObject())
            events->SetSelectedGameObject(nullptr);
    }
    UpdateState();
}

bool Selectable::IsInteractable() const
{
    return _interactable && CanvasGroup::IsInteractable(GetGameObject());
}

Selectable::SelectionState Selectable::CurrentSelectionState() const
{
    // The order of the tests is the priority. A selected control under the pointer reads Selected,
    // not Highlighted, and a press whose pointer has slid off falls back to Selected or Normal
    // until the pointer returns.
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (_pointerDown && _pointerInside)
        return SelectionState::Pressed;
    if (_hasSelection)
        return SelectionState::Selected;
    if (_pointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::DoStateTransition(SelectionState state)
{
    Graphic* graphic = TargetGraphic.Get();
    if (TransitionMode != Transition::ColorTint || !graphic)
        return;
    Color tint = Colors.NormalColor;
    switch (state) {
    case SelectionState::Normal:
        tint = Colors.NormalColor;
        break;
    case SelectionState::Highlighted:
        tint = Colors.HighlightedColor;
        break;
    case SelectionState::Pressed:
        tint = Colors.PressedColor;
        break;
    case SelectionState::Selected:
        tint = Colors.SelectedColor;
        break;
    case SelectionState::Disabled:
        tint = Colors.DisabledColor;
        break;
    }
    // Each channel is capped at 1 after multiplying: with a multiplier of 2, a red of 0.78 becomes
    // 1, not 1.56, and an alpha of 0.5 becomes 1.
    float m = Colors.ColorMultiplier;
    graphic->SetColor({std::min(tint.R * m, 1.0f), std::min(tint.G * m, 1.0f), std::min(tint.B * m, 1.0f),
        std::min(tint.A * m, 1.0f)});
}

void Selectable::Select()
{
    if (EventSystem* events = EventSystem::Of(GetWorld()))
        events->SetSelectedGameObject(&GetGameObject());
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    _pointerInside = true;
    UpdateState();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    _pointerInside = false;
    UpdateState();
}

void Selectable::OnPointerDown(PointerEventData&)
{
    if (IsInteractable())
        Select();
    // Recorded even when the control is not interactable. The state still reads Disabled, because
    // that test comes first, but the press shows if the control becomes interactable while held.
    _pointerDown = true;
    UpdateState();
}

void Selectable::OnPointerUp(PointerEventData&)
{
    _pointerDown = false;
    UpdateState();
}

void Selectable::OnSelect(BaseEventData&)
{
    _hasSelection = true;
    UpdateState();
}

void Selectable::OnDeselect(BaseEventData&)
{
    _hasSelection = false;
    UpdateState();
}

Selectable* Selectable::FindSelectable(MoveDirection direction) const
{
    using Mode = Navigation::Mode;
    const bool horizontal = direction == MoveDirection::Left || direction == MoveDirection::Right;
    switch (Nav.NavigationMode) {
    case Mode::None:
        return nullptr;
    case Mode::Explicit: {
        const engine::Handle<engine::GameObject>* target = &Nav.SelectOnUp;
        if (direction == MoveDirection::Down)
            target = &Nav.SelectOnDown;
        else if (direction == MoveDirection::Left)
            target = &Nav.SelectOnLeft;
        else if (direction == MoveDirection::Right)
            target = &Nav.SelectOnRight;
        engine::GameObject* object = target->Get();
        Selectable* s = object ? object->GetComponent<Selectable>() : nullptr;
        // An explicit target that is missing, disabled or not interactable yields null; there is
        // no fall back to the search by position.
        return s && s->IsActiveAndEnabled() && s->IsInteractable() ? s : nullptr;
    }
    case Mode::Horizontal:
        if (!horizontal)
            return nullptr;
        break;
    case Mode::Vertical:
        if (horizontal)
            return nullptr;
        break;
    case Mode::Automatic:
        break;
    }
    Vector2 dir {0, 0};
    switch (direction) {
    case MoveDirection::Left:
        dir = {-1, 0};
        break;
    case MoveDirection::Right:
        dir = {1, 0};
        break;
    case MoveDirection::Up:
        dir = {0, 1};
        break;
    case MoveDirection::Down:
        dir = {0, -1};
        break;
    case MoveDirection::None:
        return nullptr;
    }
    // The nearest one ahead, weighting distance along the direction over distance across it.
    Vector2 from = Centre(GetGameObject());
    Selectable* best = nullptr;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (Selectable* other : AllEnabled(GetWorld())) {
        if (other == this || !other->IsInteractable() || other->Nav.NavigationMode == Mode::None)
            continue;
        Vector2 to = Centre(other->GetGameObject());
        Vector2 d {to.X - from.X, to.Y - from.Y};
        float along = d.X * dir.X + d.Y * dir.Y;
        // Drops candidates behind or exactly level with this one. It also drops one with the same
        // centre, whose squared distance of zero would be the divisor below.
        if (along <= 0)
            continue;
        // Distance ahead over squared distance. Straight ahead at 100 scores 100 / 10000 = 0.01,
        // and 50 ahead with 50 across scores 50 / 5000, the same. On a tie the one enabled earlier
        // wins, as only a higher score replaces the best.
        float score = along / (d.X * d.X + d.Y * d.Y);
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

void Selectable::OnMove(AxisEventData& data)
{
    // The event is marked used only when there is somewhere to go.
    if (Selectable* next = FindSelectable(data.MoveDir)) {
        data.Use();
        next->Select();
    }
}

void Button::Press()
{
    // Both checks are needed: IsInteractable looks at the control's flag and its canvas groups,
    // not at whether the component is enabled.
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    OnClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&)
{
    Press();
}

void Button::OnSubmit(BaseEventData&)
{
    Press();
}

} // namespace ruvo::uikit
