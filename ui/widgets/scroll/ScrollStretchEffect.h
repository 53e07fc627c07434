#pragma once

// ScrollStretchEffect: while a list is dragged fast its items drift apart. An empty spacer (from the shared
// "Spacers" pool) follows every item that a collection binding made, and the spacers grow to _maxSpacing times the
// intensity curve at the share of _effectDuration that fast dragging has lasted; when the drag slows or ends they
// shrink back (not while the pointer is held, with _lockEffectWhileMouseDown). It waits for the feature
// "ScrollStretchEffect". Pressing on the list moves its pivot, not the list on screen. The handlers it adds leave
// with it; the spacers stay with the pool. Main thread only.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ruvo::ui {

class CollectionBinding;
class SceneObjectInstancePool;

class ScrollStretchEffect final : public engine::Component, public engine::Reflectable {
public:
    static constexpr float deltaEpsilon = 0.001f;
    static inline const std::string FeatureName = "ScrollStretchEffect";

    engine::Handle<uikit::ScrollRect> _scrollRect;
    int _maxSpacing = 20;
    float _effectDuration = 1;
    engine::AnimationCurve _effectIntensityCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _mouseDeltaEffectTriggerThreshold = 0;
    float _delayBeforeReducingEffectStrength = 0.1f;
    bool _lockEffectWhileMouseDown = true;

    float CurrentSpacing() const { return _currentSpacing; }
    std::size_t SpacerCount() const;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct SpacerToScrollElementMapping {
        std::vector<engine::Handle<uikit::Transform>> scrollElements;
        std::vector<engine::Handle<uikit::Transform>> spacers;
    };
    engine::Routine PollFeature();
    void GatherCollectionBindings();
    void HandleCollectionModified();
    float DetermineNormalizedSpacing();
    void UpdateSpacing(int axis);

    SceneObjectInstancePool* _spacerPool = nullptr;
    engine::Handle<uikit::RectTransform> _rectTransform;
    bool _isFeatureEnabled = false;
    std::vector<std::pair<engine::Handle<CollectionBinding>, engine::CallbackList<>::Token>> _collectionBindings;
    bool _isCollectionDirty = false;
    std::map<std::int64_t, SpacerToScrollElementMapping> _spacersAndScrollElements;
    float _currentSpacing = 0;
    float _currentEffectStrength = 0;
    float _timeSinceEffectLastTriggered = 0;
    std::optional<uikit::Vector2> _lastMousePos;
    bool _wasPressed = false;
    bool _isScrolling = false;
    float _lastScrollYPos = 0;
    std::optional<std::size_t> _scrollListener;
};

struct ScrollStretchEffectTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
