/*
 * Opens gaps between the items of a scrolling list while it is dragged and closes them again
 * afterwards. Nothing happens until a feature flag is seen on; from then on each late update finds
 * the collection bindings if none are known yet, rebuilds the spacers after a collection change,
 * and sizes them. Scroll events and collection changes just set flags, which the late update
 * consumes. The gap size comes from a strength counted in seconds, turned into a share of the
 * effect's duration and passed through a curve.
 */
#include "ui/widgets/scroll/ScrollStretchEffect.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Layout.h"
#include "services/features/FeatureService.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/framework/bindings/SceneObjectInstancePool.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/widgets/scroll/ScrollGeometry.h"

#include <algorithm>
#include <cmath>

namespace ruvo::ui {

namespace {
// The first pointer that is pressed, with where it is; the mouse (-1) or the first touch.
std::optional<uikit::Vector2> PressedPointer(const engine::World& world, bool& pressed)
{
    // The flag describes the same pointer whose position is returned, and it stays false when
    // there is no event system or no pointer data.
    pressed = false;
    const uikit::EventSystem* events = uikit::EventSystem::Of(world);
    if (!events)
        return std::nullopt;
    for (int id : {-1, 0}) {
        const uikit::PointerEventData* data = events->GetPointerData(id);
        if (!data)
            continue;
        // A drag counts as held even when RawPointerPress is empty.
        pressed = static_cast<bool>(data->RawPointerPress) || data->Dragging;
        return data->Position;
    }
    return std::nullopt;
}
} // namespace

void ScrollStretchEffect::Start()
{
    auto& spacerTemplate = GetWorld().CreateGameObject("Spacer");
    spacerTemplate.AddComponent<uikit::RectTransform>();
    spacerTemplate.AddComponent<uikit::LayoutElement>();
    // The template stays inactive; HandleCollectionModified switches on each spacer it takes from
    // the pool.
    spacerTemplate.SetActive(false);
    _spacerPool = &SceneObjectInstancePool::GetPool("Spacers", &spacerTemplate, false, false);
    _rectTransform = uikit::RectTransform::Of(GetGameObject());
    StartCoroutine(PollFeature());
    if (uikit::ScrollRect* scroll = _scrollRect.Get())
        _scrollListener = scroll->OnValueChanged.AddListener([this](uikit::Vector2 position) {
            // The last position is stored even after a step too small to count, so neighbouring
            // events are compared and slow steps do not add up to a scroll.
            if (std::fabs(position.Y - _lastScrollYPos) > deltaEpsilon)
                _isScrolling = true;
            _lastScrollYPos = position.Y;
        });
}

void ScrollStretchEffect::OnDestroy()
{
    // The subscriptions and the scroll listener capture this object, so they must go before it
    // does. A binding that no longer exists is skipped.
    for (const auto& [binding, token] : _collectionBindings)
        if (CollectionBinding* alive = binding.Get())
            alive->OnCollectionModified().Unsubscribe(token);
    _collectionBindings.clear();
    if (uikit::ScrollRect* scroll = _scrollRect.Get(); scroll && _scrollListener)
        scroll->OnValueChanged.RemoveListener(*_scrollListener);
    _scrollListener.reset();
}

engine::Routine ScrollStretchEffect::PollFeature()
{
    // The service may not exist yet, so it is looked up again every frame. Once the feature is
    // seen on, the routine ends, and switching the feature off later has no effect here.
    while (!_isFeatureEnabled) {
        const auto* features = CommonServiceFactory::GetServiceIfExists<FeatureService>();
        _isFeatureEnabled = features && features->HasFeature(FeatureName);
        if (!_isFeatureEnabled)
            co_await engine::WaitForNextFrame {};
    }
}

std::size_t ScrollStretchEffect::SpacerCount() const
{
    std::size_t count = 0;
    for (const auto& [id, mapping] : _spacersAndScrollElements)
        count += mapping.spacers.size();
    return count;
}

void ScrollStretchEffect::LateUpdate()
{
    if (!_isFeatureEnabled)
        return;
    // The search repeats each frame until it finds at least one binding; after that, bindings
    // added later are not looked for.
    if (_collectionBindings.empty())
        GatherCollectionBindings();
    if (_isCollectionDirty) {
        // Cleared before the rebuild, so a change reported while rebuilding is kept for the next
        // frame.
        _isCollectionDirty = false;
        HandleCollectionModified();
    }
    if (const uikit::ScrollRect* scroll = _scrollRect.Get()) {
        if (scroll->Horizontal)
            UpdateSpacing(0);
        if (scroll->Vertical)
            UpdateSpacing(1);
    }
    // Cleared last, so the flag covers the scroll events since the previous late update.
    _isScrolling = false;
}

void ScrollStretchEffect::GatherCollectionBindings()
{
    const uikit::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll)
        return;
    // The callback merely marks the collection, so several changes between two late updates cost
    // one rebuild.
    for (CollectionBinding* binding : scroll->GetComponentsInChildren<CollectionBinding>())
        _collectionBindings.emplace_back(
            binding, binding->OnCollectionModified().Subscribe([this] { _isCollectionDirty = true; }));
}

