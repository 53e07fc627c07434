#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/World.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Input.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace ruvo::uikit {

class UiSystem;

// What a pointer handler learns: where the pointer was pressed and is now, how far it moved since the last event,
// what it pressed, drags and hovers.
struct PointerEventData {
    int PointerId = -1;
    Vector2 Position {0, 0};
    Vector2 Delta {0, 0};
    Vector2 PressPosition {0, 0};
    Vector2 ScrollDelta {0, 0};
    // The topmost object under the pointer (null over nothing).
    engine::Handle<engine::GameObject> PointerEnter;
    engine::Handle<engine::GameObject> PointerCurrentRaycast;
    // The object whose down handler took the press (or that would take the click).
    engine::Handle<engine::GameObject> PointerPress;
    engine::Handle<engine::GameObject> RawPointerPress;
    engine::Handle<engine::GameObject> PointerDrag;
    std::vector<engine::Handle<engine::GameObject>> Hovered;
    bool EligibleForClick = false;
    bool Dragging = false;
    bool UseDragThreshold = true;
    int ClickCount = 0;
    double ClickTime = 0;
    bool Used = false;

    bool IsPointerMoving() const { return Delta.X != 0 || Delta.Y != 0; }
    void Use() { Used = true; }
};

// What the selection and key handlers learn.
struct BaseEventData {
    bool Used = false;
    void Use() { Used = true; }
};

enum class MoveDirection { Left, Up, Right, Down, None };
struct AxisEventData : BaseEventData {
    MoveDirection MoveDir = MoveDirection::None;
};

