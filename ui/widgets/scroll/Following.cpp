/*
 * Moves, resizes, reparents, hides or re-layers elements according to other objects in the scene.
 * Triggers and bound values start some of the work, and routines or the per-frame Update and
 * LateUpdate methods carry it on. Scene objects are kept in handles that are looked up again after
 * each wait, so one destroyed meanwhile is noticed before it is touched. Work that may outlast its
 * component runs as a static routine on TandriApplication and gets all it needs as arguments.
 */
#include "ui/widgets/scroll/Following.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Layout.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/HighlightedObjectHelpers.h"
#include "ui/widgets/scroll/ScrollGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ruvo::ui {

namespace {
// Turns a payload into a rectangle, with nullptr for a null value, so that callers need just one
// pointer check.
uikit::RectTransform* RectPayload(const engine::Value& value)
{
    return value.IsNull() ? nullptr : value.AsObject<uikit::RectTransform>();
}
} // namespace

// --- FollowRect ---

void FollowRect::Awake()
{
    _rectTransform = uikit::RectTransform::Of(GetGameObject());
    _canvasGroup = GetComponent<uikit::CanvasGroup>();
    // The element starts hidden and stays so until a trigger brings a rectangle to ActivateObject.
    if (uikit::CanvasGroup* group = _canvasGroup.Get())
        group->Alpha = 0;
}

void FollowRect::OnTriggerRaised(const engine::Value& data)
{
    // Null is the signal to hide, so it has to be told apart here; after RectPayload it would look
    // the same as a payload without a rectangle, which must leave the element as it is.
    if (data.IsNull()) {
        ResetObject();
        return;
    }
    if (uikit::RectTransform* rect = RectPayload(data))
        ActivateObject(*rect);
}

void FollowRect::ActivateObject(uikit::RectTransform& rect)
{
    if (uikit::CanvasGroup* group = _canvasGroup.Get())
        group->Alpha = 1;
    if (uikit::RectTransform* own = _rectTransform.Get()) {
        if (_changeRectSize) {
            own->SetAnchorMax(rect.AnchorMax());
            own->SetAnchorMin(rect.AnchorMin());
            own->SetSizeDelta(rect.SizeDelta());
        }
        // The pivot is copied even when the size is not, so that the position set by FollowRoutine
        // refers to the same relative point in both rectangles.
        own->SetPivot(rect.Pivot());
    }
    // FollowRoutine never leaves its loop, so the old one must be stopped first; otherwise two
    // routines would pull the element to two targets every frame.
    StopCoroutine(_followCoroutine);
    _followCoroutine = StartCoroutine(FollowRoutine(engine::Handle<uikit::RectTransform>(&rect)));
}

void FollowRect::ResetObject()
{
    // Only the alpha and the routine are reset: the anchors, size, pivot and position taken from
    // the last rectangle stay.
    if (uikit::CanvasGroup* group = _canvasGroup.Get())
        group->Alpha = 0;
    StopCoroutine(_followCoroutine);
}

engine::Routine FollowRect::FollowRoutine(engine::Handle<uikit::RectTransform> followed)
{
    for (;;) {
        // Both handles are read again on each pass because either object may go during the wait.
        // Without a target the element stays at its last place while the loop idles on.
        uikit::RectTransform* own = _rectTransform.Get();
        const uikit::RectTransform* target = followed.Get();
        if (own && target)
            ScrollGeometry::SetWorldPosition(*own, target->Position());
        co_await engine::WaitForNextFrame {};
    }
}

// --- PositionPassenger ---

void PositionPassenger::Awake()
{
    // The handler captures this, so OnDestroy has to unregister it. A run after a layout change
    // keeps a driver that still exists and measures the starting positions afresh.
    _onScreenLayout = DomainEvents::RegisterDomainEventHandler<shell::ScreenLayoutChangedEvent>(
        [this](const shell::ScreenLayoutChangedEvent&) { StartCoroutine(Init()); });
}

void PositionPassenger::OnDestroy()
{
    if (_onScreenLayout)
        DomainEvents::UnregisterDomainEventHandler<shell::ScreenLayoutChangedEvent>(*_onScreenLayout);
    _onScreenLayout.reset();
}

void PositionPassenger::Start()
{
    StartCoroutine(Init());
}

