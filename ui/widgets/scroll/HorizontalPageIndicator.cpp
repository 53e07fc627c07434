/*
 * Shows a dot's selected-state object to match its page, and manages sets of copied dots.
 * PageIndicatorDots::Add fills two lists, objects for Clear to destroy and indicators for callers
 * to index; their lengths differ when a copy carries no indicator.
 */
#include "ui/widgets/scroll/HorizontalPageIndicator.h"

#include "platform/engine/Instantiate.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "ui/widgets/scroll/ScrollGeometry.h"

namespace ruvo::ui {

void HorizontalPageIndicator::Register(engine::TypeRegistry& registry)
{
    if (!registry.Find(typeid(HorizontalPageIndicator)))
        registry.Define<HorizontalPageIndicator, engine::Reflectable>("HorizontalPageIndicator")
            .Creatable()
            .Setting("_selectedObject", &HorizontalPageIndicator::_selectedObject);
}

void HorizontalPageIndicator::Awake()
{
    if (engine::GameObject* selected = _selectedObject.Get())
        selected->SetActive(false);
}

void HorizontalPageIndicator::SetIsPageActive(bool active)
{
    _isPageActive = active;
    if (engine::GameObject* selected = _selectedObject.Get())
        selected->SetActive(active);
}

void PageIndicatorDots::Clear()
{
    // A handle is empty when its object was destroyed elsewhere, for example together with its
    // parent, so such dots are skipped.
    for (const auto& object : _objects)
        if (engine::GameObject* dot = object.Get())
            dot->GetWorld().Destroy(dot);
    _objects.clear();
    _dots.clear();
}

HorizontalPageIndicator* PageIndicatorDots::Add(
    const HorizontalPageIndicator& dotTemplate, engine::GameObject& parent, Placement placement)
{
    engine::GameObject& copy = engine::Instantiate(dotTemplate.GetGameObject(), &parent);
    if (placement == Placement::AtParentOrigin)
        if (uikit::Transform* transform = uikit::Transform::Of(copy)) {
            ScrollGeometry::SetLocalPosition(*transform, {0, 0, 0});
            transform->SetLocalRotation({});
            transform->SetLocalScale({1, 1, 1});
        }
    // Kept before the indicator is looked up, so that Clear also removes copies without one.
    _objects.emplace_back(&copy);
    HorizontalPageIndicator* dot = copy.GetComponent<HorizontalPageIndicator>();
    if (dot)
        _dots.emplace_back(dot);
    return dot;
}

} // namespace ruvo::ui
