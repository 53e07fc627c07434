/*
 * Raises and restores a menu section by changing its canvas sorting and its canvas group when two
 * domain events arrive. Start finds or adds both components and then subscribes; the handlers
 * capture this object, so OnDestroy has to unsubscribe them. The intro overlay below just passes
 * its dismissal up the hierarchy.
 */
#include "features/gameboard/GameboardScoreTipsMenuHighlight.h"

#include "features/gameboard/GameboardScreenEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Messages.h"
#include "services/core/DomainEvents.h"

namespace ruvo::ui {

void GameboardScoreTipsMenuHighlight::Register(engine::TypeRegistry& registry)
{
    using C = GameboardScoreTipsMenuHighlight;
    registry.Define<C, engine::Reflectable>("GameboardScoreTipsMenuHighlight")
        .Creatable()
        .Setting("_sortingLayerName", &C::_sortingLayerName)
        .Setting("_sortingOrder", &C::_sortingOrder)
        .Method("HighlightScoreTipsSection", &C::HighlightScoreTipsSection);
}

void GameboardScoreTipsMenuHighlight::Start()
{
    auto& object = GetGameObject();
    // An existing canvas or group is reused, and one is added when the object has none.
    _canvas = object.GetComponent<uikit::Canvas>();
    if (!_canvas)
        _canvas = &object.AddComponent<uikit::Canvas>();
    _raycaster = object.GetComponent<uikit::CanvasGroup>();
    if (!_raycaster)
        _raycaster = &object.AddComponent<uikit::CanvasGroup>();
    // The returned handler is kept because unregistering needs that same handler. Subscribing last
    // means the components are in place before an event can arrive.
    _on = DomainEvents::RegisterDomainEventHandler<HighlightScoreTipsEvent>(
        std::function<void(const HighlightScoreTipsEvent&)>(
            [this](const HighlightScoreTipsEvent&) { HighlightScoreTipsSection(); }));
    _off = DomainEvents::RegisterDomainEventHandler<HighlightScoreTipsOffEvent>(
        std::function<void(const HighlightScoreTipsOffEvent&)>(
            [this](const HighlightScoreTipsOffEvent&) { TurnOffHighlight(); }));
}

void GameboardScoreTipsMenuHighlight::HighlightScoreTipsSection()
{
    // Both handles are tested on every call, so a missing component is skipped and the other is
    // still updated.
    if (auto* canvas = _canvas.Get()) {
        canvas->OverrideSorting = true;
        canvas->SortingLayerName = _sortingLayerName;
        canvas->SortingOrder = _sortingOrder;
    }
    if (auto* raycaster = _raycaster.Get())
        raycaster->BlocksRaycasts = false;
}

void GameboardScoreTipsMenuHighlight::TurnOffHighlight()
{
    if (auto* canvas = _canvas.Get()) {
        canvas->SortingLayerName = DefaultLayerName;
        canvas->SortingOrder = DefaultSortingOrder;
        canvas->OverrideSorting = false;
    }
    if (auto* raycaster = _raycaster.Get())
        raycaster->BlocksRaycasts = true;
}

void GameboardScoreTipsMenuHighlight::OnDestroy()
{
    // Both stay null if Start did not run, and dereferencing them then would be undefined.
    if (_on)
        DomainEvents::UnregisterDomainEventHandler<HighlightScoreTipsEvent>(*_on);
    if (_off)
        DomainEvents::UnregisterDomainEventHandler<HighlightScoreTipsOffEvent>(*_off);
    _on.reset();
    _off.reset();
}

void GameboardIntroOverlay::Register(engine::TypeRegistry& registry)
{
    registry.Define<GameboardIntroOverlay, ViewModel>("GameboardIntroOverlay")
        .Creatable()
        .Method("DismissOverlay", &GameboardIntroOverlay::DismissOverlay);
}

void GameboardIntroOverlay::DismissOverlay()
{
    // The receiver is found by this name, so it must match the method name on the screen above.
    engine::SendMessageUpwards(GetGameObject(), "DismissGameboardIntroOverlay");
}

} // namespace ruvo::ui