PositionDriver* PositionPassenger::FindDriver() const
{
    // Searching from the parent reaches the neighbouring branches as well as this one. An object
    // without a parent finds no driver, and Init then goes on polling.
    const engine::GameObject* parent = GetGameObject().Parent();
    return parent ? parent->GetComponentInChildren<PositionDriver>() : nullptr;
}

engine::Routine PositionPassenger::Init()
{
    // The measurements below need a laid-out element, so the routine lets a frame pass first or,
    // if its content is created later, waits until there is at least one child.
    if (_waitForChildren)
        co_await engine::WaitUntil([this] { return GetGameObject().ChildCount() > 0; });
    else
        co_await engine::WaitForNextFrame {};
    // The driver may be created after this component, so the search repeats every 0.2 seconds with
    // no limit on the number of tries.
    while (!_currentDriver) {
        _currentDriver = FindDriver();
        if (_currentDriver)
            break;
        co_await engine::WaitForSeconds {0.2};
    }
    PositionDriver* driver = _currentDriver.Get();
    if (!driver)
        co_return;
    // The height is forced before the rebuild below, so that the measured positions already
    // include it. Zero or less leaves the driver's own preferred height.
    if (_forceDriverLayoutHeight > 0)
        if (auto* element = driver->GetComponent<uikit::LayoutElement>())
            element->PreferredHeightValue = _forceDriverLayoutHeight;
    if (auto* scroll = GetComponentInParent<uikit::ScrollRect>()) {
        // The starting positions are defined with the list scrolled to its top; the rebuild then
        // applies that scroll and the new height at once, before anything is measured.
        scroll->SetVerticalNormalizedPosition(1);
        uikit::LayoutRebuilder::RebuildAll(GetWorld());
    }
    const uikit::RectTransform* own = uikit::RectTransform::Of(GetGameObject());
    const uikit::Transform* driverTransform = uikit::Transform::Of(driver->GetGameObject());
    if (!own || !driverTransform)
        co_return;
    const auto corners = own->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their Y difference is the height in world units,
    // the same units as the positions that LateUpdate compares.
    _worldHeight = std::fabs(corners[0].Y - corners[2].Y);
    _origPos = own->Position();
    _origDriverPos = driverTransform->Position();
}

void PositionPassenger::LateUpdate()
{
    const PositionDriver* driver = _currentDriver.Get();
    uikit::Transform* own = uikit::Transform::Of(GetGameObject());
    // An _origPos of all zeros stands for a set-up that has not measured yet; until then the
    // element is not moved.
    if (!driver || !own || (_origPos.X == 0 && _origPos.Y == 0 && _origPos.Z == 0))
        return;
    const uikit::Transform* driverTransform = uikit::Transform::Of(driver->GetGameObject());
    if (!driverTransform)
        return;
    const uikit::Vector3 d = driverTransform->Position();
    float y = d.Y;
    // With a height of 100 and both origins at Y 500, a driver at 450 gives 450, one at 560 holds
    // the element at 500, and one at 650 has risen by 150, more than the height, and gives 550.
    // The height test must come first, since the second test would also hold at 650 and pin the
    // element to 500.
    if (d.Y - _origDriverPos.Y > _worldHeight)
        y = d.Y - _worldHeight;
    else if (d.Y > _origPos.Y)
        y = _origPos.Y;
    ScrollGeometry::SetWorldPosition(*own, {d.X, y, d.Z});
}

// --- LocalTransformRelativeParallax ---

void LocalTransformRelativeParallax::Start()
{
    _rectTransform = uikit::RectTransform::Of(GetGameObject());
    if (const uikit::RectTransform* own = _rectTransform.Get()) {
        // This position is the fixed base for every later frame. Adding the offset to the current
        // position instead would make the element drift.
        const uikit::Vector3 local = ScrollGeometry::LocalPosition(*own);
        _initialLocalPosition = {local.X, local.Y};
    }
    _parallaxVector = _isHorizontalParallax ? uikit::Vector2 {1, 0} : uikit::Vector2 {0, 1};
    if (_flipParallaxDirection)
        _parallaxVector = {-_parallaxVector.X, -_parallaxVector.Y};
}

