#include "testing/TestPointer.h"

#include "platform/ui/RectTransform.h"

#include <stdexcept>
#include <string>

namespace ruvo::testing {

uikit::Vector2 TestPointer::CentreOf(std::string_view path) const
{
    _harness.StepFrames(1); // draws the scene as it is, for the raycast and the rectangles
    std::string_view rootName = path.substr(0, path.find('/'));
    engine::GameObject* root = _harness.World().Find(rootName);
    engine::GameObject* object = root;
    if (root && rootName.size() < path.size())
        object = root->Find(path.substr(rootName.size() + 1));
    uikit::RectTransform* rect = object ? uikit::RectTransform::Of(*object) : nullptr;
    if (!rect)
        throw std::invalid_argument("no rect transform at " + std::string(path));
    auto corners = rect->GetWorldCorners();
    // Overlay canvases: world space is screen pixels.
    return {(corners[0].X + corners[2].X) / 2, (corners[0].Y + corners[2].Y) / 2};
}

void TestPointer::Down(uikit::Vector2 point)
{
    _position = point;
    _events.GetInput().PointerDown(_pointerId, point);
    _harness.StepFrames(1);
}

void TestPointer::MoveTo(uikit::Vector2 point)
{
    _position = point;
    _events.GetInput().PointerMove(_pointerId, point);
    _harness.StepFrames(1);
}

void TestPointer::Up()
{
    _events.GetInput().PointerUp(_pointerId, _position);
    _harness.StepFrames(1);
}

void TestPointer::TapAt(uikit::Vector2 point)
{
    Down(point);
    Up();
}

void TestPointer::DragAt(uikit::Vector2 from, uikit::Vector2 to, int steps)
{
    Down(from);
    steps = steps < 1 ? 1 : steps;
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        MoveTo({from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t});
    }
    Up();
}

void TestPointer::Drag(std::string_view path, uikit::Vector2 by, int steps)
{
    uikit::Vector2 from = CentreOf(path);
    DragAt(from, {from.X + by.X, from.Y + by.Y}, steps);
}

void TestPointer::Scroll(std::string_view path, uikit::Vector2 delta)
{
    uikit::Vector2 at = CentreOf(path);
    _events.GetInput().Scroll(at, delta);
    _harness.StepFrames(1);
}

} // namespace ruvo::testing