void ScrollStretchEffect::HandleCollectionModified()
{
    std::vector<ViewModel*> items;
    for (ViewModel* viewModel : GetComponentsInChildren<ViewModel>()) {
        // Only view models directly under a binding are list items; those nested deeper inside an
        // item get no spacer.
        const engine::GameObject* parent = viewModel->GetGameObject().Parent();
        if (parent && parent->GetComponent<CollectionBinding>())
            items.push_back(viewModel);
    }
    for (auto& [id, mapping] : _spacersAndScrollElements) {
        for (const auto& spacer : mapping.spacers)
            if (uikit::Transform* alive = spacer.Get()) {
                // Detached first, so that a returned spacer no longer takes up a sibling index
                // among the items.
                alive->GetGameObject().SetParent(nullptr);
                _spacerPool->Return(alive->GetGameObject(), true);
            }
        mapping.spacers.clear();
        mapping.scrollElements.clear();
    }
    for (ViewModel* item : items) {
        engine::GameObject* parent = item->GetGameObject().Parent();
        engine::GameObject* spacer = _spacerPool->GetWithCachedViewModel(nullptr, -1).Instance;
        // An item without a spacer is left out of both lists, which keeps them equally long; the
        // loop below uses one index for both.
        if (!spacer)
            continue;
        spacer->SetParent(parent);
        spacer->SetActive(true);
        if (auto* element = spacer->GetComponent<uikit::LayoutElement>()) {
            // A pooled spacer may have been used before; a zero minimum lets the gap close
            // completely.
            element->MinWidthValue = 0;
            element->MinHeightValue = 0;
        }
        auto& mapping = _spacersAndScrollElements[parent->InstanceId()];
        mapping.spacers.emplace_back(uikit::Transform::Of(*spacer));
        mapping.scrollElements.emplace_back(uikit::Transform::Of(item->GetGameObject()));
    }
    for (auto& [id, mapping] : _spacersAndScrollElements)
        for (std::size_t i = 0; i < mapping.scrollElements.size(); ++i) {
            // Elements and gaps alternate: three elements go to 0, 2 and 4 and their spacers to 1,
            // 3 and 5, so a gap also follows the last element. Working upwards leaves the places
            // already given undisturbed.
            if (uikit::Transform* element = mapping.scrollElements[i].Get())
                element->GetGameObject().SetSiblingIndex(2 * i);
            if (uikit::Transform* spacer = mapping.spacers[i].Get())
                spacer->GetGameObject().SetSiblingIndex(2 * i + 1);
        }
}

// Not a plain query: each call advances the timers by the frame's time and replaces the stored
// pointer position, so a second call in the same frame sees no pointer movement.
float ScrollStretchEffect::DetermineNormalizedSpacing()
{
    bool pressed = false;
    const std::optional<uikit::Vector2> at = PressedPointer(GetWorld(), pressed);
    uikit::Vector2 delta {0, 0};
    if (at && _lastMousePos)
        delta = {_lastMousePos->X - at->X, _lastMousePos->Y - at->Y};
    if (at)
        _lastMousePos = at;
    const uikit::ScrollRect* scroll = _scrollRect.Get();
    const float along = scroll && scroll->Horizontal ? delta.X : delta.Y;
    const float dt = static_cast<float>(GetWorld().GetTime().DeltaTime());
    // The strength grows only if the held pointer moves far enough and the list really scrolled.
    // Otherwise it holds until the delay has passed, then shrinks at the same rate, unless the
    // lock setting keeps it up while the pointer is down.
    if (std::fabs(along) > _mouseDeltaEffectTriggerThreshold && pressed && _isScrolling) {
        _currentEffectStrength += dt;
        _timeSinceEffectLastTriggered = 0;
    } else if (_timeSinceEffectLastTriggered > _delayBeforeReducingEffectStrength
        && !(pressed && _lockEffectWhileMouseDown)) {
        _currentEffectStrength -= dt;
    }
    _timeSinceEffectLastTriggered += dt;
    // The upper bound must not be below the lower one, so _effectDuration may not be negative.
    _currentEffectStrength = std::clamp(_currentEffectStrength, 0.0f, _effectDuration);
    // With a duration of 0.5, a strength of 0.2 gives a share of 0.4. A zero duration gives 0
    // instead of dividing by zero.
    const float share = _effectDuration > 0 ? std::clamp(_currentEffectStrength / _effectDuration, 0.0f, 1.0f) : 0;
    return _effectIntensityCurve.Evaluate(share);
}