void LocalTransformRelativeParallax::LateUpdate()
{
    const uikit::RectTransform* reference = _parallaxReferenceParent.Get();
    uikit::RectTransform* own = _rectTransform.Get();
    if (!reference || !own)
        return;
    const uikit::Vector3 at = reference->Position();
    // The separation is signed and is 0 at the reference point. For a vertical parallax with
    // intensity 0.5, a reference at Y 300 and a point at 200 give 100 and move the element up by
    // 50, or down by 50 when flipped.
    const float separation
        = _isHorizontalParallax ? at.X - _parallaxReferencePointVectorX : at.Y - _parallaxReferencePointVectorY;
    const uikit::Vector2 offset {
        separation * _parallaxVector.X * _parallaxIntensity, separation * _parallaxVector.Y * _parallaxIntensity};
    ScrollGeometry::SetLocalPosition(*own, {_initialLocalPosition.X + offset.X, _initialLocalPosition.Y + offset.Y, 0});
}

// --- RelativePositionObjectVisibile ---

void RelativePositionObjectVisibile::Awake()
{
    _canvasGroup = GetComponent<uikit::CanvasGroup>();
    _transform = uikit::Transform::Of(GetGameObject());
    // The group must be fetched before this call. _activeState begins as true, so only a hidden
    // start changes the group; otherwise its authored alpha stays until the first comparison.
    SetActiveState(!_setInactiveOnStart);
    if (uikit::ScrollRect* scroll = _scrollRect.Get())
        _scrollListener
            = scroll->OnValueChanged.AddListener([this](uikit::Vector2 position) { DetermineActiveState(position); });
}

void RelativePositionObjectVisibile::OnDestroy()
{
    // The scroll view may be destroyed before this component, and the listener exists only if
    // there was a scroll view in Awake.
    if (uikit::ScrollRect* scroll = _scrollRect.Get(); scroll && _scrollListener)
        scroll->OnValueChanged.RemoveListener(*_scrollListener);
    _scrollListener.reset();
}

void RelativePositionObjectVisibile::SetActiveState(bool active)
{
    // Scrolling calls this very often, so an unchanged state returns before touching the group.
    // The state is recorded even when there is no group to show it.
    if (active == _activeState)
        return;
    _activeState = active;
    if (uikit::CanvasGroup* group = _canvasGroup.Get()) {
        group->Alpha = active ? 1.0f : 0.0f;
        group->BlocksRaycasts = active;
    }
}

// The scroll position is not used: the comparison reads world positions, which is why
// ForceRefreshActiveState can pass zeros. If either transform is missing, the last state stays.
void RelativePositionObjectVisibile::DetermineActiveState(uikit::Vector2)
{
    const uikit::Transform* own = _transform.Get();
    const uikit::Transform* reference = _relativeTransform.Get();
    if (!own || !reference)
        return;
    const int axis = _comparisonAxis == Axis::Horizontal ? 0 : 1;
    const float a = ScrollGeometry::At(own->Position(), axis);
    const float r = ScrollGeometry::At(reference->Position(), axis);
    // The strict and the inclusive forms differ only at equality: with both positions at 200,
    // LessThan hides the element and LessThanOrEqual shows it.
    switch (_comparison) {
    case ComparisonType::LessThan:
        SetActiveState(a < r);
        break;
    case ComparisonType::GreaterThan:
        SetActiveState(a > r);
        break;
    case ComparisonType::LessThanOrEqual:
        SetActiveState(a <= r);
        break;
    case ComparisonType::GreaterThanOrEqual:
        SetActiveState(a >= r);
        break;
    }
}

// --- RefreshRelativePositionTrigger ---

void RefreshRelativePositionTrigger::Awake()
{
    _script = GetComponent<RelativePositionObjectVisibile>();
}

void RefreshRelativePositionTrigger::OnTriggerRaised(const engine::Value&)
{
    // The routine takes the handle as an argument and not through this, because it runs on the
    // application and this component may be gone when it resumes.
    TandriApplication::StartApplicationCoroutine(RefreshAfterInstantiation(_script), "RefreshAfterInstantiation");
}

engine::Routine RefreshRelativePositionTrigger::RefreshAfterInstantiation(
    engine::Handle<RelativePositionObjectVisibile> script)
{
    co_await engine::WaitForNextFrame {};
    if (RelativePositionObjectVisibile* alive = script.Get())
        alive->ForceRefreshActiveState();
}

