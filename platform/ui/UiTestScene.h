/*
 * Builds small UI scenes in an engine world for tests and benchmarks. AddCanvas makes the root
 * object, AddRect hangs children under it or under each other, and Stretch supplies the layout for
 * a child that covers its parent.
 */
#pragma once

// Building blocks for toolkit tests: a canvas covering the screen and rect-transform children.

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace ruvo::uikit::testing {

// Callers fill this positionally with nested braces, as Stretch does, so the field order matters:
// swapping two Vector2 fields would still compile and silently change layouts.
struct RectSpec {
    Vector2 AnchorMin {0.5f, 0.5f};
    Vector2 AnchorMax {0.5f, 0.5f};
    Vector2 Pivot {0.5f, 0.5f};
    Vector2 AnchoredPosition {0, 0};
    Vector2 SizeDelta {100, 100};
};

// Returns the object, not its RectTransform, so a caller can chain AddComponent for the graphic.
inline engine::GameObject& AddRect(engine::World& world, engine::GameObject& parent, std::string name, RectSpec spec)
{
    engine::GameObject& object = world.CreateGameObject(std::move(name), &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchorMin(spec.AnchorMin);
    rect.SetAnchorMax(spec.AnchorMax);
    rect.SetPivot(spec.Pivot);
    rect.SetAnchoredPosition(spec.AnchoredPosition);
    rect.SetSizeDelta(spec.SizeDelta);
    return object;
}

// Fills the parent: anchors at its corners, no offsets.
inline RectSpec Stretch()
{
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
}

inline engine::GameObject& AddCanvas(engine::World& world, std::string name = "Canvas", int sortingOrder = 0)
{
    engine::GameObject& object = world.CreateGameObject(std::move(name));
    object.AddComponent<RectTransform>();
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SortingOrder = sortingOrder;
    canvas.UpdateRootRect();
    return object;
}

} // namespace ruvo::uikit::testing