void ScrollStretchEffect::UpdateSpacing(int axis)
{
    const float maxSpacing = static_cast<float>(_maxSpacing);
    // A curve value of 0.5 with a maximum of 40 gives a gap of 20; a curve that overshoots 1 is
    // cut off at 40.
    _currentSpacing = std::clamp(DetermineNormalizedSpacing() * maxSpacing, 0.0f, maxSpacing);
    for (auto& [id, mapping] : _spacersAndScrollElements)
        for (const auto& spacer : mapping.spacers)
            if (uikit::Transform* alive = spacer.Get())
                if (auto* element = alive->GetGameObject().GetComponent<uikit::LayoutElement>()) {
                    element->PreferredWidthValue = axis == 0 ? _currentSpacing : 0;
                    element->PreferredHeightValue = axis == 1 ? _currentSpacing : 0;
                }
    bool pressed = false;
    PressedPointer(GetWorld(), pressed);
    const bool wentDown = pressed && !_wasPressed;
    // Stored before the early return below, so that holding the pointer down counts as one press
    // and the pivot moves once.
    _wasPressed = pressed;
    uikit::ScrollRect* scroll = _scrollRect.Get();
    uikit::RectTransform* rect = _rectTransform.Get();
    if (!wentDown || !scroll || !rect)
        return;
    // The pivot moves to where the list is held, so that the gaps open around that point; the rectangle is moved
    // back by as much so that nothing jumps on screen.
    const uikit::Vector2 before = scroll->NormalizedPosition();
    uikit::Vector2 pivot = rect->Pivot();
    const float newPivot = axis == 0 ? before.X : 1 - before.Y;
    const float change = newPivot - ScrollGeometry::At(pivot, axis);
    ScrollGeometry::At(pivot, axis) = newPivot;
    rect->SetPivot(pivot);
    uikit::Vector2 position = rect->AnchoredPosition();
    const uikit::Rect own = rect->GetRect();
    // At width 600, a pivot going from 0 to 0.25 shifts the position by 600 * 0.25 = 150, which
    // leaves the left edge where it was.
    ScrollGeometry::At(position, axis) += (axis == 0 ? own.Width : own.Height) * change;
    rect->SetAnchoredPosition(position);
    // Read again after the pivot and position writes, then corrected on this axis alone, so that
    // the other axis keeps its current value.
    uikit::Vector2 restored = scroll->NormalizedPosition();
    ScrollGeometry::At(restored, axis) = ScrollGeometry::At(before, axis);
    scroll->SetNormalizedPosition(restored);
}

void ScrollStretchEffectTypes::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(ScrollStretchEffect)))
        return;
    // The settings are the scroll rect and the tuning values; running state such as the current
    // strength is not among them.
    registry.Define<ScrollStretchEffect, engine::Reflectable>("ScrollStretchEffect")
        .Creatable()
        .Setting("_scrollRect", &ScrollStretchEffect::_scrollRect)
        .Setting("_maxSpacing", &ScrollStretchEffect::_maxSpacing)
        .Setting("_effectDuration", &ScrollStretchEffect::_effectDuration)
        .Setting("_effectIntensityCurve", &ScrollStretchEffect::_effectIntensityCurve)
        .Setting("_mouseDeltaEffectTriggerThreshold", &ScrollStretchEffect::_mouseDeltaEffectTriggerThreshold)
        .Setting("_delayBeforeReducingEffectStrength", &ScrollStretchEffect::_delayBeforeReducingEffectStrength)
        .Setting("_lockEffectWhileMouseDown", &ScrollStretchEffect::_lockEffectWhileMouseDown);
}

} // namespace ruvo::ui
