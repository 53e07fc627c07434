#pragma once

// Components that place an element relative to something else or show it by where it is: FollowRect shows itself
// on a rectangle a trigger names and follows it until reset; PositionPassenger rides along with the PositionDriver
// of a neighbouring layout; LocalTransformRelativeParallax moves with a reference's distance from a point;
// RelativePositionObjectVisibile shows itself while it is before or after a reference (refreshed by scrolling and by
// RefreshRelativePositionTrigger); RectTransformMatchBinding takes a rectangle's size and place (and can follow it);
// ReparentBinding moves the element under another; ZeroOffsetter keeps 90 units of inset above and below;
// Position3dOnScreen and Overlay3dObject keep an element at a distance from the main camera; BringObjectToFront
// raises the guidance's highlighted element while it is active; VisibleRaycaster lets the pointer reach its subtree
// only while no canvas group at or above it is faded out. Routines hold weak handles and end when their objects go;
// handlers leave with their components. Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RaycastGate.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/bindings/TriggerBinding.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
template<class T> class GenericHandler;
} // namespace ruvo

namespace ruvo::shell {
struct ScreenLayoutChangedEvent;
} // namespace ruvo::shell

namespace ruvo::ui {

// Trigger with a rectangle transform: show (alpha 1) on it and follow its world position every frame (with
// _changeRectSize also its anchors and size); with no payload: hide and stop; anything else: nothing.
class FollowRect final : public TriggerBinding {
public:
    bool _changeRectSize = false;

    void ActivateObject(uikit::RectTransform& rect);
    void ResetObject();

protected:
    void Awake() override;
    void OnTriggerRaised(const engine::Value& data) override;

private:
    engine::Routine FollowRoutine(engine::Handle<uikit::RectTransform> followed);
    engine::Handle<uikit::RectTransform> _rectTransform;
    engine::Handle<uikit::CanvasGroup> _canvasGroup;
    engine::Coroutine _followCoroutine;
};

// Marks the element a PositionPassenger rides along with.
class PositionDriver final : public engine::Component, public engine::Reflectable { };

// Follows its driver's world position, but never above where it started, nor more than its own height below the
// driver once the driver has risen by more than that height. The set-up runs again after every screen layout
// change.
class PositionPassenger final : public engine::Component, public engine::Reflectable {
public:
    float _forceDriverLayoutHeight = 0;
    bool _waitForChildren = false;

    PositionDriver* FindDriver() const;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine Init();
    engine::Handle<PositionDriver> _currentDriver;
    uikit::Vector3 _origPos {0, 0, 0};
    uikit::Vector3 _origDriverPos {0, 0, 0};
    float _worldHeight = 0;
    std::shared_ptr<GenericHandler<shell::ScreenLayoutChangedEvent>> _onScreenLayout;
};

class LocalTransformRelativeParallax final : public engine::Component, public engine::Reflectable {
public:
    float _parallaxReferencePointVectorX = 0;
    float _parallaxReferencePointVectorY = 0;
    engine::Handle<uikit::RectTransform> _parallaxReferenceParent;
    bool _isHorizontalParallax = false;
    bool _flipParallaxDirection = false;
    float _parallaxIntensity = 1;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Handle<uikit::RectTransform> _rectTransform;
    uikit::Vector2 _initialLocalPosition {0, 0};
    uikit::Vector2 _parallaxVector {0, 1};
};

class RelativePositionObjectVisibile final : public engine::Component, public engine::Reflectable {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class ComparisonType { LessThan = 0, GreaterThan = 1, LessThanOrEqual = 2, GreaterThanOrEqual = 3 };

    engine::Handle<uikit::ScrollRect> _scrollRect;
    engine::Handle<uikit::Transform> _relativeTransform;
    Axis _comparisonAxis = Axis::Horizontal;
    ComparisonType _comparison = ComparisonType::LessThan;
    bool _setInactiveOnStart = false;