// The handler interfaces: a component that implements one receives that event when it is enabled on an active
// object.
struct IEventSystemHandler {
    virtual ~IEventSystemHandler() = default;
};
struct IPointerEnterHandler : virtual IEventSystemHandler {
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct IPointerExitHandler : virtual IEventSystemHandler {
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct IPointerDownHandler : virtual IEventSystemHandler {
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler : virtual IEventSystemHandler {
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct IInitializePotentialDragHandler : virtual IEventSystemHandler {
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
    virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
struct IDropHandler : virtual IEventSystemHandler {
    virtual void OnDrop(PointerEventData& data) = 0;
};
struct IScrollHandler : virtual IEventSystemHandler {
    virtual void OnScroll(PointerEventData& data) = 0;
};
struct ISelectHandler : virtual IEventSystemHandler {
    virtual void OnSelect(BaseEventData& data) = 0;
};
struct IDeselectHandler : virtual IEventSystemHandler {
    virtual void OnDeselect(BaseEventData& data) = 0;
};
struct IMoveHandler : virtual IEventSystemHandler {
    virtual void OnMove(AxisEventData& data) = 0;
};
struct ISubmitHandler : virtual IEventSystemHandler {
    virtual void OnSubmit(BaseEventData& data) = 0;
};
struct ICancelHandler : virtual IEventSystemHandler {
    virtual void OnCancel(BaseEventData& data) = 0;
};
// Receives the characters and editing keys while its object is selected (input fields).
struct IKeyboardHandler : virtual IEventSystemHandler {
    virtual void OnKey(KeyCode key, bool shift) = 0;
    virtual void OnText(const std::string& text) = 0;
    // The whole key event, modifiers included; a handler that needs only shift leaves this to OnKey.
    virtual void OnKeyEvent(const RawInputEvent& event) { OnKey(event.Key, event.Shift); }
};

// Sending an event to an object's handlers. A handler is an enabled component on an active object; every handler
// of the type on the object receives it, in component order.
namespace ExecuteEvents {
template<class Handler> std::vector<Handler*> HandlersOn(engine::GameObject& object)
{
    std::vector<Handler*> found;
    if (!object.ActiveInHierarchy())
        return found;
    for (const auto& component : object.Components())
        if (component && !component->IsDestroyed() && component->IsActiveAndEnabled())
            if (auto* handler = dynamic_cast<Handler*>(component.get()))
                found.push_back(handler);
    return found;
}
template<class Handler> bool CanHandle(engine::GameObject& object)
{
    return !HandlersOn<Handler>(object).empty();
}

// Calls every handler on the object; true when there was one.
template<class Handler, class Call> bool Execute(engine::GameObject* object, Call&& call)
{
    if (!object)
        return false;
    auto handlers = HandlersOn<Handler>(*object);
    engine::Handle<engine::GameObject> alive(object);
    for (Handler* handler : handlers) {
        if (!alive)
            break;
        call(*handler);
    }
    return !handlers.empty();
}

// The object itself or its nearest ancestor that handles the event, or null.
template<class Handler> engine::GameObject* GetEventHandler(engine::GameObject* object)
{
    for (; object; object = object->Parent())
        if (CanHandle<Handler>(*object))
            return object;
    return nullptr;
}

// Sends the event to the object that GetEventHandler finds and returns it (null when nothing handles it). A
// control that does not want an event passes it on by calling this from its own parent.
template<class Handler, class Call> engine::GameObject* ExecuteHierarchy(engine::GameObject* object, Call&& call)
{
    engine::GameObject* target = GetEventHandler<Handler>(object);
    Execute<Handler>(target, call);
    return target;
}
} // namespace ExecuteEvents

// The world's pointer and key dispatch: in the frame's input phase it takes the raw input queued on Input, finds
// what each pointer is over by the toolkit's raycast (the topmost raycast target of the last drawn frame, so a
// panel drawn above a button blocks it), and sends enter and exit, down, up and click, the drag events (a drag
// starts once the pointer has moved DragThreshold pixels from the press), drop and scroll to the handlers, each
// to the nearest object at or above the hit one that handles it. It keeps the current selection and sends
// select, deselect, move (arrow keys, between selectables), submit (return) and cancel (escape). One per world;
// main thread only.
class EventSystem {
public:
    EventSystem(engine::World& world, UiSystem& ui);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The event system of the world, or null.
    static EventSystem* Of(const engine::World& world);

    Input& GetInput() { return _input; }
    // Pixels a pressed pointer must travel before a drag begins.
    int PixelDragThreshold = 10;
    // A press that is released within this many seconds of the last click on the same object counts up ClickCount.
    double MultiClickSeconds = 0.3;

    engine::GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    void SetSelectedGameObject(engine::GameObject* object);

    // The topmost object under a screen point, or null.
    engine::GameObject* RaycastObject(Vector2 screenPoint) const;
    // The state of a pointer that has been seen (null for one never seen or a touch that ended).
    const PointerEventData* GetPointerData(int pointerId) const;
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The fingers on the screen now (touch pointers that are down).
    int TouchCount() const;
    // Where those fingers are, in the order of their pointer ids.
    std::vector<Vector2> TouchPositions() const;
    // Whether the mouse (pointer -1) has been seen, and whether its button is held now.
    bool HasMouse() const { return _pointers.contains(-1); }
    bool IsMouseButtonHeld() const { return _mouseHeld; }

    // Takes and dispatches everything that is queued now (the input phase does this each frame).
    void Process();
    // Whether the key went down in this frame's input (code that polls a key once per frame, as the back key is).
    bool GetKeyDown(KeyCode key) const;

private:
    void PointerDown(PointerEventData& data);
    void PointerMove(PointerEventData& data, Vector2 position);
    void PointerUp(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, engine::GameObject* newEnter);
    void HandleKey(const RawInputEvent& event);

    engine::World& _world;
    std::weak_ptr<EventSystem*> _slot; // this world's entry (EventSystem::Of)
    UiSystem& _ui;
    Input _input;
    engine::PhaseHook _hook;
    std::map<int, PointerEventData> _pointers;
    bool _mouseHeld = false;
    engine::Handle<engine::GameObject> _selected;
    bool _selecting = false;
    // The keys that went down in frame _keysFrame.
    std::vector<KeyCode> _keysDown;
    std::int64_t _keysFrame = -1;
};

} // namespace ruvo::uikit