// --- RectTransformMatchBinding ---

void RectTransformMatchBinding::Awake()
{
    // This override hides the base version, so the base set-up has to be called by name.
    PropertyBinding::Awake();
    _rectTransform = uikit::RectTransform::Of(GetGameObject());
}

void RectTransformMatchBinding::ReceiveValue(const engine::Value& value)
{
    uikit::RectTransform* target = RectPayload(value);
    // Stopping comes before the checks, so a null value also ends the following of the previous
    // target; the element then keeps its last size and place.
    StopCoroutine(_followCoroutine);
    uikit::RectTransform* own = _rectTransform.Get();
    if (!target || !own)
        return;
    const uikit::Rect world = ScrollGeometry::WorldRect(*target);
    // The absolute value is taken because a mirrored target can have a negative extent, which
    // would not do as a size.
    own->SetSizeWithCurrentAnchors(uikit::RectTransform::Axis::Horizontal, std::fabs(world.Width));
    own->SetSizeWithCurrentAnchors(uikit::RectTransform::Axis::Vertical, std::fabs(world.Height));
    ScrollGeometry::SetWorldPosition(*own, target->Position());
    // While the component is inactive the element is placed once and not followed. Enabling it
    // later starts nothing until another value arrives.
    if (_followPosition && IsActiveAndEnabled())
        _followCoroutine = StartCoroutine(FollowPositionRoutine(engine::Handle<uikit::RectTransform>(target)));
}

engine::Routine RectTransformMatchBinding::FollowPositionRoutine(engine::Handle<uikit::RectTransform> targetRect)
{
    // The condition is tested again after every wait, so the Get below has a living target. Only
    // the position is followed; the size stays as ReceiveValue set it.
    while (targetRect && IsActiveAndEnabled()) {
        if (uikit::RectTransform* own = _rectTransform.Get())
            ScrollGeometry::SetWorldPosition(*own, targetRect.Get()->Position());
        co_await engine::WaitForNextFrame {};
    }
}

// --- ReparentBinding ---

void ReparentBinding::ReceiveValue(const engine::Value& value)
{
    // A null value or one without a transform keeps the present parent; it does not detach the
    // element.
    uikit::Transform* parent = value.IsNull() ? nullptr : value.AsObject<uikit::Transform>();
    if (!parent)
        return;
    uikit::Transform* own = uikit::Transform::Of(GetGameObject());
    // The world position has to be read before SetParent, because the same local position under a
    // new parent is a different place in the world.
    const std::optional<uikit::Vector3> world = own ? std::optional(own->Position()) : std::nullopt;
    GetGameObject().SetParent(&parent->GetGameObject());
    if (own && _worldPositionStays && world)
        ScrollGeometry::SetWorldPosition(*own, *world);
    // The override is written last and so wins over a kept world position when both settings are
    // on, as it is on by default.
    if (own && _enableLocalPositionOverride)
        ScrollGeometry::SetLocalPosition(*own, _localPositionOverride);
}

// --- ZeroOffsetter ---

void ZeroOffsetter::Start()
{
    _rectXform = uikit::RectTransform::Of(GetGameObject());
}

void ZeroOffsetter::Update()
{
    uikit::RectTransform* rect = _rectXform.Get();
    if (!rect)
        return;
    // Only Y is forced, each frame, so other writers keep control of X. An element anchored to the
    // top and bottom of a parent 800 high becomes 800 - 90 - 90 = 620 high.
    rect->SetOffsetMin({rect->OffsetMin().X, 90});
    rect->SetOffsetMax({rect->OffsetMax().X, -90});
}

// --- Position3dOnScreen, Overlay3dObject ---

void Position3dOnScreen::Position()
{
    const uikit::Camera* camera = shell::CameraManager::MainCamera(GetWorld());
    uikit::Transform* own = uikit::Transform::Of(GetGameObject());
    if (!camera || !own)
        return;
    // The orthographic camera's rays all run along its view, towards +z (where ScreenToWorldPoint counts distance).
    const uikit::Vector3 eye = camera->WorldPosition();
    ScrollGeometry::SetWorldPosition(*own, {eye.X, eye.Y, eye.Z + _distance});
}

