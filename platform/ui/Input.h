#pragma once

#include "platform/ui/Geometry.h"

#include <deque>
#include <string>

namespace ruvo::uikit {

// The keys the controls react to; characters arrive as text.
enum class KeyCode {
    None,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Return,
    Escape,
    Backspace,
    Delete,
    Home,
    End,
    Tab,
    PageUp,
    PageDown,
    KeypadEnter,
    // Letters that shortcuts use (with the control modifier).
    A,
    C,
    V,
    X
};

// One raw input event as the device (or a test) reports it, in screen pixels (origin bottom-left).
struct RawInputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Scroll, Key, Text };
    Kind Type = Kind::PointerMove;
    // The mouse is pointer -1; touches are 0 and up (the finger's id while it is down).
    int PointerId = -1;
    Vector2 Position {0, 0};
    Vector2 ScrollDelta {0, 0};
    KeyCode Key = KeyCode::None;
    bool Shift = false;
    // The control modifier (Command on macOS), for shortcuts.
    bool Control = false;
    std::string Text;
};

// Raw input waiting for the event system: the window adapter or a test queues it, the event system takes it in
// the frame's input phase, in the order it came. Main thread only.
class Input {
public:
    void PointerDown(int pointerId, Vector2 position)
    {
        Push(Pointer(RawInputEvent::Kind::PointerDown, pointerId, position));
    }
    void PointerMove(int pointerId, Vector2 position)
    {
        Push(Pointer(RawInputEvent::Kind::PointerMove, pointerId, position));
    }
    void PointerUp(int pointerId, Vector2 position)
    {
        Push(Pointer(RawInputEvent::Kind::PointerUp, pointerId, position));
    }
    void Scroll(Vector2 position, Vector2 delta)
    {
        RawInputEvent event = Pointer(RawInputEvent::Kind::Scroll, -1, position);
        event.ScrollDelta = delta;
        Push(std::move(event));
    }
    void KeyDown(KeyCode key, bool shift = false, bool control = false)
    {
        RawInputEvent event;
        event.Type = RawInputEvent::Kind::Key;
        event.Key = key;
        event.Shift = shift;
        event.Control = control;
        Push(std::move(event));
    }
    void TypeText(std::string text)
    {
        RawInputEvent event;
        event.Type = RawInputEvent::Kind::Text;
        event.Text = std::move(text);
        Push(std::move(event));
    }

    void Push(RawInputEvent event) { _queue.push_back(std::move(event)); }
    bool Empty() const { return _queue.empty(); }
    RawInputEvent Pop()
    {
        RawInputEvent event = std::move(_queue.front());
        _queue.pop_front();
        return event;
    }

private:
    static RawInputEvent Pointer(RawInputEvent::Kind kind, int pointerId, Vector2 position)
    {
        RawInputEvent event;
        event.Type = kind;
        event.PointerId = pointerId;
        event.Position = position;
        return event;
    }
    std::deque<RawInputEvent> _queue;
};

} // namespace ruvo::uikit