    bool ActiveState() const { return _activeState; }
    // On a change only: the canvas group shows (alpha 1, blocking pointers) or hides (alpha 0, letting them through).
    void SetActiveState(bool active);
    void DetermineActiveState(uikit::Vector2 scrollPosition);
    void ForceRefreshActiveState() { DetermineActiveState({0, 0}); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Handle<uikit::Transform> _transform;
    engine::Handle<uikit::CanvasGroup> _canvasGroup;
    bool _activeState = true;
    std::optional<std::size_t> _scrollListener;
};

// On its trigger, one frame later (so that new elements take their places first), refreshes the relative
// visibility on its object, on the framework host with a weak handle.
class RefreshRelativePositionTrigger final : public TriggerBinding {
protected:
    void Awake() override;
    void OnTriggerRaised(const engine::Value& data) override;

private:
    static engine::Routine RefreshAfterInstantiation(engine::Handle<RelativePositionObjectVisibile> script);
    engine::Handle<RelativePositionObjectVisibile> _script;
};

class RectTransformMatchBinding final : public PropertyBinding {
public:
    bool _followPosition = false;

    void ReceiveValue(const engine::Value& value) override;

protected:
    void Awake() override;

private:
    engine::Routine FollowPositionRoutine(engine::Handle<uikit::RectTransform> targetRect);
    engine::Handle<uikit::RectTransform> _rectTransform;
    engine::Coroutine _followCoroutine;
};

class ReparentBinding final : public PropertyBinding {
public:
    bool _worldPositionStays = false;
    bool _enableLocalPositionOverride = true;
    uikit::Vector3 _localPositionOverride {0, 0, 0};

    void ReceiveValue(const engine::Value& value) override;
};

class ZeroOffsetter final : public engine::Component, public engine::Reflectable {
protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<uikit::RectTransform> _rectXform;
};

// Before its first frame and every frame: at the main camera's position plus _distance along the camera's ray
// through _viewportPoint. The camera is orthographic, so every ray runs along its view: the viewport point moves
// only where a ray starts, which this placement does not use.
class Position3dOnScreen final : public engine::Component, public engine::Reflectable {
public:
    float _distance = 500;
    uikit::Vector3 _viewportPoint {0, 0, 0};

    void Position();

protected:
    void Start() override { Position(); }
    void Update() override { Position(); }
};

// In the late phase, with a target: on the line of sight from the main camera to the target, _distanceFromCamera
// from the camera.
class Overlay3dObject final : public engine::Component, public engine::Reflectable {
public:
    float _distanceFromCamera = 0;
    engine::Handle<uikit::Transform> _targetObject;

protected:
    void LateUpdate() override;
};

// While active, the canvas of the element the new-user guidance tags highlightTag draws at sorting order topLayer;
// at the end of the frame in which it is switched off the canvas gets its order back (an element whose canvas went
// meanwhile is destroyed). The put-back runs on the framework host, so it outlives this component.
class BringObjectToFront final : public engine::Component, public engine::Reflectable {
public:
    std::string highlightTag;
    int topLayer = 7;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::Routine WaitToCheckStatus(
        engine::Handle<uikit::Transform> movedObject, engine::Handle<uikit::Canvas> movedCanvas, int previousLayer);
    engine::Handle<uikit::Transform> movedObject;
    engine::Handle<uikit::Canvas> movedCanvas;
    int previousLayer = 0;
};

// A raycaster that answers only while its subtree can be seen: a canvas group at or above its object (gathered
// before its first frame) whose alpha is 0 keeps the pointer from every graphic below it.
class VisibleRaycaster final : public engine::Component, public engine::Reflectable, public uikit::IRaycastGate {
public:
    // True until the groups are gathered, and while none of those that still exist is at alpha 0.
    bool IsVisible() const;
    bool AcceptsRaycasts() const override { return IsVisible(); }

protected:
    void Start() override;

private:
    std::optional<std::vector<engine::Handle<uikit::CanvasGroup>>> _parentCanvasGroups;
};

struct FollowingTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