void Overlay3dObject::LateUpdate()
{
    const uikit::Transform* target = _targetObject.Get();
    // The camera is looked up only when there is a target, so the single camera check below covers
    // a missing target too.
    const uikit::Camera* camera = target ? shell::CameraManager::MainCamera(GetWorld()) : nullptr;
    uikit::Transform* own = uikit::Transform::Of(GetGameObject());
    if (!camera || !own)
        return;
    const uikit::Vector3 eye = camera->WorldPosition();
    const uikit::Vector3 at = target->Position();
    uikit::Vector3 direction {at.X - eye.X, at.Y - eye.Y, at.Z - eye.Z};
    const float length = std::sqrt(direction.X * direction.X + direction.Y * direction.Y + direction.Z * direction.Z);
    // A target at the camera has no direction: the element then sits on the camera.
    if (length > 1e-5f)
        direction = {direction.X / length, direction.Y / length, direction.Z / length};
    else
        direction = {0, 0, 0};
    // With the camera at the origin, a target at (0, 3, 4) is 5 away and gives the direction (0,
    // 0.6, 0.8); a distance of 10 puts the element at (0, 6, 8), beyond the target.
    ScrollGeometry::SetWorldPosition(*own,
        {eye.X + direction.X * _distanceFromCamera, eye.Y + direction.Y * _distanceFromCamera,
            eye.Z + direction.Z * _distanceFromCamera});
}

// --- BringObjectToFront ---

void BringObjectToFront::OnEnable()
{
    uikit::RectTransform* target = HighlightTargets::GetHighlightTargetTransform(highlightTag);
    // The tag is looked up once per enabling. Without an element or a canvas on it the fields stay
    // empty, which tells OnDisable that there is nothing to put back.
    uikit::Canvas* canvas = target ? target->GetGameObject().GetComponent<uikit::Canvas>() : nullptr;
    if (!canvas)
        return;
    movedObject = target;
    movedCanvas = canvas;
    // The old order must be read before topLayer overwrites it, as it is kept nowhere else.
    previousLayer = canvas->SortingOrder;
    canvas->SortingOrder = topLayer;
}

void BringObjectToFront::OnDisable()
{
    if (!movedObject && !movedCanvas)
        return;
    // At the end of the frame: the element may be raised again, or its screen rebuilt, within this one.
    TandriApplication::StartApplicationCoroutine(
        WaitToCheckStatus(movedObject, movedCanvas, previousLayer), "BringObjectToFront");
    // The routine has its own copies by now, so clearing the handles keeps a second OnDisable from
    // starting another put-back.
    movedObject = nullptr;
    movedCanvas = nullptr;
}

// The parameters share the names of the fields but are copies held by the routine; being static,
// it cannot reach the component.
engine::Routine BringObjectToFront::WaitToCheckStatus(
    engine::Handle<uikit::Transform> movedObject, engine::Handle<uikit::Canvas> movedCanvas, int previousLayer)
{
    co_await engine::WaitForEndOfFrame {};
    uikit::Transform* moved = movedObject.Get();
    if (!moved)
        co_return;
    if (uikit::Canvas* canvas = movedCanvas.Get())
        canvas->SortingOrder = previousLayer;
    else
        moved->GetWorld().Destroy(&moved->GetGameObject());
}

// --- VisibleRaycaster ---

void VisibleRaycaster::Start()
{
    std::vector<engine::Handle<uikit::CanvasGroup>> groups;
    for (uikit::CanvasGroup* group : GetComponentsInParent<uikit::CanvasGroup>(true))
        groups.emplace_back(group);
    // The object's own group counts as well, and the check keeps it from being listed twice if the
    // search upwards already returned it.
    if (uikit::CanvasGroup* own = GetComponent<uikit::CanvasGroup>())
        if (std::none_of(groups.begin(), groups.end(), [own](const auto& listed) { return listed.Get() == own; }))
            groups.emplace_back(own);
    // The list is fixed from here on: a group added above later, or met by moving the object, is
    // not considered, though alpha changes in the listed groups are.
    _parentCanvasGroups = std::move(groups);
}

