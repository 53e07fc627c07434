#pragma once

#include "platform/ui/EventSystem.h"
#include "platform/ui/Geometry.h"
#include "testing/EngineFixture.h"

#include <string_view>

namespace ruvo::testing {

// Drives the event system like a finger: finds an object by its path ("Canvas/Panel/OkButton"), aims at the centre
// of its rectangle on the screen and injects raw input, stepping frames so each event is dispatched in a frame's
// input phase as on a device. Drawn frames come first, so the raycast sees the scene as it is now.
class TestPointer {
public:
    TestPointer(EngineHarness& harness, uikit::EventSystem& events, int pointerId = 0)
        : _harness(harness)
        , _events(events)
        , _pointerId(pointerId)
    { }

    // The screen point at the centre of the object's rectangle; throws when the path does not lead to a rect.
    uikit::Vector2 CentreOf(std::string_view path) const;

    void TapAt(uikit::Vector2 point);
    void Tap(std::string_view path) { TapAt(CentreOf(path)); }
    // Presses at from, moves to to in steps (one frame each) and releases there.
    void DragAt(uikit::Vector2 from, uikit::Vector2 to, int steps = 5);
    void Drag(std::string_view path, uikit::Vector2 by, int steps = 5);
    // A mouse wheel turn over the object.
    void Scroll(std::string_view path, uikit::Vector2 delta);

    void Down(uikit::Vector2 point);
    void MoveTo(uikit::Vector2 point);
    void Up();

private:
    EngineHarness& _harness;
    uikit::EventSystem& _events;
    int _pointerId;
    uikit::Vector2 _position {0, 0};
};

} // namespace ruvo::testing
