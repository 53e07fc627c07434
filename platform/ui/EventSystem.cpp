/*
 * Turns the raw input queued for a world into handler calls on its game objects. Process empties
 * the queue in order, and for pointer events PointerMove comes first, so the raycast, enter and
 * exit and a running drag are up to date before a press, release or scroll is handled. What a
 * pointer pressed, drags and hovers stays in its PointerEventData from one event to the next,
 * which is how a release can be matched to its press. Keys take another path: they go to the
 * selected object, or from it up to the nearest ancestor that handles submit, cancel or move.
 */
#include "platform/ui/EventSystem.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace ruvo::uikit {

namespace {

using engine::GameObject;
using engine::Handle;

// The event system of a world, kept with the world (shared, so that an event system that outlives its world can
// tell).
struct EventSystemSlot {
    // The pointer sits in shared storage so that the world's context owns it while an event system
    // keeps only a weak reference. Null means that no event system is registered now.
    std::shared_ptr<EventSystem*> Current = std::make_shared<EventSystem*>(nullptr);
};

// Reaches handlers on this one object and never climbs to its parents; ExecuteHierarchy is for
// that. A null object is allowed and does nothing, so callers pass handles' Get() results
// unchecked.
template<class Handler, class Call> void Send(GameObject* object, Call&& call)
{
    ExecuteEvents::Execute<Handler>(object, std::forward<Call>(call));
}

float Distance(Vector2 a, Vector2 b)
{
    float dx = a.X - b.X, dy = a.Y - b.Y;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

EventSystem::EventSystem(engine::World& world, UiSystem& ui)
    : _world(world)
    , _ui(ui)
{
    // The event system made last for a world takes the entry over from an earlier one.
    auto& slot = world.Context<EventSystemSlot>();
    *slot.Current = this;
    _slot = slot.Current;
    // The hook captures this, so the object has to stay at one address while it is registered.
    _hook = world.AddPhaseHook(engine::FramePhase::Input, [this] { Process(); });
}

EventSystem::~EventSystem()
{
    // The lock fails once the world's entry is gone. The comparison keeps an older event system
    // from clearing the entry of a newer one that replaced it.
    if (auto slot = _slot.lock(); slot && *slot == this)
        *slot = nullptr;
}

EventSystem* EventSystem::Of(const engine::World& world)
{
    // Null comes back both when the world never had an event system and when its last registered
    // one was destroyed.
    const auto* slot = world.FindContext<EventSystemSlot>();
    return slot ? *slot->Current : nullptr;
}

GameObject* EventSystem::RaycastObject(Vector2 screenPoint) const
{
    auto hits = _ui.Raycast(screenPoint);
    return hits.empty() ? nullptr : &hits.front()->GetGameObject();
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const
{
    // The returned address points into the std::map, so it holds while other pointers come and go,
    // but a touch's entry is erased at its release.
    auto found = _pointers.find(pointerId);
    return found == _pointers.end() ? nullptr : &found->second;
}

int EventSystem::TouchCount() const
{
    // A touch's state lives from its press to its release; the mouse (-1) is not a finger.
    return static_cast<int>(
        std::count_if(_pointers.begin(), _pointers.end(), [](const auto& entry) { return entry.first >= 0; }));
}

std::vector<Vector2> EventSystem::TouchPositions() const
{
    std::vector<Vector2> positions;
    for (const auto& [id, data] : _pointers)
        if (id >= 0)
            positions.push_back(data.Position);
    return positions;
}

// Answers from the object entered at the pointer's last processed event, without a new raycast. A
// pointer with no state counts as over nothing.
bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    const PointerEventData* data = GetPointerData(pointerId);
    return data && data->PointerEnter;
}

void EventSystem::SetSelectedGameObject(GameObject* object)
{
    // A select or deselect handler that changes the selection again would recurse; the inner change is dropped.
    if (_selecting || _selected.Get() == object)
        return;
    _selecting = true;
    BaseEventData data;
    Send<IDeselectHandler>(_selected.Get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // The selection changes between the two calls, so OnDeselect still finds the old object as the
    // current selection and OnSelect finds the new one. With a null object only the deselect is
    // sent.
    _selected = object;
    Send<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
    _selecting = false;
}

bool EventSystem::GetKeyDown(KeyCode key) const
{
    // The frame check is needed because the list is emptied only when Process next runs; until
    // then it may still hold an earlier frame's keys.
    return _keysFrame == _world.GetTime().FrameCount()
        && std::find(_keysDown.begin(), _keysDown.end(), key) != _keysDown.end();
}

void EventSystem::Process()
{
    // Cleared once per frame, not once per call, so a second Process in the same frame adds to the
    // keys already recorded.
    if (_keysFrame != _world.GetTime().FrameCount()) {
        _keysFrame = _world.GetTime().FrameCount();
        _keysDown.clear();
    }
    // The queue is tested again after each event, so input queued by a handler is dispatched in
    // this same run.
    while (!_input.Empty()) {
        RawInputEvent event = _input.Pop();
        using Kind = RawInputEvent::Kind;
        switch (event.Type) {
        case Kind::PointerDown: {
            PointerEventData& data = _pointers[event.PointerId];
            data.PointerId = event.PointerId;
            if (event.PointerId < 0)
                _mouseHeld = true;
            // Moving first refreshes the raycast that PointerDown reads, and the object gets its
            // enter before its down.
            PointerMove(data, event.Position);
            PointerDown(data);
            break;
        }
        case Kind::PointerMove: {
            // A touch that is not down does not exist; only the mouse hovers.
            if (event.PointerId >= 0 && !_pointers.contains(event.PointerId))
                break;
            PointerEventData& data = _pointers[event.PointerId];
            data.PointerId = event.PointerId;
            PointerMove(data, event.Position);
            break;
        }
        case Kind::PointerUp: {
            auto found = _pointers.find(event.PointerId);
            if (found == _pointers.end())
                break;
            if (event.PointerId < 0)
                _mouseHeld = false;
            // The move to the release point decides which object can receive the click or drop,
            // and may still send a last drag event.
            PointerMove(found->second, event.Position);
            PointerUp(found->second);
            if (event.PointerId >= 0) {
                // A lifted finger hovers nothing, so the exits go out while its state still
                // exists; the mouse keeps its state and its hover.
                HandleEnterExit(found->second, nullptr);
                _pointers.erase(event.PointerId);
            }
            break;
        }
        case Kind::Scroll: {
            // Scrolling belongs to the mouse's entry, which is created here if the mouse was not
            // seen before. The delta is set for this one dispatch and zeroed after it, so later
            // events do not carry it.
            PointerEventData& data = _pointers[-1];
            PointerMove(data, event.Position);
            data.ScrollDelta = event.ScrollDelta;
            GameObject* over = data.PointerCurrentRaycast.Get();
            ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(data); });
            data.ScrollDelta = {0, 0};
            break;
        }
        case Kind::Key:
            // Recorded whether or not something is selected, so GetKeyDown works without a
            // selection.
            _keysDown.push_back(event.Key);
            HandleKey(event);
            break;
        case Kind::Text:
            HandleKey(event);
            break;
        }
    }
}

void EventSystem::PointerMove(PointerEventData& data, Vector2 position)
{
    // Delta has to be taken before Position is overwritten: going from (100, 50) to (104, 47)
    // gives (4, -3).
    data.Delta = {position.X - data.Position.X, position.Y - data.Position.Y};
    data.Position = position;
    GameObject* over = RaycastObject(position);
    data.PointerCurrentRaycast = over;
    // While a pointer is pressed, enter and exit still follow it (a press that leaves a button un-highlights it).
    HandleEnterExit(data, over);

    // Drag events come only with movement, as on a device: a release where the pointer already is (every up is a
    // move to the release point first) is no drag movement of zero, which would read as the drag having stopped.
    GameObject* drag = data.PointerDrag.Get();
    if (!drag || !data.IsPointerMoving())
        return;
    if (!data.Dragging) {
        // Measured in a straight line from the press, not summed over the moves. With a threshold
        // of 10 and a press at (100, 100), reaching (106, 107) is about 9.2 pixels and waits,
        // while (106, 108) is exactly 10 and begins the drag.
        bool farEnough = !data.UseDragThreshold
            || Distance(data.PressPosition, data.Position) >= static_cast<float>(PixelDragThreshold);
        if (!farEnough)
            return;
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.Dragging = true;
        // A drag that begins ends the press: the pressed object is released and will not be clicked.
        if (GameObject* press = data.PointerPress.Get(); press && press != drag) {
            // This is the case of a button inside a draggable list: the button gets its up now and
            // the list goes on dragging. When one object takes both press and drag, its press
            // stays and its up comes at the release.
            Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.EligibleForClick = false;
            data.PointerPress = nullptr;
            data.RawPointerPress = nullptr;
        }
    }
    // Read again because the handlers above may have destroyed the object or changed PointerDrag.
    // The movement that begins a drag also sends its first OnDrag.
    if ((drag = data.PointerDrag.Get()))
        Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerDown(PointerEventData& data)
{
    GameObject* over = data.PointerCurrentRaycast.Get();
    data.EligibleForClick = true;
    data.Delta = {0, 0};
    data.Dragging = false;
    data.UseDragThreshold = true;
    data.PressPosition = data.Position;
    data.Used = false;

    // Pressing outside the selection deselects it.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != _selected.Get())
        SetSelectedGameObject(nullptr);

    // Runs after the deselection above, so a down handler that selects its own object keeps that
    // selection.
    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles only clicks still has to be remembered as pressed, or PointerUp would
    // have nothing to compare with the click handler it finds.
    if (!press)
        press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    double now = _world.GetTime().UnscaledTime();
    if (press && press == data.PointerPress.Get() && now - data.ClickTime < MultiClickSeconds)
        ++data.ClickCount;
    else
        data.ClickCount = 1;
    data.ClickTime = now;
    data.PointerPress = press;
    data.RawPointerPress = over;

    // Looked up separately from the press, so the two may be different objects on the same
    // ancestor chain.
    data.PointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    // Sent at the press, before any movement, so a handler can clear UseDragThreshold here and
    // have the drag begin with the first movement.
    Send<IInitializePotentialDragHandler>(
        data.PointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::PointerUp(PointerEventData& data)
{
    GameObject* over = data.PointerCurrentRaycast.Get();
    GameObject* press = data.PointerPress.Get();
    Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs the nearest click handler under the release point to be the very object that
    // was pressed. Releasing on another child of the same button still clicks; releasing outside
    // the button does not.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (press && press == clickHandler && data.EligibleForClick)
        Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    // The drop goes out before PointerDrag is cleared, so the receiver can read what was dragged
    // onto it.
    if (data.Dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
    data.EligibleForClick = false;
    data.PointerPress = nullptr;
    data.RawPointerPress = nullptr;
    // End drag comes last, after the drop, and its handler still sees Dragging and PointerDrag
    // set.
    if (data.Dragging)
        Send<IEndDragHandler>(data.PointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.Dragging = false;
    data.PointerDrag = nullptr;
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter)
{
    GameObject* oldEnter = data.PointerEnter.Get();
    // Two nulls do not return early: the entered object may have been destroyed, and its ancestors
    // in Hovered still need their exit.
    if (oldEnter == newEnter && newEnter)
        return;
    // Exit from the old object up to (not including) the common ancestor, enter from the new one up to it.
    GameObject* common = nullptr;
    if (oldEnter && newEnter)
        for (GameObject* o = oldEnter; o && !common; o = o->Parent())
            if (newEnter->IsChildOf(*o))
                common = o;
    std::erase_if(data.Hovered, [&](const Handle<GameObject>& hovered) {
        GameObject* h = hovered.Get();
        // A destroyed object leaves the list without an exit call.
        if (!h)
            return true;
        if (common && common->IsChildOf(*h))
            return false;
        Send<IPointerExitHandler>(h, [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
        return true;
    });
    // Exit handlers above still see the old PointerEnter, enter handlers below the new one.
    data.PointerEnter = newEnter;
    // The chain is collected before a handler runs, so a handler that changes parents does not
    // alter who is entered. Going from button A to button B in one panel enters B but not the
    // panel again.
    std::vector<GameObject*> entering;
    for (GameObject* o = newEnter; o && o != common; o = o->Parent())
        entering.push_back(o);
    for (GameObject* o : entering) {
        data.Hovered.emplace_back(o);
        Send<IPointerEnterHandler>(o, [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
    }
}

void EventSystem::HandleKey(const RawInputEvent& event)
{
    GameObject* selected = _selected.Get();
    if (!selected)
        return;
    // Only the selected object itself is asked, not its ancestors. If it takes keyboard input it
    // gets the whole event, so return, escape and the arrows do not also submit, cancel or move
    // from here.
    if (ExecuteEvents::CanHandle<IKeyboardHandler>(*selected)) {
        if (event.Type == RawInputEvent::Kind::Text)
            Send<IKeyboardHandler>(selected, [&](IKeyboardHandler& h) { h.OnText(event.Text); });
        else
            Send<IKeyboardHandler>(selected, [&](IKeyboardHandler& h) { h.OnKeyEvent(event); });
        return;
    }
    if (event.Type != RawInputEvent::Kind::Key)
        return;
    BaseEventData data;
    AxisEventData axis;
    switch (event.Key) {
    case KeyCode::Return:
        ExecuteEvents::ExecuteHierarchy<ISubmitHandler>(selected, [&](ISubmitHandler& h) { h.OnSubmit(data); });
        break;
    case KeyCode::Escape:
        ExecuteEvents::ExecuteHierarchy<ICancelHandler>(selected, [&](ICancelHandler& h) { h.OnCancel(data); });
        break;
    case KeyCode::LeftArrow:
        axis.MoveDir = MoveDirection::Left;
        break;
    case KeyCode::RightArrow:
        axis.MoveDir = MoveDirection::Right;
        break;
    case KeyCode::UpArrow:
        axis.MoveDir = MoveDirection::Up;
        break;
    case KeyCode::DownArrow:
        axis.MoveDir = MoveDirection::Down;
        break;
    default:
        break;
    }
    // The arrow cases only set the direction and share this one send; for other keys it stays None
    // and no move goes out.
    if (axis.MoveDir != MoveDirection::None)
        ExecuteEvents::ExecuteHierarchy<IMoveHandler>(selected, [&](IMoveHandler& h) { h.OnMove(axis); });
}

} // namespace ruvo::uikit