bool VisibleRaycaster::IsVisible() const
{
    if (!_parentCanvasGroups)
        return true;
    return std::none_of(_parentCanvasGroups->begin(), _parentCanvasGroups->end(), [](const auto& handle) {
        const uikit::CanvasGroup* group = handle.Get();
        // denorm_min is the smallest positive float, so only an alpha of 0 or less hides; at 0.01
        // the pointer still gets through. A destroyed group no longer counts.
        return group && group->Alpha < std::numeric_limits<float>::denorm_min();
    });
}

// --- registration ---

void FollowingTypes::Register(engine::TypeRegistry& registry)
{
    // FollowRect is defined first and stands for the whole set: once it is found, an earlier call
    // has been here and nothing is defined twice.
    if (registry.Find(typeid(FollowRect)))
        return;
    registry.Define<FollowRect, TriggerBinding>("FollowRect")
        .Creatable()
        .Setting("_changeRectSize", &FollowRect::_changeRectSize);
    registry.Define<PositionDriver, engine::Reflectable>("PositionDriver").Creatable();
    registry.Define<PositionPassenger, engine::Reflectable>("PositionPassenger")
        .Creatable()
        .Setting("_forceDriverLayoutHeight", &PositionPassenger::_forceDriverLayoutHeight)
        .Setting("_waitForChildren", &PositionPassenger::_waitForChildren);
    using Parallax = LocalTransformRelativeParallax;
    registry.Define<Parallax, engine::Reflectable>("LocalTransformRelativeParallax")
        .Creatable()
        .Setting("_parallaxReferencePointVectorX", &Parallax::_parallaxReferencePointVectorX)
        .Setting("_parallaxReferencePointVectorY", &Parallax::_parallaxReferencePointVectorY)
        .Setting("_parallaxReferenceParent", &Parallax::_parallaxReferenceParent)
        .Setting("_isHorizontalParallax", &Parallax::_isHorizontalParallax)
        .Setting("_flipParallaxDirection", &Parallax::_flipParallaxDirection)
        .Setting("_parallaxIntensity", &Parallax::_parallaxIntensity);
    using Visible = RelativePositionObjectVisibile;
    registry.Define<Visible, engine::Reflectable>("RelativePositionObjectVisibile")
        .Creatable()
        .Setting("_scrollRect", &Visible::_scrollRect)
        .Setting("_relativeTransform", &Visible::_relativeTransform)
        .Setting("_setInactiveOnStart", &Visible::_setInactiveOnStart)
        .Method("ForceRefreshActiveState", &Visible::ForceRefreshActiveState);
    registry.Define<RefreshRelativePositionTrigger, TriggerBinding>("RefreshRelativePositionTrigger").Creatable();
    registry.Define<RectTransformMatchBinding, PropertyBinding>("RectTransformMatchBinding")
        .Creatable()
        .Setting("_followPosition", &RectTransformMatchBinding::_followPosition);
    registry.Define<ReparentBinding, PropertyBinding>("ReparentBinding")
        .Creatable()
        .Setting("_worldPositionStays", &ReparentBinding::_worldPositionStays)
        .Setting("_enableLocalPositionOverride", &ReparentBinding::_enableLocalPositionOverride)
        .Setting("_localPositionOverride", &ReparentBinding::_localPositionOverride);
    registry.Define<ZeroOffsetter, engine::Reflectable>("ZeroOffsetter").Creatable();
    registry.Define<Position3dOnScreen, engine::Reflectable>("Position3dOnScreen")
        .Creatable()
        .Setting("_distance", &Position3dOnScreen::_distance)
        .Setting("_viewportPoint", &Position3dOnScreen::_viewportPoint);
    registry.Define<Overlay3dObject, engine::Reflectable>("Overlay3dObject")
        .Creatable()
        .Setting("_distanceFromCamera", &Overlay3dObject::_distanceFromCamera)
        .Setting("_targetObject", &Overlay3dObject::_targetObject);
    registry.Define<BringObjectToFront, engine::Reflectable>("BringObjectToFront")
        .Creatable()
        .Setting("highlightTag", &BringObjectToFront::highlightTag)
        .Setting("topLayer", &BringObjectToFront::topLayer);
    registry.Define<VisibleRaycaster, engine::Reflectable>("VisibleRaycaster").Creatable();
}

} // namespace ruvo::ui
